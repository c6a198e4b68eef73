// The value details window on a new game: its layout on three screens, a value without links,
// the pledge box through two layouts, and the refusal of a null value.
#include "GEngine.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_NeuronGraph.h"
#include "GUI_PledgeDetails.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SimValueDetails.h"
#include "GUI_TimelineCollection.h"
#include "MainScreenSupport.h"
#include "NewGameFixture.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_SimValue.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <typeinfo>

using namespace uitest;

namespace
{
// The icon's round base shows this far below the icon's centre, past its picture.
constexpr int BASE_BELOW_ICON = 50;

SIM_SimValue* SimValueNamed(const char* name)
{
    return dynamic_cast<SIM_SimValue*>(SIM_Neuron::GetNeuronFromName(name));
}

GUI_SimValueDetails* Open(UIHarness& ui, SIM_SimValue* value)
{
    {
        RenderLocked lock;
        GUI_SimValueDetails::Create(value);
    }
    // Past the screen wipe.
    ui.StepFrames(40, UIHarness::Frames::Drawn);
    return GUI_SimValueDetails::PTheWindow;
}

// Starts the program in a window of the screen's size: the window it chooses itself for a
// large screen is smaller, so it starts windowed and is resized.
bool StartAt(UIHarness& ui, int width, int height)
{
    ui.WritePrefs(width, height, 0, true);
    if (!ui.Start())
        return false;
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    if (mode.Width != width || mode.Height != height)
    {
        SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), width, height);
        return ui.RunUntil([&] { return mode.Width == width && mode.Height == height; }, 60);
    }
    return true;
}

std::string Text(RECT r)
{
    std::ostringstream out;
    out << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    return out.str();
}
} // namespace

TEST(ValueDetails, ThePanelIconMarkersGraphAndListsFollowTheScreen)
{
    struct Case
    {
        int Width, Height;
        const char* Panel;
        bool Icon, Markers;
        int GraphHeight, ListsGap;
        const char* Graph;
    };
    const Case cases[] = {
        // The note's box holds its one line only: the graph rises under it.
        {1024, 768, "0,14,1024,754", false, false, 170, 20, "32,144,992,314"},
        {1280, 800, "20,30,1260,770", true, false, 170, 20, "50,220,1230,390"},
        {1920, 1080, "340,130,1580,950", true, true, 220, 50, "370,320,1550,540"},
    };
    for (const Case& c : cases)
    {
        const std::string seen = RunInChild(
            [&]
            {
                UIHarness ui(c.Width, c.Height);
                if (!StartAt(ui, c.Width, c.Height) || !ui.StartNewGame())
                    return std::string("no game");
                // Recorded from the layout on, where the names are cut to their columns.
                ui.RecordLayout();
                GUI_SimValueDetails* window = Open(ui, SimValueNamed("GDP"));
                if (!window)
                    return std::string("no window");
                ui.SaveShot("gdp_" + std::to_string(c.Width));
                const RECT panel = window->PanelRect, graph = window->PGraph->Rect;
                std::ostringstream out;
                out << Text(panel) << " icon " << window->BWide << " markers " << !window->Popups.empty() << " graph "
                    << Text(graph) << " lists +" << window->PInfluences->Rect.top - graph.bottom;
                // The icon's blue base below its picture, where the narrow layout shows the panel.
                const Colour base = ui.PixelAt(panel.left + GUI_SimValueDetails::ICON_X,
                                               panel.top + GUI_SimValueDetails::ICON_Y + BASE_BELOW_ICON);
                out << " blue " << (base.B > base.R + 60);
                // The graph's grid inside its corner, the shadowed backdrop outside the panel.
                out << " grid " << Near(ui.PixelAt(graph.left + 3, graph.top + 3), Colour{243, 243, 243}, 12);
                // The markers' strip is shaded under the graph.
                if (window->BTall)
                    out << " strip " << (Luminance(ui.PixelAt(graph.left + 3, graph.bottom + 20)) < 235);
                // The lists' titles are drawn.
                const RECT title{window->PInfluences->Rect.left, window->PInfluences->Rect.top - 8,
                                 window->PInfluences->Rect.right, window->PInfluences->Rect.top + 20};
                out << " title " << (DarkestIn(ui, title) < 120);
                // GDP's long names ("Business Confidence", "Business Tax (income)") stand whole,
                // and a list shows whole rows only.
                out << " cut:";
                int names = 0;
                for (const UIHarness::DrawnText& drawn : ui.LastStrings())
                    if (drawn.OwnerNote.Type && *drawn.OwnerNote.Type == typeid(GUI_EffectStrip))
                    {
                        ++names;
                        const bool dots = drawn.Text.size() >= 3 &&
                                          drawn.Text.compare(drawn.Text.size() - 3, 3, "...") == 0;
                        if (!drawn.Asked.empty() || dots)
                            out << " " << drawn.Text;
                    }
                out << " names " << (names > 10);
                for (GUI_EffectsList* list : {window->PInfluences, window->PEffects})
                    for (const GUI_EffectStrip* strip : list->VisibleStrips)
                        if (strip->Rect.bottom > list->Rect.bottom)
                            out << " half row " << strip->Label;
                return out.str();
            });
        std::ostringstream expected;
        expected << c.Panel << " icon " << c.Icon << " markers " << c.Markers << " graph " << c.Graph << " lists +"
                 << c.ListsGap << " blue " << c.Icon << " grid 1" << (c.Markers ? " strip 1" : "") << " title 1"
                 << " cut: names 1";
        EXPECT_EQ(seen, expected.str()) << c.Width << " x " << c.Height;
    }
}

