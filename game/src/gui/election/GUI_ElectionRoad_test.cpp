// An election as a player lives it in a real window, from a saved game one turn before it:
// with the campaign pack at 1280 x 800, the manifesto the next-turn button insists on, a pledge
// made and confirmed, the election turn, the count with its queue and sidebar run to the end,
// the win, its achievements' pop-ups, the report and a turn of the second term; without the
// pack at 1024 x 768, the count to a loss and the way back to the main menu. A screenshot is kept at every step, and every
// step's texts stay inside their windows and apart.
#include "AchievementSupport.h"
#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "FixtureSaveSupport.h"
#include "GUI_ButtonText.h"
#include "GUI_Campaigncraft.h"
#include "GUI_CloseButton.h"
#include "GUI_Dilemma.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_Elect_PledgeMade.h"
#include "GUI_ElectionResults.h"
#include "GUI_ElectionVoterQueue.h"
#include "GUI_ElectionSidebar.h"
#include "GUI_ManifestoPledge.h"
#include "FrontEndSupport.h"
#include "GameWalkSupport.h"
#include "GUI_NextTurn.h"
#include "MainScreenSupport.h"
#include "SIM_ElectionManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_Gameplay.h"
#include "SIM_ManifestoManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_VoterManager.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace uitest;

namespace
{
// The fixture save loaded a turn before its election.
void LoadFixture(UIHarness& ui, const std::string& save)
{
    ASSERT_NO_FATAL_FAILURE(LoadFixtureSave(ui, save));
    ASSERT_EQ(SIM_GetElections().TurnsUntilElection, 1);
}

// The election turn from the next-turn button; the results window opens when it ends.
GUI_ElectionResults* PlayTheElectionTurn(UIHarness& ui)
{
    ui.ClickByName("NEXTTURNBUTTON");
    ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight - 100);
    ui.StepFrames(30);
    return GUI_ElectionResults::PTheWindow;
}
} // namespace

TEST(ElectionRoad, WithThePackAManifestoPledgeThenTheCountToASecondTerm)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    const std::vector<std::string>& mods = APP_GetModSupport().EnabledMods;
    ASSERT_NE(std::find(mods.begin(), mods.end(), "campaigncraft"), mods.end());
    ASSERT_NO_FATAL_FAILURE(LoadFixture(ui, "election_won_pack"));
    ui.RecordLayout();
    SIM_GetPoliticalCapital().CurrentPoints = 100;
    Look(ui, "01_loaded", 2);

    // The manifesto is due: the next-turn button opens it instead of ending the turn; a pledge
    // made there and confirmed.
    ASSERT_NO_FATAL_FAILURE(PledgeFromTheManifesto(ui, 2));

    // Election night with the campaign's count: the sidebar and the queue.
    GUI_ElectionResults* night = PlayTheElectionTurn(ui);
    ASSERT_NE(night, nullptr);
    EXPECT_TRUE(night->BCampaign);
    EXPECT_NE(GUI_ElectionVoterQueue::PTheWindow, nullptr);
    Look(ui, "05_election_night", 2);
    ASSERT_NO_FATAL_FAILURE(CountTheVotes(ui, "06"));
    EXPECT_EQ(SIM_GetElectionResults().Result, SIM_ElectionResults::RESULT_WON);
    Look(ui, "07_won", 2);
    for (const char* tab : {"ELECTION_BREAKDOWN", "POLLS_BUT_CHANGES"})
    {
        ui.ClickTextButton(tab);
        Look(ui, std::string("08_") + tab, 2);
    }

    // On to the second term: the report, then a turn of it.
    const int term = SIM_GetElections().CurrentTerm;
    ui.ClickTextButton(GUI_ElectionResults::CONTINUE_KEY);
    ui.StepFrames(30);
    // The win's achievements first: their pop-ups stand over the report until closed.
    Look(ui, "08_achievement_unlocked", 2);
    EXPECT_GE(CloseAchievementPopUps(ui), 1);
    EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    Look(ui, "09_report_of_the_new_term", 2);
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ui.StepFrames(30);
    EXPECT_EQ(SIM_GetElections().TurnsUntilElection, SIM_GetElections().TermLength);
    ui.ClickByName("NEXTTURNBUTTON");
    ui.StepFrames(30);
    if (GUI_Dilemma::PTheWindow)
    {
        // The button first asks for the pending dilemma's answer.
        Look(ui, "10_dilemma_first", 2);
        ui.ClickTextButton("DILEMMA_OPTION_SELECT");
        ui.StepFrames(30);
        ASSERT_EQ(GUI_Dilemma::PTheWindow, nullptr);
        ui.ClickByName("NEXTTURNBUTTON");
    }
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, 640, 700));
    ui.StepFrames(30);
    EXPECT_EQ(SIM_GetElections().CurrentTerm, term);
    EXPECT_EQ(SIM_GetElections().TurnsUntilElection, SIM_GetElections().TermLength - 1);
    EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
    Look(ui, "11_second_term", 2);
}

TEST(ElectionRoad, WithoutThePackACountToALossAndTheMainMenu)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    std::vector<std::string>& mods = APP_GetModSupport().EnabledMods;
    std::erase(mods, "campaigncraft");
    std::erase(mods, "campaigncraft_osx");
    ASSERT_NO_FATAL_FAILURE(LoadFixture(ui, "election_lost"));
    ui.RecordLayout();
    Look(ui, "01_loaded", 2);

    GUI_ElectionResults* night = PlayTheElectionTurn(ui);
    ASSERT_NE(night, nullptr);
    EXPECT_FALSE(night->BCampaign);
    Look(ui, "02_election_night", 2);
    ASSERT_NO_FATAL_FAILURE(CountTheVotes(ui, "03"));
    EXPECT_EQ(SIM_GetElectionResults().Result, SIM_ElectionResults::RESULT_LOST);
    Look(ui, "04_lost", 2);

    ui.ClickTextButton(GUI_ElectionResults::MAINMENU_KEY);
    // Any achievement the term unlocked is cheered first; the menu comes once the last is closed.
    CloseAchievementPopUps(ui);
    ASSERT_TRUE(ui.RunUntil([] { return GetGame().GameModeNumber == APP_Game::MODE_MAINMENU; }, 120));
    ui.StepFrames(30, UIHarness::Frames::Drawn);
    EXPECT_TRUE(SIM_GetVoterManager().Voters.empty());
    ui.SaveShot("05_main_menu");
}
