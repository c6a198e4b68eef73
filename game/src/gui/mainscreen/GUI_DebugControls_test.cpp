// The developer's windows on a new game: the grudge list's rows and scrolling, the debug panel
// that only "-debugpanel" opens, its lists of inactive situations and untriggered events with
// the one effects list a row re-targets, and all of them closed by a turn.
#include "APP_Game.h"
#include "GUI_ButtonText.h"
#include "GUI_DebugControls.h"
#include "GUI_DebugNeuronList.h"
#include "GUI_DebugNeuronStrip.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_Grudge.h"
#include "GUI_GrudgeList.h"
#include "GUI_LoadingScreen.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Transition.h"
#include "MainScreenSupport.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

using namespace uitest;

namespace
{
// Runs the next turn from the control panel and clicks through the loading screen.
void PlayTurn(UIHarness& ui)
{
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    ASSERT_TRUE(ui.RunUntil([] { return GUI_GetLoadingScreen().BReady.load(); }, 600));
    ui.StepFrames(2);
    ui.Click(640, 400);
    ASSERT_TRUE(ui.RunUntil(
        [] { return GetGame().GameModeNumber == APP_Game::MODE_GAME && !GUI_GetTransition().BInTransition; }, 600));
    ui.StepFrames(1);
}
} // namespace

TEST(GrudgeList, TwentyGrudgesScrollTenAtATimeNoneLeaveNothingToScrollAndATurnClosesIt)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    EXPECT_EQ(GUI_DebugControls::PTheWindow, nullptr) << "no panel without its switch";
    // The ministers' grudges of the game step aside while the list shows the test's own.
    SIM_GrudgeManager& grudges = SIM_GetGrudgeManager();
    std::vector<SIM_Grudge*> game;
    game.swap(grudges.Grudges);
    {
        RenderLocked lock;
        GUI_GrudgeList::Create();
    }
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    GUI_GrudgeList* list = GUI_GrudgeList::PTheWindow;
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Rows.empty());
    EXPECT_EQ(list->PScrollBar->GetMaxScrollPos(), 0);
    EXPECT_TRUE(list->PScrollBar->BVisible) << "the list never hides its scroll bar";
    ui.SaveShot("none");

    std::vector<SIM_Grudge*> own;
    for (int i = 0; i < 20; ++i)
        own.push_back(grudges.SCR_CreateGrudge("Grudge " + std::to_string(i), "grudge" + std::to_string(i), "GDP",
                                 0.05f * float(i + 1), 0.9f));
    {
        RenderLocked lock;
        GUI_GrudgeList::Create();
    }
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    list = GUI_GrudgeList::PTheWindow;
    ASSERT_NE(list, nullptr);
    ui.SaveShot("twenty");
    const RECT r = list->Rect;
    EXPECT_EQ(r.bottom - r.top, 600);
    ASSERT_EQ(list->Rows.size(), 20u);
    for (int i = 0; i <= 10; ++i)
    {
        EXPECT_EQ(list->Rows[i]->PParent, list) << i;
        EXPECT_EQ(list->Rows[i]->Rect.top, r.top + 20 + 55 * i) << i;
    }
    EXPECT_EQ(list->Rows[11]->PParent, nullptr) << "below the bottom edge";
    EXPECT_EQ(list->PScrollBar->GetMaxScrollPos(), 10);
    EXPECT_FLOAT_EQ(list->PScrollBar->PageSize, 10);
    EXPECT_EQ(list->Rows[3]->ValueText, "0.20");
    EXPECT_EQ(list->Rows[3]->DecayText, "0.90");
    // Rows are shaded, with their texts on them.
    const RECT row = list->Rows[0]->Rect;
    EXPECT_LT(DarkestIn(ui, RECT{row.left + 10, row.top + 2, row.left + 140, row.top + 40}), 100);
    EXPECT_LT(Luminance(ui.PixelAt(row.left + 400, row.top + 45)), Luminance(ui.PixelAt(row.left + 400, r.top + 10)));

    // The wheel over the list scrolls it one row.
    ui.MoveMouse((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ui.Wheel(-1);
    ui.StepFrames(1);
    EXPECT_EQ(list->PScrollBar->GetScrollPos(), 1);
    EXPECT_EQ(list->Rows[1]->Rect.top, r.top + 20);
    EXPECT_EQ(list->Rows[0]->PParent, nullptr);

    {
        RenderLocked lock;
        GUI_GrudgeList::Close(0);
        for (SIM_Grudge* grudge : own)
            delete grudge;
        game.swap(grudges.Grudges);
        GUI_GrudgeList::Create();
    }
    ui.StepFrames(1);
    EXPECT_EQ(GUI_GrudgeList::PTheWindow->Rows.size(), grudges.Grudges.size());
    // A turn may delete grudges: the list goes first.
    ui.MoveMouse(5, 790);
    PlayTurn(ui);
    EXPECT_EQ(GUI_GrudgeList::PTheWindow, nullptr);
}

class DebugPanel : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ui.Start({GUI_DebugControls::SWITCH}));
        ASSERT_TRUE(Ui.StartNewGame());
        Ui.MoveMouse(5, 790);
        ASSERT_NE(GUI_DebugControls::PTheWindow, nullptr);
    }
    RECT ButtonRect(int k) const
    {
        GUI_DebugControls* panel = GUI_DebugControls::PTheWindow;
        GUI_ButtonText* buttons[3] = {panel->PGrudgesButton, panel->PSituationsButton, panel->PEventsButton};
        return buttons[k]->Rect;
    }
    UIHarness Ui{1280, 800};
};

