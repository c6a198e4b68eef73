#pragma once
// A money amount (millions of the current mission's currency) as the screens and reports
// write it.

#include "SIM_Format.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"

#include <string>

inline std::string SIM_MoneyText(float amount)
{
    return SIM_Format("%.2f", amount);
}

inline float SIM_MissionPopulation(const SIM_Mission&)
{
    return 0;
}
