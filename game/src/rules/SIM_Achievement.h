#pragma once
// One achievement of "data/simulation/achievements.csv": a name, a title, an icon, a
// description and the conditions that unlock it: thresholds on neurons held for a number of
// turns, policies kept out of force, or one of the built-in tests named by a word beginning
// with '*'. Once unlocked it stays unlocked.

#include <cstdint>
#include <string>
#include <vector>

class SIM_Achievement
{
  public:
    struct SIM_ACHCondition
    {
        enum OPERATOR : int32_t
        {
            OPERATOR_NONE = -1, // neither ">", "<" nor "!": an ordinary condition never met
            OPERATOR_ABOVE = 0, // ">": at or above the threshold
            OPERATOR_BELOW = 1, // "<": at or below the threshold
            OPERATOR_OUT = 2,   // "!": a policy kept out of force
        };

        int32_t Operator = OPERATOR_NONE;
        std::string Name; // a neuron, a voter group with "_perc", or a built-in test
        int32_t Turns = 0;
        float Threshold = 0;
    };

    // Parses one row of the file.
    explicit SIM_Achievement(const std::string& row);

    // Unlocks the achievement when its conditions are met.
    void Check();
    // One ordinary condition.
    bool ConditionMet(const SIM_ACHCondition& condition) const;
    // Unlocks: the pop-up, then the unlocked names are written to the user folder. Nothing
    // when already unlocked.
    void Trigger();

    bool Unlocked = false;
    std::string Icon;
    std::string Title;
    std::string Name;
    std::string Description;
    std::vector<SIM_ACHCondition> Conditions;
};
