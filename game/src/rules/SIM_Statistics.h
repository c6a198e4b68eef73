#pragma once
// The lifetime statistics. Only the named counters, kept in memory, are here so far.

#include <string>
#include <utility>
#include <vector>

class SIM_Statistics
{
  public:
    void SetStatistic(const std::string& name, float value);
    void ChangeStatistic(const std::string& name, float delta);
    // 0 when there is none of that name.
    float GetStatistic(const std::string& name) const;

    std::vector<std::pair<std::string, float>> Statistics; // in order of first use
};

SIM_Statistics& SIM_GetStatistics();
