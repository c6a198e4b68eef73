// Every country of the game's data played in-process for a term through the turn driver's own
// jobs, with and without the campaign pack: the data loads with no error, no assertion and no
// neuron left unfound, every simulated value moves during the term, and voters join the parties.

#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "ContentSupport.h"
#include "GRandom.h"
#include "GameMissionSupport.h"
#include "JobTestSupport.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaOption.h"
#include "SIM_Gameplay.h"
#include "SIM_IssueManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <thread>
#include <tuple>

namespace
{
// A value fed only by the policies' own settings (their sliders and whether they are in force),
// directly or through other such values: it stands still while the government changes nothing.
bool MovedOnlyByTheGovernment(const SIM_Neuron* value)
{
    if (value->GetInputs().empty())
        return false;
    for (const SIM_NeuralEffect* link : value->GetInputs())
    {
        const SIM_Neuron* host = link->PHost;
        const bool setting = host && (host->Type == NEURON_POLICY_INPUT || host->Type == NEURON_POLICY_MONEY);
        if (!setting && !(host && host->Type == NEURON_SIMVALUE && MovedOnlyByTheGovernment(host)))
            return false;
    }
    return true;
}

class ContentGameTest : public content::ContentTest,
                        public ::testing::WithParamInterface<std::tuple<std::string, bool>>
{
  protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        Saved = GetGame().UserDirectory;
        GetGame().UserDirectory = Home.Path;
        content::UseCampaignPack(std::get<1>(GetParam()));
        APP_Options& options = APP_GetOptions();
        options.Set("OPTIONS_AUTOSAVE", 0);
        options.Set("OPTIONS_ASSASSINATIONS", 1);
        options.Set("OPTIONS_DILEMMAS", 1);
        options.Set("OPTIONS_RANDOMSTART", 0);
        GRandom::Init(40000, 1);
    }

    void TearDown() override
    {
        SIM_GetGameplay().Release();
        APP_GetModSupport().EnabledFolders.clear();
        APP_GetModSupport().EnabledMods.clear();
        GetGame().UserDirectory = Saved;
        ContentTest::TearDown();
    }

    static void FinishJob()
    {
        testsupport::WaitForJobEnd();
        APP_GetLoadingScreen().Click();
    }

    // The player's part between turns: every pending dilemma is answered, with the first and
    // the last option in turn so that both kinds of script run.
    static int AnswerDilemmas(int turn)
    {
        int answered = 0;
        SIM_IssueManager& issues = SIM_GetIssueManager();
        for (int round = 0; round < 16 && issues.DilemmasPending(); ++round)
        {
            SIM_Dilemma* dilemma = issues.GetFirstDilemma();
            if (!dilemma || dilemma->Options.empty())
                break;
            SIM_DilemmaOption* option = turn % 2 ? dilemma->Options.back() : dilemma->Options.front();
            if (!option->Choose())
                break;
            ++answered;
        }
        return answered;
    }

    std::string Saved;
};
} // namespace

TEST_P(ContentGameTest, ATermOfTheCountryLoadsCleanlyAndMovesEveryValue)
{
    const std::string& name = std::get<0>(GetParam());
    SIM_Mission* mission = ChooseGameMission(name);
    ASSERT_NE(mission, nullptr) << name;

    SIM_GetGameplay().NewGame();
    FinishJob();
    ASSERT_TRUE(SIM_GetSimulation().BInitialised);
    EXPECT_GT(SIM_GetPolicyManager().Policies.size(), 60u);
    EXPECT_GE(SIM_GetSituationsManager().Situations.size(), 20u);

    std::map<std::string, float> start;
    for (const SIM_SimValue* value : SIM_GetSimValueManager().Values)
        start[value->Name] = value->Value;
    std::map<std::string, bool> moved;
    std::set<std::string> situations;
    int answered = 0;
    const SIM_PartyManager& parties = SIM_GetPartyManager();
    ASSERT_TRUE(parties.PlayerParty && parties.OppositionParty);
    // Per party: the most members and activists seen, and whether the count ever changed.
    struct Membership
    {
        size_t Last = 0;
        size_t Members = 0;
        int32_t Activists = 0;
        bool Changed = false;
    };
    std::map<const SIM_Party*, Membership> membership;
    auto countMembers = [&]
    {
        for (const SIM_Party* party : {parties.PlayerParty, parties.OppositionParty})
        {
            const bool first = !membership.count(party);
            Membership& seen = membership[party];
            seen.Changed |= !first && party->Members.size() != seen.Last;
            seen.Last = party->Members.size();
            seen.Members = std::max(seen.Members, seen.Last);
            seen.Activists = std::max(seen.Activists, party->Activists);
        }
    };
    countMembers();
    for (int turn = 1; turn <= mission->TermLength; ++turn)
    {
        answered += AnswerDilemmas(turn);
        SIM_GetGameplay().NextTurn();
        FinishJob();
        countMembers();
        for (const SIM_Situation* situation : SIM_GetSituationsManager().Situations)
            if (situation->BActive)
                situations.insert(situation->Name);
        for (const SIM_SimValue* value : SIM_GetSimValueManager().Values)
        {
            ASSERT_TRUE(std::isfinite(value->Value)) << value->Name << " at turn " << turn;
            if (std::fabs(value->Value - start[value->Name]) > 1e-5f)
                moved[value->Name] = true;
        }
    }
    for (const SIM_SimValue* value : SIM_GetSimValueManager().Values)
        if (!MovedOnlyByTheGovernment(value))
        {
            EXPECT_TRUE(moved[value->Name]) << value->Name << " never moved in a term of " << name;
        }
    EXPECT_GE(answered, 1) << "no dilemma in a term of " << name;
    std::string list;
    for (const std::string& situation : situations)
        list += situation + " ";
    EXPECT_GE(situations.size(), 2u) << "few situations in a term of " << name << ": " << list;
    int events = 0;
    for (const SIM_ChangeEvent& entry : SIM_GetChangelog().Entries)
        events += entry.Type == SIM_ChangeEvent::CHANGE_EVENT;
    EXPECT_GE(events, 2) << "few events in a term of " << name;

    // Voters join the parties and some become activists; the counts move during the term. A
    // government that nobody approves of strongly may have no members of its own.
    const Membership& player = membership[parties.PlayerParty];
    const Membership& opposition = membership[parties.OppositionParty];
    const std::string figures = "members " + std::to_string(player.Members) + " and " +
                                std::to_string(opposition.Members) + ", activists " +
                                std::to_string(player.Activists) + " and " + std::to_string(opposition.Activists);
    EXPECT_GT(player.Members + opposition.Members, 0u) << name << ": " << figures;
    EXPECT_GT(player.Activists + opposition.Activists, 0) << name << ": " << figures;
    EXPECT_TRUE(player.Changed || opposition.Changed) << "party membership stood still in " << name;

    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(DebugCount("Failed to find"), 0u);
    EXPECT_EQ(DebugCount("WARNING"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Countries, ContentGameTest,
                         ::testing::Combine(::testing::Values("varnholm", "corvenna", "selmarra", "kaldrosk",
                                                              "lorrenburg"),
                                            ::testing::Bool()),
                         [](const auto& info)
                         { return std::get<0>(info.param) + (std::get<1>(info.param) ? "_campaign" : ""); });
