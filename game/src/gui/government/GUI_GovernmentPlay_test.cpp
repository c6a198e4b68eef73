// The budget and the cabinet as a player reaches them in a real window, through the control
// panel and the windows' own buttons: the budget's three tabs and a slice that leads to its
// policy, then a dismissal, an appointment through the list and a reshuffle, after which the
// next-turn button sends the player back to the cabinet. Screenshots of every step are kept, and
// every step's texts stay inside their windows and apart, at three screen sizes.
#include "APP_Options.h"
#include "GClock.h"
#include "GUI_ButtonText.h"
#include "GUI_Cabinet.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_CurrentCabinet.h"
#include "GUI_ExpensesTab.h"
#include "GUI_Finance.h"
#include "GUI_PieChart.h"
#include "GUI_PieSegment.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PotentialMinister.h"
#include "GUI_PotentialMinisters.h"
#include "GUI_SelectedMinister.h"
#include "GUI_TopStrip.h"
#include "MainScreenSupport.h"
#include "PieSupport.h"
#include "SIM_Gameplay.h"
#include "SIM_Minister.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PoliticalCapital.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace uitest;

namespace
{
// The budget's keys type their texts out a glyph every 30 ms: the longest in less than this.
constexpr double KEYS_TYPED_MS = 2000;

class GovernmentPlay : public ::testing::TestWithParam<std::pair<int, int>>
{
  protected:
    void ClickRect(const RECT& r) { Ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
    void ClickPanelButton(unsigned long index)
    {
        ClickRect(GUI_TopStrip::PTheWindow->PControlPanel->Buttons[index]->Rect);
        Ui.StepFrames(30, UIHarness::Frames::Drawn); // past the wipe
    }
    UIHarness Ui{GetParam().first, GetParam().second};
};
} // namespace

TEST_P(GovernmentPlay, TheBudgetAndTheCabinetFromTheControlPanel)
{
    // Several of its looks are at frames of a wipe.
    Ui.BDrawWipeStarts = true;
    ASSERT_TRUE(Ui.Start());
    ASSERT_TRUE(Ui.StartNewGame());
    Ui.RecordLayout();
    APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 1);
    SIM_GetPoliticalCapital().CurrentPoints = 500;

