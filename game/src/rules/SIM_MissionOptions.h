#pragma once
// The choices made on the customise screen before a new game: the names of the two parties, the
// term limit and length, four sliders (difficulty, voter apathy, the voters' socialist and
// liberal leanings) and the named options in force ("HURRICANES", "COMPULSORY_VOTING", ...).
// The rules read it throughout a game; saved games store and restore it.
//
// Difficulty scales money: income x (1.2 - 0.4 d), cost x (0.8 + 0.4 d).

#include <cstdint>
#include <string>
#include <vector>

class SIM_Mission;

class SIM_MissionOptions
{
  public:
    static constexpr int32_t TURNS_PER_YEAR = 4;

    // What the player chose on the customise screen, as a new game takes it
    // (SIM_Gameplay::NewGame(mission, choices)); a headless player chooses the same way.
    struct Choices
    {
        std::vector<std::string> Options; // ticked boxes, added to the mission's own
        std::string PlayerPartyName;
        std::string OppositionPartyName;
        int32_t TermLimit = -1; // elections that may be won, -1 for no limit
        int32_t TermYears = 4;
        float Difficulty = 0.5f;
        float Apathy = 0;
        float Socialism = 0.5f;
        float Liberalism = 0.5f;
    };

    // A mission was chosen: its default options (section "options" of its file, keys in file
    // order) replace the active ones, and difficulty, socialism and liberalism return to 0.5.
    // Apathy, the names and the term keep their values until play stores the player's choices.
    void Initialise(const SIM_Mission* mission);
    // Play was pressed: the choices are stored. Options are only added, so an option the
    // mission switches on (Initialise) stays on even with its box cleared.
    void Store(const Choices& choices);
    // Appends the name unless it is already in the list.
    void AddOption(const std::string& name);
    // Exact, case-sensitive.
    bool IsOptionActive(const std::string& name) const;
    // True when every named option is active (so also for an empty list).
    bool AreAllActive(const std::vector<std::string>& names) const;

    std::string PlayerPartyName;
    std::string OppositionPartyName;
    int32_t TermLimit = 0;  // elections that may be won: 2 to 5, or -1 for no limit
    int32_t TermLength = 0; // turns per term (years x 4)
    float Difficulty = 0;   // 0..1, 0.5 neutral
    float Apathy = 0;       // 0..1
    float Socialism = 0;    // 0..1, 0.5 neutral
    float Liberalism = 0;   // 0..1, 0.5 neutral
    std::vector<std::string> ActiveOptions;
};

SIM_MissionOptions& SIM_GetMissionOptions();
