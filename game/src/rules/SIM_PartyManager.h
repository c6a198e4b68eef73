#pragma once
// The two parties: the opposition and the player's party. Created with the model of a new
// game or of a game being loaded, named from the mission options.

#include <memory>
#include <string>
#include <vector>

class SIM_Party;

class SIM_PartyManager
{
  public:
    SIM_PartyManager();
    virtual ~SIM_PartyManager();

    // Creates the opposition, then the player's party, named from the mission options.
    void Initialise();
    // Deletes every party.
    void Release();
    // After a new game's voters have joined their parties, and after a load.
    void CalculateActivists();
    // A new game's party histories, after CalculateActivists.
    void BackProject();
    void NextTurn();
    // The first party of that name; null when none.
    SIM_Party* GetParty(const std::string& name) const;
    // Whether a game of parties of these names survives a save and a load: saved voters name
    // their party, so two parties of one name (two empty names too) could not be told apart.
    static bool NamesCanBeSaved(const std::string& player, const std::string& opposition)
    {
        return player != opposition;
    }

    std::vector<std::unique_ptr<SIM_Party>> Parties; // the opposition first
    SIM_Party* PlayerParty = nullptr;
    SIM_Party* OppositionParty = nullptr;
};

SIM_PartyManager& SIM_GetPartyManager();
