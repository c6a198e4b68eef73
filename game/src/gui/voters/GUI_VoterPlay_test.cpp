// The voter screens as a player reaches them in a real window at 1280 x 800, from the main
// screen: the polls through the control panel and all five of their tabs, a voter strip to its
// group's details, their focus-group tab and a figure clicked in it, the security report, and the
// polls bar to the voting intentions and on to the polls. A screenshot is kept at every step and
// every step's texts stay inside their windows and apart.
#include "GUI_ButtonText.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_FocusGroup.h"
#include "GUI_FocusGroupMember.h"
#include "GUI_FocusGroupPeople.h"
#include "GUI_Intel.h"
#include "GUI_Polls.h"
#include "GUI_PollsBar.h"
#include "GUI_TopStrip.h"
#include "GUI_VoterDetails.h"
#include "GUI_VoterTypeStrip.h"
#include "GUI_VotingIntentions.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"
#include "VoterWalkSupport.h"

#include <gtest/gtest.h>

using namespace uitest;

namespace
{
void ClickRect(UIHarness& ui, const RECT& r)
{
    ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// A step's screenshot and its layout check, after the screen transition has run its course.
void LookAtVoters(UIHarness& ui, const std::string& step)
{
    ui.MoveMouse(2, ui.ScreenHeight - 2);
    ui.StepFrames(30, UIHarness::Frames::Drawn);
    ui.SaveShot(step);
    ui.CheckLayout(step);
}
} // namespace

TEST(VoterPlay, EveryVoterScreenOpensFromWhereThePlayerFindsIt)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    ui.RecordLayout();

    // The polls from the control panel, through every tab.
    ClickRect(ui, GUI_TopStrip::PTheWindow->PControlPanel->Buttons[1]->Rect);
    ASSERT_NE(GUI_Polls::PTheWindow, nullptr);
    LookAtVoters(ui, "01_polls");
    for (unsigned long tab = GUI_Polls::TAB_FOCUSGROUP; tab < GUI_Polls::TAB_COUNT; ++tab)
    {
        ClickRect(ui, GUI_Polls::PTheWindow->PTabButtons[tab]->Rect);
        EXPECT_EQ(GUI_Polls::PTheWindow->CurrentTab, int(tab));
        LookAtVoters(ui, "02_polls_tab_" + std::to_string(tab));
    }
    ui.ClickByName(GUI_Polls::CLOSE_NAME);
    ui.StepFrames(30);
    ASSERT_EQ(GUI_Polls::PTheWindow, nullptr);

    // A voter strip to its group's details, the focus-group tab and a figure clicked there.
    ASSERT_NO_FATAL_FAILURE(GroupDetailsAndAFigure(
        ui, "Retired", [&](const std::string& shot) { LookAtVoters(ui, shot); }, "03_voter_details",
        "04_focus_group_figure"));

    // The security report from the control panel.
    ClickRect(ui, GUI_TopStrip::PTheWindow->PControlPanel->Buttons[0]->Rect);
    ASSERT_NE(GUI_Intel::PTheWindow, nullptr);
    LookAtVoters(ui, "05_security_report");
    ui.ClickByName(GUI_Intel::CLOSE_NAME);
    ui.StepFrames(30);
    ASSERT_EQ(GUI_Intel::PTheWindow, nullptr);

    // The polls bar to the voting intentions, and their button on to the polls.
    ui.ClickByName(GUI_PollsBar::NAME);
    ASSERT_NE(GUI_VotingIntentions::PTheWindow, nullptr);
    LookAtVoters(ui, "06_voting_intentions");
    ui.ClickTextButton("VOTING_INTENTIONS_POLLS");
    ui.StepFrames(30);
    EXPECT_EQ(GUI_VotingIntentions::PTheWindow, nullptr);
    ASSERT_NE(GUI_Polls::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Polls::PTheWindow->CurrentTab, int(GUI_Polls::TAB_VOTERTYPES));
    LookAtVoters(ui, "07_polls_from_intentions");
}
