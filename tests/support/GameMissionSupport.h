#pragma once
// The game's own missions chosen as the tests that play them expect: the same two party names,
// the mission's own term length and apathy, and no term limit.

#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"

#include <string>

// Makes the mission of that name the current one, its choices those of the mission with these
// two parties, terms of that many turns (the mission's own when negative) and no term limit;
// null when the data has no such mission.
inline SIM_Mission* ChooseMissionWith(const std::string& name, const std::string& player,
                                      const std::string& opposition, int termLength)
{
    SIM_Mission* mission = SIM_GetMissions().GetByName(name);
    if (!mission)
        return nullptr;
    SIM_GetMissions().SetCurrent(mission);
    SIM_MissionOptions& choices = SIM_GetMissionOptions();
    choices.Initialise(mission);
    choices.PlayerPartyName = player;
    choices.OppositionPartyName = opposition;
    choices.TermLength = termLength < 0 ? mission->TermLength : termLength;
    choices.TermLimit = -1;
    return mission;
}

// Makes the mission of that name the current one with those choices; null when the data has no
// such mission.
inline SIM_Mission* ChooseGameMission(const std::string& name)
{
    SIM_Mission* mission = ChooseMissionWith(name, "Civic Alliance", "Common Ground", -1);
    if (mission)
        SIM_GetMissionOptions().Apathy = mission->Apathy;
    return mission;
}
