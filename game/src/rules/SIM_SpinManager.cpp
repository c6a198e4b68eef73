#include "SIM_SpinManager.h"

void SIM_SpinManager::Reset() {}

SIM_SpinManager& SIM_GetSpinManager()
{
    static SIM_SpinManager instance;
    return instance;
}
