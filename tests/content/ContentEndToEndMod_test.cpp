// The end-to-end runs' fixture mod (tests/fixtures/e2e_mod) played in process as simrun plays a
// game: its landslide wins the first election and its rout loses it, by a margin that no seed
// could overturn, with and without the campaign pack; its downfall ends the game through the
// "GameOver" of its start script while the new game is set up.

#include "APP_LoadingScreen.h"
#include "APP_ModSupport.h"
#include "FreshPlayerTest.h"
#include "HeadlessPlayer.h"
#include "JobTestSupport.h"
#include "SIM_ElectionManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_Gameplay.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{
const char* const FIXTURE_MOD = "tests/fixtures/e2e_mod/data/mods/e2e_missions";
// The term of each fixture mission.
constexpr int TERM = 12;

class ContentEndToEndModTest : public content::FreshPlayerTest,
                               public ::testing::WithParamInterface<std::tuple<std::string, bool>>
{
  protected:
    void SetUp() override
    {
        FreshPlayerTest::SetUp();
        Screens.Install();
        content::UseCampaignPack(std::get<1>(GetParam()));
        APP_ModSupport& mods = APP_GetModSupport();
        mods.EnabledFolders.push_back(FIXTURE_MOD);
        mods.EnabledMods.push_back("e2e_missions");
        mods.ConfineFolders();
        SIM_GetMissions().LoadMissions();
    }

    void TearDown() override
    {
        SIM_GetGameplay().Release();
        APP_GetModSupport().EnabledFolders.clear();
        APP_GetModSupport().EnabledMods.clear();
        APP_GetModSupport().ConfineFolders();
        FreshPlayerTest::TearDown();
    }

    static void FinishJob()
    {
        testsupport::WaitForJobEnd();
        APP_GetLoadingScreen().Click();
    }

    // A new game of the fixture mission with that seed, its set-up job ended.
    void NewGame(int seed)
    {
        SIM_Mission* mission = SIM_GetMissions().GetByName(std::get<0>(GetParam()));
        ASSERT_NE(mission, nullptr);
        HeadlessPlayer::PrepareNewGame(mission, seed);
        SIM_GetGameplay().NewGame();
        FinishJob();
        ASSERT_TRUE(SIM_GetSimulation().BInitialised);
    }

    // Turns as the passive player plays them until the election; the turn it came.
    int PlayToTheElection()
    {
        int turn = 0;
        while (!Screens.BElection && !Screens.BGameOver && turn < 2 * TERM)
        {
            std::vector<std::string> choices, appointed, pledges;
            HeadlessPlayer::PlayBetweenTurns(choices, appointed);
            if (std::get<1>(GetParam()))
                HeadlessPlayer::PlayCampaign(pledges);
            Screens.ClearTurn();
            SIM_GetGameplay().NextTurn();
            FinishJob();
            ++turn;
        }
        return turn;
    }
};

std::string Describe(const ::testing::TestParamInfo<std::tuple<std::string, bool>>& info)
{
    return std::get<0>(info.param) + (std::get<1>(info.param) ? "_campaign" : "");
}
} // namespace

TEST_P(ContentEndToEndModTest, TheMissionEndsItsFirstTermAsItPromises)
{
    const std::string& name = std::get<0>(GetParam());
    if (name == "e2e_downfall")
    {
        ASSERT_NO_FATAL_FAILURE(NewGame(1));
        // Its start script ran on the new game's worker and opened the game over.
        EXPECT_TRUE(Screens.BGameOver);
        EXPECT_EQ(Screens.GameOverBy, "VanguardAssassination");
        EXPECT_EQ(SIM_GetGameplay().CurrentTurn, 0);
        EXPECT_EQ(ErrorLog(), "");
        return;
    }

    const bool landslide = name == "e2e_landslide";
    ASSERT_TRUE(landslide || name == "e2e_rout") << name;
    // Seeds far apart give far apart games; the share of the vote is far from the tipping point
    // in each, so no other seed turns it.
    for (int seed : {1, 977})
    {
        ASSERT_NO_FATAL_FAILURE(NewGame(seed));
        EXPECT_EQ(SIM_GetElections().TurnsUntilElection, TERM);
        EXPECT_FALSE(Screens.BGameOver);
        EXPECT_EQ(PlayToTheElection(), TERM) << "seed " << seed;
        ASSERT_TRUE(Screens.BElection) << "seed " << seed;
        std::string outcome;
        HeadlessPlayer::CountElection(outcome);
        const SIM_ElectionResults& results = SIM_GetElectionResults();
        const int cast = results.PlayerVotes + results.OppositionVotes;
        ASSERT_GT(cast, 0) << outcome;
        const float share = float(results.PlayerVotes) / float(cast);
        EXPECT_EQ(results.Result, landslide ? SIM_ElectionResults::RESULT_WON : SIM_ElectionResults::RESULT_LOST)
            << "seed " << seed << ": " << outcome;
        if (landslide)
            EXPECT_GT(share, 0.75f) << "seed " << seed << ": " << outcome;
        else
            EXPECT_LT(share, 0.25f) << "seed " << seed << ": " << outcome;
        SIM_GetGameplay().Release();
        Screens.BElection = false;
    }
    EXPECT_EQ(ErrorLog(), "");
}

INSTANTIATE_TEST_SUITE_P(Fixture, ContentEndToEndModTest,
                         ::testing::Values(std::tuple{std::string("e2e_landslide"), true},
                                           std::tuple{std::string("e2e_landslide"), false},
                                           std::tuple{std::string("e2e_rout"), false},
                                           std::tuple{std::string("e2e_rout"), true},
                                           std::tuple{std::string("e2e_downfall"), false}),
                         Describe);
