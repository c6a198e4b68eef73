#pragma once
// The dilemmas: the game's "data/simulation/dilemmas/*.txt" first, then each enabled mod's (a
// mod's dilemma is always a new one, even with a name already read). Once per turn the most
// pressing viable dilemma goes into the report when it is pressing enough.

#include <string>
#include <vector>

class SIM_Dilemma;

class SIM_DilemmaManager
{
  public:
    // A dilemma fires only above this value.
    static constexpr float FIRING_VALUE = 0.5f;

    virtual ~SIM_DilemmaManager() = default;

    // Deletes the dilemmas, then reads the game's and each enabled mod's.
    void Initialise();
    // Reads every file of the pattern, in listing order. folder: the mod the files come from,
    // where their script files resolve.
    void LoadDilemmas(const std::string& pattern, const std::string& folder = std::string());
    void ResolveConnections();
    // The first dilemma of that internal name; null when none.
    SIM_Dilemma* GetDilemma(const std::string& name) const;
    // Deletes the dilemmas.
    void Release();
    // Counts every dilemma down and fires the most pressing viable one, unless the player has
    // switched dilemmas off or an event was announced this turn.
    void NextTurn();

    std::vector<SIM_Dilemma*> Dilemmas; // owned
};

SIM_DilemmaManager& SIM_GetDilemmaManager();
