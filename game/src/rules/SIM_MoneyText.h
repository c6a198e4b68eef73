#pragma once
// A money amount (millions of the current mission's currency) as the reports write it: the
// mission's own money text, or the bare number while no mission is current.

#include "SIM_Format.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"

#include <string>

inline std::string SIM_MoneyText(float amount)
{
    if (const SIM_Mission* mission = SIM_GetMissions().GetCurrent())
        return mission->GetGUIAmount(amount);
    return SIM_Format("%.2f", static_cast<double>(amount));
}
