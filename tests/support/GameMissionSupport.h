#pragma once
// The game's own missions chosen as the tests that play them expect: the same two party names,
// the mission's own term length and apathy, and no term limit.

#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"

#include <string>

// Makes the mission of that name the current one with those choices; null when the data has no
// such mission.
inline SIM_Mission* ChooseGameMission(const std::string& name)
{
    SIM_Mission* mission = SIM_GetMissions().GetByName(name);
    if (!mission)
        return nullptr;
    SIM_GetMissions().SetCurrent(mission);
    SIM_MissionOptions& choices = SIM_GetMissionOptions();
    choices.Initialise(mission);
    choices.PlayerPartyName = "Civic Alliance";
    choices.OppositionPartyName = "Common Ground";
    choices.TermLength = mission->TermLength;
    choices.TermLimit = -1;
    choices.Apathy = mission->Apathy;
    return mission;
}
