#pragma once
// The choices made on the customise screen before a new game: the party names, the term, four
// sliders and the named options in force. Only what the voters read is here so far.

#include <cstdint>
#include <string>
#include <vector>

class SIM_MissionOptions
{
  public:
    // Appends the name unless it is already in the list.
    void AddOption(const std::string& name);
    // Exact, case-sensitive.
    bool IsOptionActive(const std::string& name) const;

    std::string PlayerPartyName;
    std::string OppositionPartyName;
    int32_t TermLimit = 0;  // elections that may be won; -1 for no limit
    int32_t TermLength = 0; // turns per term
    float Difficulty = 0;   // 0..1, 0.5 neutral
    float Apathy = 0;       // 0..1
    float Socialism = 0;    // 0..1, 0.5 neutral
    float Liberalism = 0;   // 0..1, 0.5 neutral
    std::vector<std::string> ActiveOptions;
};

SIM_MissionOptions& SIM_GetMissionOptions();