    // The budget, its three tabs, a slice of a policy; each tab once its keys have typed their
    // texts whole.
    const auto typed = [&]
    {
        GClock::Advance(KEYS_TYPED_MS);
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
    };
    ClickPanelButton(2);
    GUI_Finance* budget = GUI_Finance::PTheWindow;
    ASSERT_NE(budget, nullptr);
    typed();
    Ui.SaveShot("budget_spending");
    Ui.CheckLayout("budget_spending");
    for (const char* tab : {"FINANCE_TAB_INCOME", "FINANCE_TAB_CHART", "FINANCE_TAB_EXPENSES"})
    {
        Ui.ClickByName(tab);
        Ui.StepFrames(20); // grown
        typed();
        Ui.SaveShot(std::string("budget_") + tab);
        Ui.CheckLayout(std::string("budget_") + tab);
    }
    EXPECT_EQ(budget->CurrentTab, 0);
    GUI_PieChart* pie = budget->PExpensesTab->PPieChart;
    const SIM_Policy* policy = ClickFirstPolicySlice(Ui, pie);
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow ? GUI_PolicyDetails::PTheWindow->PPolicy : nullptr, policy);
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    Ui.SaveShot("policy_from_slice");
    Ui.CheckLayout("policy_from_slice");
    {
        RenderLocked lock;
        GUI_PolicyDetails::AttemptClose(0);
    }
    Ui.StepFrames(2);
    EXPECT_EQ(GUI_Finance::PTheWindow, budget) << "back in the budget";
    Ui.ClickByName(GUI_Finance::CLOSE_NAME);
    EXPECT_EQ(GUI_Finance::PTheWindow, nullptr);
    Ui.StepFrames(2);

    // The cabinet: a dismissal, an appointment through the list, a reshuffle.
    ClickPanelButton(5);
    GUI_Cabinet* cabinet = GUI_Cabinet::PTheWindow;
    ASSERT_NE(cabinet, nullptr);
    Ui.SaveShot("cabinet");
    Ui.CheckLayout("cabinet");
    // The dismiss button holds its label, with the cost in capital, whole at full size.
    const GUI_ButtonText* fire = cabinet->PSelectedMinister->PFireButton;
    EXPECT_LE(fire->WidthForLabel(), fire->Width) << fire->Text;
    SIM_PolicyGroup* post = cabinet->PSelectedMinister->PGroup;
    ASSERT_NE(post, nullptr);
    ASSERT_NE(post->GetMinister(), nullptr);
    Ui.ClickByName(GUI_SelectedMinister::FIRE_NAME);
    EXPECT_EQ(post->GetMinister(), nullptr);
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    Ui.SaveShot("dismissed");
    Ui.CheckLayout("dismissed");
    Ui.ClickByName(GUI_SelectedMinister::HIRE_NAME);
    GUI_PotentialMinisters* list = GUI_PotentialMinisters::PTheWindow;
    ASSERT_NE(list, nullptr);
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    Ui.SaveShot("candidates");
    Ui.CheckLayout("candidates");
    // Every candidate's texts whole, at full size and clear of the appoint button.
    for (const std::string& finding : Ui.LayoutFindings(UIHarness::Findings::AsSeen))
        EXPECT_EQ(finding.find("GUI_PotentialMinister"), std::string::npos) << finding;
    ASSERT_FALSE(list->Cards.empty());
    // The appoint button stands clear of the ink of the label above it, descenders included.
    int labelsSeen = 0;
    for (const GUI_PotentialMinister* card : list->Cards)
    {
        if (!card->BVisible || !card->PHireButton)
            continue;
        for (const UIHarness::DrawnText& text : Ui.LastStrings())
        {
            const RECT& ink = text.Ink;
            if (text.Text != card->SympathiesLabel || ink.left < card->Rect.left || ink.right > card->Rect.right ||
                ink.top < card->Rect.top || ink.bottom > card->Rect.bottom)
                continue;
            ++labelsSeen;
            EXPECT_GE(card->PHireButton->Rect.top - ink.bottom, GUI_PotentialMinister::HIRE_CLEAR) << card->Name;
        }
    }
    EXPECT_GT(labelsSeen, 0);
    SIM_Minister* chosen = list->Cards[0]->PMinister;
    ClickRect(list->Cards[0]->PHireButton->Rect);
    EXPECT_EQ(post->GetMinister(), chosen);
    cabinet = GUI_Cabinet::PTheWindow;
    ASSERT_NE(cabinet, nullptr);
    Ui.StepFrames(30, UIHarness::Frames::Drawn);
    Ui.SaveShot("appointed");
    Ui.CheckLayout("appointed");
    ClickRect(cabinet->PCurrentCabinet->PReshuffleButton->Rect);
    EXPECT_TRUE(SIM_GetPolicyGroupManager().IsMinisterJobAvailable());
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        EXPECT_EQ(group->GetMinister(), nullptr);
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    Ui.SaveShot("reshuffled");
    Ui.CheckLayout("reshuffled");
    Ui.ClickByName(GUI_Cabinet::CLOSE_NAME);
    EXPECT_EQ(GUI_Cabinet::PTheWindow, nullptr);
    Ui.StepFrames(2);

    // With posts vacant, the next-turn button opens the cabinet instead of playing the turn.
    const int turn = SIM_GetGameplay().CurrentTurn;
    ClickPanelButton(GUI_ControlPanel::NEXT_TURN);
    EXPECT_NE(GUI_Cabinet::PTheWindow, nullptr);
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, turn);
    Ui.SaveShot("next_turn_to_cabinet");
    Ui.CheckLayout("next_turn_to_cabinet");
}

INSTANTIATE_TEST_SUITE_P(Screens, GovernmentPlay,
                         ::testing::Values(std::make_pair(1024, 768), std::make_pair(1280, 800),
                                           std::make_pair(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.first); });
