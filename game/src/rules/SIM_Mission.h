#pragma once
// A country to govern, read from the INI text file of its mission folder: its name and
// description, currency, population and economy, debt, term, starting policies, names file and
// the lines shown in its details. Its options are read from the same file (SIM_MissionOptions),
// and its override and script folders lie beside it. Amounts of money are millions of its
// currency per quarter; GetGUIAmount writes them for the screens.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class SIM_Mission
{
  public:
    // Reads the mission file; every missing key gives "" or 0. False, with an error, when the
    // mission's name cannot be written into the user's record files: such a mission is not
    // listed. A names file refused by the data-file rule is reported and left empty.
    bool Load(const std::string& path);
    // Introduces the starting policies at the start of a new game, after the uncancellable ones.
    void ApplyPolicies();
    // The money text of an amount in millions: "$2.50 Bn", "$1,000.00 Mn".
    std::string GetGUIAmount(float amount) const;

    std::vector<std::pair<std::string, std::string>> Stats; // label and value, shown in the details
    std::vector<std::pair<std::string, float>> StartingPolicies;
    std::string Currency;
    float Population = 0;
    float EconomicCycleStart = 0;
    std::string File; // the mission file as listed
    int32_t MinIncome = 0;
    int32_t MaxIncome = 0;
    float MinGDP = 0;    // GDP in money when the simulated value "GDP" is 0
    float MaxGDP = 0;    // ... and when it is 1
    float WealthMod = 0; // multiplies policy and situation money and scripted spending
    float StartingDebt = 0;
    float Apathy = 0; // preset of the apathy slider
    std::string Name;
    std::string NamesFile;  // forenames and surnames of its people; "" for none
    int32_t TermLength = 0; // turns per term
    int32_t TermLimit = 0;  // preset of the term-limit choice; -1 for no limit
    std::string GUIName;
    std::string Description;
    std::string DetailsImage;
    std::string Flag;
    std::string JobTitle;
    int32_t GUID = 0; // the mission browser's sort key

    // Longest text kept of a label or value of the section "stats".
    static constexpr size_t MAX_STAT_LENGTH = 255;

    // Longest mission name written into the user's record files: a line of "compass.ini" is
    // read as one key, and keys longer than the reader's limit would be cut.
    static constexpr size_t MAX_NAME_LENGTH = 200;

    // Whether a mission name can be written as a key of the user's record files ("stats.ini",
    // "achievements.ini", "compass.ini") and read back unchanged: not empty, no '=', ',' or line
    // end, not beginning with '[' (a section) or '/' (a comment), no white space at either end,
    // at most MAX_NAME_LENGTH characters.
    static bool IsSafeName(const std::string& name);

    // The path of a mission's "names_file" value: inside the archive that holds the mission file
    // when it lies in one and the file is there, otherwise in the data folder. "" when the value
    // is empty or refused (absolute, or with a ".." component, or outside both).
    static std::string ResolveNamesFile(const std::string& missionFile, const std::string& value);
};
