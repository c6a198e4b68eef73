// A player governing in a real window at 1280 x 800: a new game from the main menu, a policy
// introduced through a right click and the new-policies window and its starting setting chosen
// in its window, another policy's setting changed with its slider and
// applied, a third cancelled, the next turn played, and the report and the policies' histories
// showing what was done. A screenshot is kept at every step.
#include "APP_Options.h"
#include "FrontEndSupport.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_Game.h"
#include "GUI_IconBase.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_NewPolicyDetails.h"
#include "GUI_NewPolicyStrip.h"
#include "GUI_PolicyList.h"
#include "GUI_StartScreen.h"
#include "GUI_NewPolicies.h"
#include "GUI_NextTurn.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyGroup.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "PolicyWindowSupport.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_Gameplay.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PoliticalCapital.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace uitest;

namespace
{
// Opens the policy's window through a click on its icon.
GUI_PolicyDetails* ClickIcon(UIHarness& ui, SIM_Policy* policy)
{
    GUI_IconBase* icon = UIHarness::IconOf(policy->Name);
    if (!icon)
        return nullptr;
    ui.Click(int(icon->CentreX()), int(icon->CentreY()));
    return GUI_PolicyDetails::PTheWindow;
}

// The road from the splash into a new game, each screen clicked where it is drawn, and the
// briefing closed.
void FromTheMenuIntoANewGame(UIHarness& ui)
{
    ASSERT_NO_FATAL_FAILURE(FromTheSplashToTheBriefing(ui));
    ui.ClickByName("STARTDIALOG_CLOSE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    ASSERT_EQ(GUI_StartScreen::PTheWin, nullptr);
}
} // namespace

TEST(PolicyRoad, IntroduceChangeAndCancelPoliciesThenPlayTheTurn)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_NO_FATAL_FAILURE(FromTheMenuIntoANewGame(ui));
    ui.SaveShot("01_main_screen");
    SIM_GetPoliticalCapital().CurrentPoints = 200;

    // A right click on a sector asks for its new policies; one of them introduced opens its
    // window as new, where the player chooses its starting setting.
    const POINT bare = BareSpot();
    ASSERT_GE(bare.x, 0);
    const GUI_PolicyGroup* sector = SectorAt(float(bare.x), float(bare.y));
    ASSERT_NE(sector, nullptr);
    ui.Click(bare.x, bare.y, SDL_BUTTON_RIGHT);
    ASSERT_NE(GUI_NewPolicies::PTheWindow, nullptr);
    ASSERT_EQ(GUI_NewPolicies::PTheWindow->PCurrentGroup, sector->PGroup);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    // The first strip of the list, clicked, and its Implement button.
    GUI_NewPolicies* list = GUI_NewPolicies::PTheWindow;
    ASSERT_FALSE(list->PPolicyList->VisibleStrips.empty());
    const GUI_NewPolicyStrip* strip = list->PPolicyList->VisibleStrips.front();
    SIM_Policy* introduced = strip->PPolicy;
    ClickCentre(ui, strip->Rect);
    ASSERT_EQ(list->PDetails->PPolicy, introduced);
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.SaveShot("02_new_policies");
    ui.ClickByName("IMPLEMENTPOLICY");
    EXPECT_EQ(GUI_NewPolicies::PTheWindow, nullptr);
    EXPECT_TRUE(introduced->BActive);
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_TRUE(GUI_PolicyDetails::PTheWindow->BNewPolicy);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    DragKnobTo(ui, 1.0f);
    ui.MoveMouse(2, 2);
    ui.StepFrames(
        30, UIHarness::Frames::Drawn); // the capital's tooltip, shown where the knob was let go, fades out
    ui.SaveShot("03_new_policy_set");
    ui.ClickTextButton("POLICY_APPLY_BUTTON");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_FLOAT_EQ(introduced->Value, 1.0f);
    EXPECT_NE(UIHarness::IconOf(introduced->Name), nullptr);
    ui.SaveShot("04_introduced");

    // A policy in force raised one notch with its slider and applied.
    SIM_Policy* changed = FindPolicy(
        [&](SIM_Policy* p)
        {
            return p->BActive && p != introduced && p->PSliderConfig && p->PSliderConfig->NotchCount >= 3 &&
                   p->GetSlider() < 1 && std::fabs(p->Value - p->GetSlider()) < 1e-4f &&
                   UIHarness::IconOf(p->Name);
        });
    ASSERT_NE(changed, nullptr);
    const float from = changed->GetSlider();
    ASSERT_NE(ClickIcon(ui, changed), nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    DragKnobTo(ui, from + Notch(changed));
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.SaveShot("05_slider_moved");
    ui.ClickTextButton("POLICY_APPLY_BUTTON", UIHarness::Frames::Drawn);
    ASSERT_NE(GUI_ConfirmDialog::PTheWindow, nullptr);
    ui.SaveShot("06_confirmation");
    ui.ClickTextButton("CONFIRM_OK");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_EQ(SIM_GetChangelog().Entries.back().Type, SIM_ChangeEvent::CHANGE_POLICY_RAISED);

    // Another cancelled.
    SIM_Policy* cancelled = FindPolicy(
        [&](SIM_Policy* p)
        {
            return p->BActive && p->CanBeCancelled() && p != changed && p != introduced &&
                   UIHarness::IconOf(p->Name);
        });
    ASSERT_NE(cancelled, nullptr);
    ASSERT_NE(ClickIcon(ui, cancelled), nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.ClickTextButton("POLICY_CANCEL_BUTTON", UIHarness::Frames::Drawn);
    ui.SaveShot("07_cancel_confirmation");
    ui.ClickTextButton("CONFIRM_OK");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_FALSE(cancelled->BActive);
    EXPECT_EQ(UIHarness::IconOf(cancelled->Name), nullptr);
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.SaveShot("08_cancelled");

    // The next turn: the report, then the histories that show the three decisions. The turn's
    // autosave reloads the game: its policies are found again by name.
    const std::string introducedName = introduced->Name, changedName = changed->Name,
                      cancelledName = cancelled->Name;
    const float raised = from + Notch(changed);
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight / 2));
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.SaveShot("09_report");
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, 1);
    introduced = SIM_GetPolicyManager().GetPolicy(introducedName);
    changed = SIM_GetPolicyManager().GetPolicy(changedName);
    cancelled = SIM_GetPolicyManager().GetPolicy(cancelledName);
    ASSERT_TRUE(introduced && changed && cancelled);
    EXPECT_FLOAT_EQ(changed->PPlayerInputNeuron->History[0], raised);
    EXPECT_GT(changed->History[0], changed->History[1]) << "the level moved toward the new setting";
    EXPECT_TRUE(introduced->ActiveHistory[0]);
    EXPECT_FALSE(cancelled->ActiveHistory[0]);
    int decisions = 0;
    for (const SIM_ChangeEvent& entry : SIM_GetChangelog().Entries)
        decisions +=
            entry.Turn == 0 &&
            ((entry.Name == introduced->Name && entry.Type == SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED) ||
             (entry.Name == changed->Name && entry.Type == SIM_ChangeEvent::CHANGE_POLICY_RAISED) ||
             (entry.Name == cancelled->Name && entry.Type == SIM_ChangeEvent::CHANGE_POLICY_CANCELLED));
    EXPECT_EQ(decisions, 3);
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_NE(ClickIcon(ui, changed), nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.SaveShot("10_changed_after_the_turn");
    EXPECT_FLOAT_EQ(GUI_PolicyDetails::PTheWindow->InitialSetting, raised);
    ui.ClickByName(GUI_PolicyDetails::CLOSE_NAME);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
}
