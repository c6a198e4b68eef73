/*
 * Owns the two parties and passes each game step to them in list order. PlayerParty and
 * OppositionParty only point into Parties, so they hold from Initialise until the next Release.
 */
#include "SIM_PartyManager.h"

#include "SIM_MissionOptions.h"
#include "SIM_Party.h"

SIM_PartyManager::SIM_PartyManager() = default;

SIM_PartyManager::~SIM_PartyManager() = default;

void SIM_PartyManager::Initialise()
{
    // Makes a repeated call replace the pair instead of adding to it.
    Release();
    auto opposition = std::make_unique<SIM_Party>();
    opposition->Opposition = 1;
    opposition->Name = SIM_GetMissionOptions().OppositionPartyName;
    // Taken before the move, which empties the local pointer; the party itself stays at its
    // address.
    OppositionParty = opposition.get();
    Parties.push_back(std::move(opposition));
    auto player = std::make_unique<SIM_Party>();
    player->Opposition = 0;
    player->Name = SIM_GetMissionOptions().PlayerPartyName;
    PlayerParty = player.get();
    Parties.push_back(std::move(player));
}

void SIM_PartyManager::CalculateActivists()
{
    for (const auto& party : Parties)
        party->CalculateActivists();
}

void SIM_PartyManager::BackProject()
{
    for (const auto& party : Parties)
        party->BackprojectHistory();
}

void SIM_PartyManager::NextTurn()
{
    for (const auto& party : Parties)
        party->NextTurn();
}

void SIM_PartyManager::Release()
{
    Parties.clear();
    PlayerParty = nullptr;
    OppositionParty = nullptr;
}

SIM_Party* SIM_PartyManager::GetParty(const std::string& name) const
{
    for (const auto& party : Parties)
    {
        // The comparison is case-sensitive, and with equal names the opposition is found first.
        if (party->Name == name)
            return party.get();
    }
    return nullptr;
}

SIM_PartyManager& SIM_GetPartyManager()
{
    static SIM_PartyManager instance;
    return instance;
}
