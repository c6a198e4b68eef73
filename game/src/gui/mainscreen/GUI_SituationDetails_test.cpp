// The situation details window on a new game: its graph with the two thresholds and the key,
// the cost shown only for a situation that costs money, the base of its icon by the kind of
// situation, and the refusal of a null situation.
#include "GEngine.h"
#include "GUI_EffectsList.h"
#include "GUI_NeuronGraph.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SituationDetails.h"
#include "GUI_SituationGraph.h"
#include "MainScreenSupport.h"
#include "NewGameFixture.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

using namespace uitest;

namespace
{
// The icon's round base shows this far below the icon's centre, past its picture.
constexpr int BASE_PROBE_BELOW_ICON = 50;

class SituationWindow : public NewGameTest
{
  protected:
    void TearDown() override
    {
        RenderLocked lock;
        GUI_SituationDetails::Close(0);
    }
    GUI_SituationDetails* Open(SIM_Situation* situation)
    {
        {
            RenderLocked lock;
            GUI_SituationDetails::Create(situation);
        }
        Ui.StepFrames(40, UIHarness::Frames::Drawn); // past the screen wipe
        return GUI_SituationDetails::PTheWindow;
    }
    static SIM_Situation* Find(const std::function<bool(SIM_Situation*)>& test)
    {
        for (SIM_Situation* situation : SIM_GetSituationsManager().Situations)
            if (test(situation))
                return situation;
        return nullptr;
    }
};
} // namespace

TEST_F(SituationWindow, TheGraphDrawsBothThresholdsAcrossItAndTheKeyAtItsRight)
{
    SIM_Situation* situation = Find([](SIM_Situation* s) { return !s->BGood; });
    ASSERT_NE(situation, nullptr);
    situation->StartThreshold = 0.6f;
    situation->StopThreshold = 0.4f;
    GUI_SituationDetails* window = Open(situation);
    ASSERT_NE(window, nullptr);
    Ui.SaveShot("thresholds");
    GUI_SituationGraph* graph = window->PSituationGraph;
    const RECT outer = graph->Rect, inner = graph->PGraph->Rect;
    // A 1240-wide panel: the situation graph 1220 wide, its inner graph the key's room less, in
    // tens; the room holds the widest label whole.
    EXPECT_EQ(outer.right - outer.left, 1220);
    const int keyRoom = graph->KeyRoom();
    EXPECT_GE(keyRoom, GUI_SituationGraph::KEY_ROOM);
    EXPECT_EQ(inner.right - inner.left, (1220 - keyRoom) / 10 * 10);
    EXPECT_EQ(outer.bottom - outer.top, 210) << "a title band of 20 over the graph";
    EXPECT_EQ(inner.bottom - inner.top, 170);
    EXPECT_EQ(inner.top - outer.top, 30);
    EXPECT_EQ(window->PInfluences->Rect.top, outer.bottom + 20);
    // The start line (red) 0.6 and the stop line (green) 0.4 of the way up.
    EXPECT_EQ(graph->ThresholdRise(0.6f), 102);
    EXPECT_EQ(graph->ThresholdRise(0.4f), 68);
    auto at = [&](int rise) { return Ui.PixelAt(inner.left + 4, inner.bottom - rise); };
    const Colour start = at(102), stop = at(68), between = at(85);
    EXPECT_GT(start.R, start.G + 50) << start.R << "," << start.G << "," << start.B;
    EXPECT_GT(stop.G, stop.R + 50) << stop.R << "," << stop.G << "," << stop.B;
    EXPECT_TRUE(Near(between, Colour{243, 243, 243}, 14) || Near(between, Colour{211, 211, 211}, 14))
        << "the grid between the lines";
    // The key: the value line's blue, the start's red and the stop's green, framed in white.
    const RECT* keys = graph->KeyRects;
    EXPECT_EQ(keys[0].left, inner.right + 20);
    EXPECT_EQ(keys[0].top, inner.top + 30);
    EXPECT_EQ(keys[2].top, inner.top + 90);
    const Colour blue = Ui.PixelAt(keys[0].left + 10, keys[0].top + 10);
    const Colour red = Ui.PixelAt(keys[1].left + 10, keys[1].top + 10);
    const Colour green = Ui.PixelAt(keys[2].left + 10, keys[2].top + 10);
    EXPECT_GT(blue.B, blue.R + 100);
    EXPECT_GT(red.R, red.G + 50);
    EXPECT_GT(green.G, green.R + 50);
    EXPECT_LT(DarkestIn(Ui, RECT{keys[0].right + 10, keys[0].top, outer.right, keys[0].bottom}), 120) << "a label";
    EXPECT_GT(DarkestIn(Ui, RECT{outer.right - 8, keys[0].top, outer.right + 4, keys[2].bottom}), 160)
        << "the labels keep off the panel's edge";
}

TEST_F(SituationWindow, OnlyACostlySituationShowsItsCostAndTheBaseShowsGoodOrBad)
{
    SIM_Situation* costly = Find([](SIM_Situation* s) { return s->GetCost() > 0; });
    SIM_Situation* freeBad = Find([](SIM_Situation* s) { return s->GetCost() <= 0 && !s->BGood; });
    SIM_Situation* good = Find([](SIM_Situation* s) { return s->GetCost() <= 0 && s->BGood; });
    ASSERT_TRUE(costly && freeBad && good);
    struct Case
    {
        SIM_Situation* Situation;
        bool Cost;
        bool Green;
    };
    for (const Case& c : {Case{costly, true, costly->BGood}, Case{freeBad, false, false}, Case{good, false, true}})
    {
        GUI_SituationDetails* window = Open(c.Situation);
        ASSERT_NE(window, nullptr);
        Ui.SaveShot(c.Situation->Name);
        const GUI_SituationGraph* graph = window->PSituationGraph;
        EXPECT_EQ(!graph->CostText.empty(), c.Cost) << c.Situation->Name;
        // Right-aligned above the graph's right end.
        const RECT inner = graph->PGraph->Rect;
        const RECT costArea{inner.right - 120, inner.top - 30, inner.right, inner.top - 8};
        EXPECT_EQ(DarkestIn(Ui, costArea) < 120, c.Cost) << c.Situation->Name;
        const RECT& panel = window->PanelRect;
        const Colour base = Ui.PixelAt(panel.left + GUI_SimValueDetails::ICON_X,
                                       panel.top + GUI_SimValueDetails::ICON_Y + BASE_PROBE_BELOW_ICON);
        if (c.Green)
            EXPECT_GT(base.G, base.R + 60) << c.Situation->Name << ": " << base.R << "," << base.G;
        else
            EXPECT_GT(base.R, base.G + 60) << c.Situation->Name << ": " << base.R << "," << base.G;
    }
}

TEST_F(SituationWindow, ANullSituationIsReportedAndOpensNothing)
{
    Ui.ExpectReport("pval");
    EXPECT_EQ(OpenUnderLock<GUI_SituationDetails>(nullptr), nullptr);
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());
}
