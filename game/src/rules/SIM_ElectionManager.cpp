#include "SIM_ElectionManager.h"

float SIM_ElectionManager::GetMinisterEffect() const
{
    return 0;
}

float SIM_ElectionManager::GetProgress() const
{
    if (TermLength <= 0)
        return 0;
    return 1.0f - static_cast<float>(TurnsUntilElection) / static_cast<float>(TermLength);
}

SIM_ElectionManager& SIM_GetElections()
{
    static SIM_ElectionManager instance;
    return instance;
}
