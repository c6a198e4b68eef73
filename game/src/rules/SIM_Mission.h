#pragma once
// A country to govern. Only what the simulation reads of it is here so far: its name, the
// path of its file (its override and script folders lie beside it), its names file, where
// the world economy's cycle starts, its wealth factor and its term length.

#include <cstddef>
#include <cstdint>
#include <string>

class SIM_Mission
{
  public:
    // Introduces the starting policies at the start of a new game.
    void ApplyPolicies();

    std::string Name;
    std::string File;
    std::string NamesFile; // forenames and surnames of its people
    float EconomicCycleStart = 0;
    float WealthMod = 0;    // multiplies policy and situation money and scripted spending
    int32_t TermLength = 0; // turns per term

    // Longest mission name written into the user's record files: a line of "compass.ini" is
    // read as one key, and keys longer than the reader's limit would be cut.
    static constexpr size_t MAX_NAME_LENGTH = 200;

    // Whether a mission name can be written as a key of the user's record files ("stats.ini",
    // "compass.ini") and read back unchanged: not empty, no '=', ',' or line end, not beginning
    // with '[' (a section) or '/' (a comment), no white space at either end, at most
    // MAX_NAME_LENGTH characters.
    static bool IsSafeName(const std::string& name);
};
