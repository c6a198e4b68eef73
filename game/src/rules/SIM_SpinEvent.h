#pragma once
// One spin action of the campaign content: a ready-made media action aimed at one of the three
// perceptions of the government. It costs political capital, succeeds by chance, and moves the
// perception up (success) or down (failure) through a fading grudge. Each action may be used
// once per game.
//
// Read from section "config" of one "*.txt" file of the pack's "data/spin" folder.

#include "SIM_Perceptions.h"

#include <cstdint>
#include <string>

class SIM_SpinEvent
{
  public:
    // The three words of "Target", in the order of the perceptions.
    static constexpr const char* TARGET_NAMES[SIM_Perceptions::NUM_PERCEPTIONS] = {"TRUSTWORTHY", "STRONG",
                                                                                   "COMPASSIONATE"};

    // Reads the action file. False, with an error, when its "Target" is none of the three
    // words: such an action is not kept, so no action ever aims outside the perceptions.
    // "Sprite" and "Sound" are kept only as plain file names (the screens look them up in the
    // pack's own folders); any other is reported and taken as none.
    bool Initialise(const std::string& path);
    // Carries the action out: capital, the draw, the grudge, the result dialog and the sound.
    // False, with nothing spent, when the action was used already in this game, the capital
    // does not pay for it or the perception is missing.
    bool Trigger();
    // The chance of success now: near an election a government far behind gets more, one
    // far ahead less.
    float GetChance() const;

    std::string Name;
    std::string GUIName;
    std::string Description;
    std::string Sprite;
    std::string Sound; // "" for none
    float SuccessChance = 0;
    float Impact = 0;
    int32_t CapitalCost = 0;
    SIM_Perceptions::PERCEPTIONS Target = SIM_Perceptions::PERCEPTION_TRUSTWORTHY;
    bool BUsed = false;
};