class ValueWindow : public NewGameTest
{
  protected:
    void TearDown() override
    {
        RenderLocked lock;
        GUI_SimValueDetails::Close(0);
    }
};

TEST_F(ValueWindow, AValueWithoutLinksShowsBothListsEmptyUnderTheirTitles)
{
    SIM_SimValue lonely;
    lonely.Name = "Lonely";
    lonely.GUIName = "Lonely Value";
    lonely.Note = "Nothing moves it and it moves nothing.";
    lonely.IconFile = "ui_icon_base.dds";
    GUI_SimValueDetails* window = Open(Ui, &lonely);
    ASSERT_NE(window, nullptr);
    Ui.SaveShot("lonely");
    for (GUI_EffectsList* list : {window->PInfluences, window->PEffects})
    {
        EXPECT_TRUE(list->Strips.empty());
        EXPECT_FALSE(list->PScrollBar->BVisible);
        const RECT title{list->Rect.left, list->Rect.top - 8, list->Rect.right, list->Rect.top + 20};
        const RECT below{list->Rect.left + 10, list->Rect.top + 40, list->Rect.right - 10, list->Rect.bottom - 10};
        EXPECT_LT(DarkestIn(Ui, title), 120) << "a title";
        EXPECT_GT(DarkestIn(Ui, below), 180) << "no strips";
    }
    {
        RenderLocked lock;
        GUI_SimValueDetails::Close(0);
    }
}

TEST_F(ValueWindow, APledgeNarrowsTheGraphAndTwoLayoutsLeaveOneBox)
{
    SIM_SimValue* gdp = SimValueNamed("GDP");
    ASSERT_NE(gdp, nullptr);
    SIM_ManifestoPledge pledge;
    pledge.Target = "GDP";
    pledge.TargVal = 0.6f;
    gdp->PPledge = &pledge;
    GUI_SimValueDetails* window = Open(Ui, gdp);
    ASSERT_NE(window, nullptr);
    {
        RenderLocked lock;
        window->Resize();
        window->Resize();
    }
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("pledge");
    int boxes = 0;
    for (GUI_WindowBase* child : window->Children)
        boxes += dynamic_cast<GUI_PledgeDetails*>(child) != nullptr;
    EXPECT_EQ(boxes, 1);
    // The panel is 1240 wide: 1180 free, 220 of it kept for the box.
    const RECT graph = window->PGraph->Rect;
    EXPECT_EQ(Text(graph), "50,220,1010,390");
    EXPECT_EQ(Text(window->PPledgeBox->Rect), "1050,220,1240,390");
    // The target line, 0.6 of the way up, dark across the graph.
    const int y = 390 - int(170 * 0.6f);
    EXPECT_EQ(window->TargetLine.top, y - 1);
    const Colour line = Ui.PixelAt(graph.left + 7, y);
    EXPECT_LT(Luminance(line), 90) << line.R << "," << line.G << "," << line.B;
    EXPECT_FLOAT_EQ(window->TargetMarker.GetCenterX(), float(graph.right + 21));
    {
        RenderLocked lock;
        GUI_SimValueDetails::Close(0);
    }
    gdp->PPledge = nullptr;
}

TEST_F(ValueWindow, ANullValueIsReportedAndOpensNothing)
{
    Ui.ExpectReport("pval");
    EXPECT_EQ(OpenUnderLock<GUI_SimValueDetails>(nullptr), nullptr);
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());
}
