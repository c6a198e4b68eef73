// The voter-group panel on a new game's main screen: where it and its strips sit, what a strip
// shows of its group, what clicks on it open, and its fading with the icons.
#include "APP_Input.h"
#include "GEngine.h"
#include "GUI_FeatureManager.h"
#include "GUI_IconManager.h"
#include "GUI_PollsBar.h"
#include "GUI_ValueBar.h"
#include "GUI_VoterDetails.h"
#include "GUI_VoterTypeCluster.h"
#include "GUI_VoterTypeStrip.h"
#include "GUI_VotingIntentions.h"
#include "MainScreenSupport.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "NewGameFixture.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace uitest;

namespace
{
class VoterPanel : public NewGameTest
{
  protected:
    VoterPanel() : NewGameTest(1024, 768, Pointer::LeftAlone) {}
    void SetUp() override
    {
        NewGameTest::SetUp();
        if (HasFatalFailure())
            return;
        Panel = GUI_VoterTypeCluster::PTheWindow;
        ASSERT_NE(Panel, nullptr);
    }
    void TearDown() override { GUI_GetFeatureManager().ClearAllowedButtons(); }

    GUI_VoterTypeCluster* Panel = nullptr;
};
} // namespace

TEST_F(VoterPanel, OneStripPerGroupInTheFilesOrderThreeToARowAboveThePollsBar)
{
    EXPECT_EQ(Panel->Rect.left, 272);
    EXPECT_EQ(Panel->Rect.top, 223);
    EXPECT_EQ(Panel->Rect.right, 752);
    EXPECT_EQ(Panel->Rect.bottom, 544);
    EXPECT_EQ(Panel->BackgroundRect.left, 257);
    EXPECT_EQ(Panel->BackgroundRect.bottom, 559);
    const RECT& bar = Panel->PPollsBar->Rect;
    EXPECT_EQ(bar.top, 544 - 27);
    EXPECT_EQ(bar.left, 272);
    EXPECT_EQ(bar.right, 752);

    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    ASSERT_EQ(Panel->Strips.size(), groups.size());
    ASSERT_EQ(groups.size(), 21u);
    for (size_t i = 0; i < groups.size(); ++i)
    {
        GUI_VoterTypeStrip* strip = Panel->Strips[i];
        EXPECT_EQ(strip->PVoterType, groups[i]);
        EXPECT_EQ(strip->Name, "VOTERSTRIP_" + groups[i]->Name);
        EXPECT_EQ(groups[i]->PIcon, strip);
        EXPECT_EQ(strip->Rect.left, 272 + 160 * int(i % 3) + 2) << i;
        EXPECT_EQ(strip->Rect.top, 223 + 42 * int(i / 3) + 2) << i;
        EXPECT_EQ(strip->Width, 156);
        EXPECT_EQ(strip->Height, 38);
        EXPECT_LE(strip->Rect.bottom, bar.top);
    }
    EXPECT_EQ(GUI_BaseElement::GetByName("VOTERSTRIP_Poor"), Panel->Strips[1]);
}

