// The first sections of a saved game, on which the rest depend: the mission and its options,
// the name table that numbers the voter groups, and the two parties.

#include "SIM_SaveSections.h"

#include "CSV.h"
#include "SIM_Format.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_Names.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_SaveText.h"
#include "SIM_Simulation.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "TextHelpers.h"

#include <algorithm>
#include <memory>

namespace
{
// "name" comes first and is read on its own: the mission's data is applied before the rest.
const SIM_SaveTable<SIM_MissionOptions>& MissionFields()
{
    using O = SIM_MissionOptions;
    static const SIM_SaveTable<O> table = {
        SIM_Fields::Int<O>("termlimit", &O::TermLimit),
        SIM_Fields::Int<O>("termlength", &O::TermLength),
        SIM_Fields::Float<O>("difficulty", &O::Difficulty),
        SIM_Fields::Float<O>("apathy", &O::Apathy),
        SIM_Fields::Float<O>("socialism", &O::Socialism),
        SIM_Fields::Float<O>("liberalism", &O::Liberalism),
        // The count, then each option's name under its index.
        SIM_Fields::Custom<O>(
            "num_options",
            [](SIM_SaveGame& w, const char* k, const O& r)
            {
                w.SaveKeyValue(k, static_cast<int32_t>(r.ActiveOptions.size()));
                for (size_t i = 0; i < r.ActiveOptions.size(); ++i)
                    w.SaveKeyValue(std::to_string(i), r.ActiveOptions[i]);
            },
            [](SIM_LoadGame& l, const char* k, O& r)
            {
                r.ActiveOptions.clear();
                const int32_t count = l.ReadInt(k);
                if (count < 0)
                    l.Refuse("the count <" + std::string(k) + "> " + std::to_string(count) + " is negative");
                // A count the lines that follow do not match refuses the file at the first
                // line that is not the next option.
                for (int32_t i = 0; i < count && !l.IsRefused(); ++i)
                {
                    std::string name;
                    l.LoadString(&name, std::to_string(i), false);
                    r.AddOption(name);
                }
            }),
    };
    return table;
}

const SIM_SaveTable<SIM_Party>& PartyFields()
{
    using P = SIM_Party;
    static const SIM_SaveTable<P> table = {
        // The name the player typed in the customisation, or one of the names offered there:
        // nothing longer, and no character the box would not take.
        SIM_Fields::CheckedText<P>("guiname", &P::Name, GTextRule::TypedName, false, "the party name"),
        SIM_Fields::Ranged<P>("status", &P::Trend, P::TREND_ROSE, P::TREND_UNCHANGED),
        SIM_Fields::Int<P>("type", &P::Opposition),
        SIM_Fields::Count<P>("memberslastturn", &P::MembersLastTurn),
        SIM_Fields::IntList<P>("member_history", &P::MemberHistory),
        SIM_Fields::IntList<P>("activist_history", &P::ActivistHistory),
    };
    return table;
}
} // namespace

void SIM_SaveGame::SaveMission()
{
    SaveString("<mission>");
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    SaveKeyValue("name", mission ? mission->Name : std::string());
    SIM_SaveFields(*this, MissionFields(), SIM_GetMissionOptions());
    SaveString("</mission>");
}

void SIM_LoadGame::LoadMission()
{
    Seek("mission");
    const std::string name = ReadText("name");
    SIM_MissionManager& missions = SIM_GetMissions();
    missions.LoadMissions();
    // The file was refused before anything changed when its mission is not installed.
    if (SIM_Mission* mission = missions.GetByName(name))
        missions.SetCurrent(mission);
    SIM_GetSimulation().ApplyMissionSpecificData(false);
    SIM_GetNames().Initialise();
    SIM_LoadFields(*this, MissionFields(), SIM_GetMissionOptions());
    Seek("/mission");
}

void SIM_SaveGame::SaveHashes()
{
    GroupEntryPrefixes.clear();
    Counter = 0;
    Hashes.clear();
    HashIndex.clear();
    std::string list;
    for (const SIM_VoterType* group : SIM_GetVoterManager().Groups)
    {
        AddHash(group->Name);
        list += SIM_EscapeSaveItem(group->Name) + "," + std::to_string(Hashes.back().Number) + ",";
    }
    SaveString("<hashtable>");
    SaveRawValue("hashes", list);
    SaveString("</hashtable>");
}

void SIM_LoadGame::LoadHashes()
{
    Hashes.clear();
    HashIndex.clear();
    VoterGroupNumbers.clear();
    Seek("hashtable");
    LoadVar("hashes");
    CSV csv;
    csv.Initialise(Value, ',');
    while (!csv.Finished())
    {
        const std::string name = SIM_UnescapeSaveText(csv.GetNextString());
        AddHash(name, csv.GetNextInt());
    }
    Seek("/hashtable");
}

void SIM_SaveGame::SaveParties()
{
    SaveString("<parties>");
    for (const auto& party : SIM_GetPartyManager().Parties)
    {
        SaveString("<party>");
        SIM_SaveFields(*this, PartyFields(), *party);
        SaveString("</party>");
    }
    SaveString("</parties>");
}

void SIM_LoadGame::LoadParties()
{
    Seek("parties");
    SIM_PartyManager& parties = SIM_GetPartyManager();
    parties.Release();
    while (CheckNextTag("party"))
    {
        Seek("party");
        auto party = std::make_unique<SIM_Party>();
        SIM_LoadFields(*this, PartyFields(), *party);
        if (party->Opposition != 0)
            parties.OppositionParty = party.get();
        else
            parties.PlayerParty = party.get();
        parties.Parties.push_back(std::move(party));
        Seek("/party");
    }
    Seek("/parties");
    // Every game has both parties; one the file lacks starts afresh under the chosen name.
    const SIM_MissionOptions& options = SIM_GetMissionOptions();
    for (const bool opposition : {true, false})
    {
        SIM_Party*& slot = opposition ? parties.OppositionParty : parties.PlayerParty;
        if (slot)
            continue;
        Refuse(std::string("the saved game has no ") + (opposition ? "opposition" : "player's") + " party");
        auto party = std::make_unique<SIM_Party>();
        party->Opposition = opposition ? 1 : 0;
        party->Name = opposition ? options.OppositionPartyName : options.PlayerPartyName;
        slot = party.get();
        parties.Parties.push_back(std::move(party));
    }
}
