// The first turns a new player sees: the mission the mission browser offers first, played in
// process as simrun plays it (the passive player, the game's default options, the autosave and
// its reload every turn). Before the first election the quarterly reports must already show the
// game's two kinds of news, a dilemma to decide and an event, and the cabinet must stay whole,
// so that the first loop teaches the game without the player doing anything.

#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "ContentSupport.h"
#include "FreshPlayerTest.h"
#include "HeadlessPlayer.h"
#include "HeadlessScreens.h"
#include "JobTestSupport.h"
#include "SIM_Dilemma.h"
#include "SIM_ElectionManager.h"
#include "SIM_Event.h"
#include "SIM_Gameplay.h"
#include "SIM_Issue.h"
#include "SIM_IssueManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_Simulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr int FIRST_TURNS = 8;
constexpr int SEED = 1;

class ContentFirstLoopTest : public content::FreshPlayerTest
{
  protected:
    void SetUp() override
    {
        FreshPlayerTest::SetUp();
        Screens.Install();
    }

    static void FinishJob()
    {
        testsupport::WaitForJobEnd();
        APP_GetLoadingScreen().Click();
    }
};

// The mission browser lists the missions by their sort key, lowest first.
SIM_Mission* FirstMission()
{
    SIM_GetMissions().LoadMissions();
    SIM_Mission* first = nullptr;
    for (const auto& mission : SIM_GetMissions().Missions)
        if (!first || mission->GUID < first->GUID)
            first = mission.get();
    return first;
}
} // namespace

TEST_F(ContentFirstLoopTest, TheFirstTurnsOfTheFirstMissionBringADilemmaAndAnEventWithAFullCabinet)
{
    SIM_Mission* mission = FirstMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_TRUE(APP_GetOptions().GetBool("OPTIONS_AUTOSAVE"));
    ASSERT_TRUE(APP_GetOptions().GetBool("OPTIONS_DILEMMAS"));
    HeadlessPlayer::PrepareNewGame(mission, SEED);
    SIM_GetGameplay().NewGame();
    FinishJob();
    ASSERT_TRUE(SIM_GetSimulation().BInitialised);

    std::vector<std::string> dilemmas, events, vacant;
    for (int turn = 1; turn <= FIRST_TURNS; ++turn)
    {
        std::vector<std::string> choices, appointed;
        HeadlessPlayer::PlayBetweenTurns(choices, appointed);
        // The first cabinet is whole; later appointments could only fill a post left vacant.
        EXPECT_TRUE(appointed.empty()) << "before turn " << turn << ": " << appointed.front();
        Screens.ClearTurn();
        SIM_GetGameplay().NextTurn();
        FinishJob();
        ASSERT_FALSE(Screens.BElection) << "an election at turn " << turn;
        ASSERT_FALSE(Screens.BGameOver) << "the game ended at turn " << turn;

        for (const auto& issue : SIM_GetIssueManager().Issues)
        {
            if (issue->Type == ISSUE_DILEMMA && issue->PObject)
                dilemmas.push_back(static_cast<SIM_Dilemma*>(issue->PObject)->Name);
            if (issue->Type == ISSUE_EVENT)
                events.push_back(issue->PObject ? static_cast<SIM_Event*>(issue->PObject)->Name
                                                : issue->DynamicName);
        }
        for (const SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
            if (!group->GetMinister())
                vacant.push_back(std::to_string(turn) + ":" + group->Name);
    }
    EXPECT_GT(SIM_GetElections().TurnsUntilElection, 0) << "the first election came within the turns";
    EXPECT_FALSE(dilemmas.empty()) << mission->Name << " seed " << SEED;
    EXPECT_FALSE(events.empty()) << mission->Name << " seed " << SEED;
    std::string list;
    for (const std::string& post : vacant)
        list += post + " ";
    EXPECT_TRUE(vacant.empty()) << "vacant ministries (turn:department): " << list;
    EXPECT_EQ(ErrorLog(), "");
}