TEST_F(VoterPanel, AStripShowsItsGroupsChangeShareAndHappiness)
{
    GUI_VoterTypeStrip* strip = Panel->Strips[2];
    SIM_VoterType* group = strip->PVoterType;
    const RECT& bar = strip->PHappinessBar->Rect;
    EXPECT_EQ(bar.left, strip->Rect.left + 18);
    EXPECT_EQ(bar.right, strip->Rect.right - 18);
    EXPECT_EQ(bar.top, strip->Rect.bottom - 15);
    EXPECT_EQ(bar.bottom, strip->Rect.bottom - 5);

    struct Case
    {
        float Before, Now;
        bool Arrow, Rise;
        float Bar;
    };
    for (const Case& c : {Case{0.30f, 0.35f, false, false, 0.675f}, Case{0.35f, 0.30f, false, false, 0.65f},
                          Case{0.1f, 0.3f, true, true, 0.65f}, Case{0.3f, 0.1f, true, false, 0.55f},
                          Case{0.0f, -1.0f, true, false, 0.0f}, Case{0.5f, 1.0f, true, true, 1.0f},
                          Case{1.0f, 1.4f, true, true, 1.0f}})
    {
        group->History[1] = c.Before;
        group->Value = c.Now;
        strip->Refresh();
        EXPECT_EQ(strip->BShowArrow, c.Arrow) << c.Before << " to " << c.Now;
        EXPECT_NEAR(strip->PHappinessBar->Value, c.Bar, 0.001f) << c.Now;
        if (!c.Arrow)
            continue;
        const BaseSprite& arrow = strip->ArrowSprite;
        EXPECT_FLOAT_EQ(arrow.GetCenterX(), c.Rise ? float(bar.right) + 10 : float(bar.left) - 10);
        EXPECT_FLOAT_EQ(arrow.GetCenterY(), float(bar.top + bar.bottom) / 2);
        EXPECT_EQ(arrow.vertices[0].u > arrow.vertices[1].u, !c.Rise) << "mirrored for a fall";
        EXPECT_EQ(strip->ArrowColour[1], c.Rise ? 192 : 6);
    }

    // The grey fill is the group's share of the voters.
    EXPECT_NEAR(strip->MembershipSprite.width, float(strip->Width) * group->GetPercentage(), 0.01f);
    EXPECT_FLOAT_EQ(strip->MembershipSprite.vertices[0].x, float(strip->Rect.left));
    // A name too long for the strip ends in dots.
    group->GUIName = "Voters Whose Group Has A Name Far Too Long For Any Strip";
    strip->Resize();
    ASSERT_GE(strip->Label.size(), 3u);
    EXPECT_EQ(strip->Label.substr(strip->Label.size() - 3), "...");
    EXPECT_LT(strip->Label.size(), group->GUIName.size());
}

TEST_F(VoterPanel, AStripOpensItsGroupAndThePollsBarTheVotingIntentionsAsTheGateAllows)
{
    Ui.ClickByName("VOTERSTRIP_Poor");
    ASSERT_NE(GUI_VoterDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_VoterDetails::PTheWindow->PGroup->Name, "Poor");
    {
        RenderLocked lock;
        GUI_VoterDetails::Close(0);
    }
    Ui.StepFrames(30); // past the wipe
    Ui.ClickByName("POLLSBAR");
    EXPECT_NE(GUI_VotingIntentions::PTheWindow, nullptr);
    {
        RenderLocked lock;
        GUI_VotingIntentions::Close(0);
    }
    Ui.StepFrames(1);

    // Between two strips the panel takes the click and nothing opens.
    const RECT& first = Panel->Strips[0]->Rect;
    EXPECT_EQ(WindowsOpenedBy([&] { Ui.Click(first.right + 2, (first.top + first.bottom) / 2); }),
              std::vector<GUI_WindowBase*>{});

    // With the tutorial allowing only other names nothing opens, though both take the click.
    GUI_GetFeatureManager().AddAllowedButton("NEXTTURNBUTTON");
    Ui.ClickByName("VOTERSTRIP_Poor");
    Ui.ClickByName("POLLSBAR");
    EXPECT_EQ(GUI_VoterDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_VotingIntentions::PTheWindow, nullptr);
}

