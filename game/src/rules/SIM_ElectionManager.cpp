#include "SIM_ElectionManager.h"

float SIM_ElectionManager::GetMinisterEffect() const
{
    return 0;
}

SIM_ElectionManager& SIM_GetElections()
{
    static SIM_ElectionManager instance;
    return instance;
}
