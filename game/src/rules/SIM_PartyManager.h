#pragma once
// The two parties: the opposition and the player's party.
// Only creating them and the steps the simulation passes call are here so far.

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
    void NextTurn();
    void Release();
    // The first party of that name; null when none.
    SIM_Party* GetParty(const std::string& name) const;

    std::vector<std::unique_ptr<SIM_Party>> Parties; // the opposition first
    SIM_Party* PlayerParty = nullptr;
    SIM_Party* OppositionParty = nullptr;
};

SIM_PartyManager& SIM_GetPartyManager();