TEST_F(VoterPanel, ThePanelFadesWithTheIconsButAHighlightedStripStaysLit)
{
    Ui.MoveMouse(5, 5);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    // Points on the panel's frame along its left and bottom edges. An icon of the web or its name
    // may lie over any one of them (where depends on the game), so most of them decide.
    const RECT& back = Panel->BackgroundRect;
    std::vector<POINT> frame;
    for (int k = 1; k <= 9; ++k)
    {
        frame.push_back({back.left + 6, back.top + (back.bottom - back.top) * k / 10});
        frame.push_back({back.left + (back.right - back.left) * k / 10, back.bottom - 6});
    }
    auto onBackground = [&]
    {
        int count = 0;
        for (const POINT& point : frame)
            count += Near(Ui.PixelAt(point.x, point.y), SCREEN_BACKGROUND, 4) ? 1 : 0;
        return count;
    };
    GUI_VoterTypeStrip* hovered = Panel->Strips[4];
    GUI_VoterTypeStrip* other = Panel->Strips[10];
    const POINT otherSpot{other->Rect.right - 4, other->Rect.top + 4};
    const POINT hoveredSpot{hovered->Rect.right - 4, hovered->Rect.top + 4};
    EXPECT_LE(onBackground(), 3) << "the panel's frame is drawn";

    // An icon of the web: the panel and every strip fade out with the other icons.
    GUI_IconBase* gdp = UIHarness::IconOf("GDP");
    Ui.MoveMouse(int(gdp->CentreX()), int(gdp->CentreY()));
    Ui.StepFrames(51 + 60, UIHarness::Frames::Drawn);
    Ui.SaveShot("icon_hovered");
    // The panel's frame faded wherever the icon's lines, its linked icons and their names leave
    // it to be seen, which is at most of its points.
    ExpectFadedOut(Ui, gdp, frame);
    EXPECT_GE(std::count_if(frame.begin(), frame.end(), [&](POINT p) { return !UnderHighlight(gdp, p); }), 9);
    EXPECT_TRUE(Near(Ui.PixelAt(otherSpot.x, otherSpot.y), SCREEN_BACKGROUND, 4));

    // A strip highlights after six still frames and stays lit, framed, as the rest fade.
    Ui.MoveMouse(int(hovered->CentreX()), int(hovered->CentreY()));
    Ui.StepFrames(2);
    EXPECT_FALSE(hovered->BHighlight);
    Ui.StepFrames(5);
    EXPECT_TRUE(hovered->BHighlight);
    Ui.StepFrames(60, UIHarness::Frames::Drawn);
    Ui.SaveShot("strip_hovered");
    EXPECT_EQ(GUI_GetIconManager().Fade, 0.0f);
    EXPECT_TRUE(Near(Ui.PixelAt(hoveredSpot.x, hoveredSpot.y), Colour{255, 255, 255}, 6));
    EXPECT_TRUE(Near(Ui.PixelAt(otherSpot.x, otherSpot.y), SCREEN_BACKGROUND, 4));
    // Its lit frame rings the strip inside its own grid cell, with rounded corners: the
    // neighbouring strips' places (faded out now) show the screen, not the frame.
    RECT cell = hovered->Rect;
    InflateRect(&cell, GUI_VoterTypeCluster::STRIP_INSET, GUI_VoterTypeCluster::STRIP_INSET);
    const int midX = int(hovered->CentreX()), midY = int(hovered->CentreY());
    const Colour lit{217, 130, 43};
    struct Probe
    {
        const char* Where;
        POINT Spot;
        bool Lit;
    };
    for (const Probe& probe : {Probe{"ring, left", {cell.left + 1, midY}, true},
                               Probe{"ring, right", {cell.right - 1, midY}, true},
                               Probe{"ring, top", {midX, cell.top + 1}, true},
                               Probe{"ring, bottom", {midX, cell.bottom - 1}, true},
                               Probe{"the cell's rounded corner", {cell.left, cell.top}, false}})
    {
        const Colour seen = Ui.PixelAt(probe.Spot.x, probe.Spot.y);
        EXPECT_EQ(Near(seen, lit, 8), probe.Lit)
            << probe.Where << " at " << probe.Spot.x << "," << probe.Spot.y << ": " << seen.R << "," << seen.G
            << "," << seen.B;
    }
    // Around the cell, where the neighbours' strips lie: never the frame, and the screen wherever
    // the strip's own lines (which run under it in any direction) leave it to be seen.
    std::vector<POINT> around;
    for (int k = 1; k <= 8; ++k)
    {
        const int x = cell.left + (cell.right - cell.left) * k / 9;
        around.push_back({x, cell.top - 3});
        around.push_back({x, cell.bottom + 2});
    }
    for (int k = 1; k <= 4; ++k)
    {
        const int y = cell.top + (cell.bottom - cell.top) * k / 5;
        around.push_back({cell.left - 3, y});
        around.push_back({cell.right + 2, y});
    }
    int screen = 0;
    for (const POINT& p : around)
    {
        const Colour seen = Ui.PixelAt(p.x, p.y);
        EXPECT_FALSE(Near(seen, lit, 24)) << p.x << "," << p.y;
        screen += Near(seen, SCREEN_BACKGROUND, 4) ? 1 : 0;
    }
    EXPECT_GE(screen, int(around.size()) / 2);
}
