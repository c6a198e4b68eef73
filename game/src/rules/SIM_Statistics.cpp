#include "SIM_Statistics.h"

void SIM_Statistics::SetStatistic(const std::string& name, float value)
{
    for (auto& statistic : Statistics)
    {
        if (statistic.first == name)
        {
            statistic.second = value;
            return;
        }
    }
    Statistics.emplace_back(name, value);
}

void SIM_Statistics::ChangeStatistic(const std::string& name, float delta)
{
    for (auto& statistic : Statistics)
    {
        if (statistic.first == name)
        {
            statistic.second += delta;
            return;
        }
    }
    Statistics.emplace_back(name, delta);
}

float SIM_Statistics::GetStatistic(const std::string& name) const
{
    for (const auto& statistic : Statistics)
    {
        if (statistic.first == name)
            return statistic.second;
    }
    return 0;
}

SIM_Statistics& SIM_GetStatistics()
{
    static SIM_Statistics instance;
    return instance;
}