TEST_F(DebugPanel, ItsListsShowWhatHasNotHappenedAndARowShowsEveryInputOfItsNeuron)
{
    GUI_DebugControls* panel = GUI_DebugControls::PTheWindow;
    EXPECT_EQ(panel->Rect.right, 1280);
    EXPECT_EQ(panel->Rect.top, 400 - 250);
    EXPECT_EQ(ButtonRect(2).top,
              panel->Rect.top + GUI_DebugControls::BUTTON_INSET + 2 * GUI_DebugControls::BUTTON_HEIGHT);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("panel");

    // The inactive situations, in the manager's order.
    ClickCentre(Ui, ButtonRect(1));
    GUI_DebugNeuronList* list = GUI_DebugNeuronList::PTheWindow;
    ASSERT_NE(list, nullptr);
    std::vector<SIM_Neuron*> expected;
    for (SIM_Situation* situation : SIM_GetSituationsManager().Situations)
        if (!situation->BActive)
            expected.push_back(situation);
    ASSERT_GE(expected.size(), 2u);
    ASSERT_EQ(list->Rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(list->Rows[i]->PNeuron, expected[i]) << i;
    EXPECT_TRUE(list->PEffectsList->Strips.empty());
    EXPECT_TRUE(list->PEffectsList->Title.empty());
    GUI_EffectsList* effects = list->PEffectsList;

    // Each row clicked re-targets the same effects list, showing every input: hidden causes and
    // links without effect too.
    for (int k : {0, 1})
    {
        GUI_DebugNeuronStrip* row = list->Rows[k];
        ClickCentre(Ui, row->Rect);
        EXPECT_EQ(list->PEffectsList, effects);
        EXPECT_EQ(effects->Title, row->PNeuron->GUIName);
        EXPECT_EQ(effects->Strips.size(), row->PNeuron->GetInputs().size());
        EXPECT_FALSE(GUI_EffectsList::BShowHidden);
    }
    int lists = 0;
    for (GUI_WindowBase* child : list->Children)
        lists += dynamic_cast<GUI_EffectsList*>(child) != nullptr;
    EXPECT_EQ(lists, 1);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("situations");

    // The events not yet triggered.
    ClickCentre(Ui, ButtonRect(2));
    list = GUI_DebugNeuronList::PTheWindow;
    ASSERT_NE(list, nullptr);
    size_t untriggered = 0;
    for (SIM_Event* event : SIM_GetEventManager().Events)
        untriggered += !event->Triggered;
    EXPECT_EQ(list->Rows.size(), untriggered);
    EXPECT_EQ(list->Content, GUI_DebugNeuronList::CONTENT_EVENTS);

    // With every situation active the list is empty and so is its effects list.
    for (SIM_Situation* situation : SIM_GetSituationsManager().Situations)
        situation->BActive = true;
    {
        RenderLocked lock;
        GUI_DebugControls::Select(1);
    }
    for (SIM_Neuron* situation : expected)
        situation->BActive = false;
    ASSERT_NE(GUI_DebugNeuronList::PTheWindow, nullptr);
    EXPECT_TRUE(GUI_DebugNeuronList::PTheWindow->Rows.empty());
    EXPECT_TRUE(GUI_DebugNeuronList::PTheWindow->PEffectsList->Strips.empty());
    EXPECT_TRUE(GUI_DebugNeuronList::PTheWindow->PEffectsList->Title.empty());

    // The grudges, then a turn: the lists close and the panel is back.
    ClickCentre(Ui, ButtonRect(0));
    EXPECT_NE(GUI_GrudgeList::PTheWindow, nullptr);
    {
        RenderLocked lock;
        GUI_GrudgeList::Close(0);
        GUI_DebugControls::Select(1);
    }
    Ui.MoveMouse(5, 790);
    PlayTurn(Ui);
    EXPECT_EQ(GUI_DebugNeuronList::PTheWindow, nullptr);
    EXPECT_NE(GUI_DebugControls::PTheWindow, nullptr);
}
