#pragma once
// One entry of the change log: what changed, when, and the neurons it acts on.

#include <cstdint>
#include <string>
#include <vector>

class SIM_ChangeEvent
{
  public:
    // Stored in saved games, so the numbers are fixed.
    enum CHANGETYPE : int32_t
    {
        CHANGE_POLICY_INTRODUCED = 0,
        CHANGE_POLICY_CANCELLED = 1,
        CHANGE_POLICY_RAISED = 2,
        CHANGE_POLICY_LOWERED = 3,
        CHANGE_MINISTER_RESIGNED = 4,
        CHANGE_MINISTER_FIRED = 5,
        CHANGE_ATTACK = 6,
        CHANGE_EVENT = 7,
        CHANGE_DILEMMA_CHOICE = 8,
        CHANGE_SITUATION_STARTED = 9,
        CHANGE_SITUATION_ENDED = 10,
    };

    bool HasTarget(const std::string& name) const;

    std::string Name;
    CHANGETYPE Type = CHANGE_POLICY_INTRODUCED;
    int32_t Turn = 0;
    std::vector<std::string> Targets;
};
