// Every policy of the game's own content opens its window on the smallest screen the game
// supports and on a common one, with nothing drawn past the window's edge: the bands of screen
// around the window (beyond its panels' shadows) show the backdrop alone, and the texts of its
// panels stand whole at full size.

#include "APP_Options.h"
#include "GUI_GameBackground.h"
#include "GUI_PolicyDetails.h"
#include "MainScreenSupport.h"
#include "PolicyWindowSupport.h"
#include "SIM_PolicyManager.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <string>

using namespace uitest;

namespace
{
// A full-screen window of the backdrop alone: what the bands around the policy window show.
class BackdropWindow : public GUI_WindowBase
{
  public:
    BackdropWindow()
    {
        BFullscreen = true;
        AddToGUI();
    }
    void Draw() override { GUI_GetGameBackground().Draw(); }
};

// Panels whose texts are drawn whole at the body font's size (24 px) on every screen.
constexpr const char* FULL_SIZE_PANELS[] = {"GUI_PolicyDelay ",    "GUI_Implementation ", "GUI_PolicyPopularity ",
                                            "GUI_PolicyMinister ", "GUI_PolicyFinances ", "GUI_PolicyPower "};
constexpr float FULL_SIZE_PX = 24;

// The panels' shadows fall to the right and below: they reach this far past the window.
constexpr int SHADOW_ROOM = 16, SHADOW_ROOM_ABOVE = 4;

// The screen's bands outside the window and its shadows.
std::vector<RECT> BandsAround(const RECT& window, int width, int height)
{
    std::vector<RECT> bands = {
        {0, 0, width, window.top - SHADOW_ROOM_ABOVE},
        {0, window.bottom + SHADOW_ROOM, width, height},
        {0, 0, window.left - SHADOW_ROOM_ABOVE, height},
        {window.right + SHADOW_ROOM, 0, width, height},
    };
    bands.erase(std::remove_if(bands.begin(), bands.end(),
                               [](const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }),
                bands.end());
    return bands;
}

void EveryPolicyKeepsInsideItsWindow(int width, int height)
{
    UIHarness ui(width, height);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    APP_GetOptions().Set("OPTIONS_TRANSITIONS", 0);
    ui.MoveMouse(1, 1);
    ui.RecordLayout();
    BackdropWindow* backdrop = nullptr;
    {
        RenderLocked lock;
        backdrop = new BackdropWindow;
    }
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    const std::vector<uint8_t> reference = ui.Frame();
    {
        RenderLocked lock;
        delete backdrop;
    }
    const auto& policies = SIM_GetPolicyManager().Policies;
    ASSERT_GT(policies.size(), 50u);
    size_t bandPixels = 0;
    std::set<std::string> panelsSeen;
    for (SIM_Policy* policy : policies)
    {
        GUI_PolicyDetails* window = OpenPolicyWindow(ui, policy, false, UIHarness::Frames::Drawn);
        ASSERT_NE(window, nullptr) << policy->Name;
        ui.CheckLayout(policy->Name);
        // The panels of the upper band, the minister's and the money's: every text whole and at
        // its font's full size.
        for (const UIHarness::DrawnText& drawn : ui.LastStrings())
        {
            const std::string owner = drawn.Owner();
            const auto panel = std::find_if(std::begin(FULL_SIZE_PANELS), std::end(FULL_SIZE_PANELS),
                                            [&](const char* name) { return owner.rfind(name, 0) == 0; });
            if (panel == std::end(FULL_SIZE_PANELS))
                continue;
            panelsSeen.insert(*panel);
            EXPECT_TRUE(drawn.Asked.empty()) << policy->Name << ": \"" << drawn.Text << "\" cut from \""
                                             << drawn.Asked << "\" in " << owner;
            EXPECT_GE(drawn.Pixels, FULL_SIZE_PX) << policy->Name << ": \"" << drawn.Text << "\" drawn smaller in "
                                                  << owner;
        }
        const std::vector<uint8_t>& frame = ui.Frame();
        int differing = 0;
        bandPixels = 0;
        for (const RECT& band : BandsAround(window->WindowRect, width, height))
            for (int y = band.top; y < band.bottom; ++y)
            {
                const size_t start = (size_t(y) * size_t(width) + size_t(band.left)) * 3;
                const size_t length = size_t(band.right - band.left) * 3;
                bandPixels += size_t(band.right - band.left);
                // Most rows are the backdrop's exactly: only a row that differs is looked at
                // channel by channel, against the tolerance.
                if (std::memcmp(frame.data() + start, reference.data() + start, length) == 0)
                    continue;
                for (size_t i = start; i < start + length; ++i)
                    differing += std::abs(int(frame[i]) - int(reference[i])) > 6 ? 1 : 0;
            }
        EXPECT_EQ(differing, 0) << policy->Name << " draws past its window";
        if (differing)
            ui.SaveShot("past_the_edge_" + policy->Name);
        // The screen after the last is looked at.
        DiscardPolicyWindow(ui, policy == policies.back() ? UIHarness::Frames::Drawn
                                                          : UIHarness::Frames::NotDrawn);
    }
    EXPECT_GT(bandPixels, 8000u) << "the bands are checked";
    EXPECT_EQ(panelsSeen.size(), std::size(FULL_SIZE_PANELS)) << "every panel's texts are checked";
    ui.SaveShot("last_closed");
}
} // namespace

TEST(PolicyWindowContent, EveryPolicyOpensInsideItsWindowAt1024x768)
{
    EveryPolicyKeepsInsideItsWindow(1024, 768);
}

TEST(PolicyWindowContent, EveryPolicyOpensInsideItsWindowAt1280x800)
{
    EveryPolicyKeepsInsideItsWindow(1280, 800);
}

TEST(PolicyWindowContent, EveryPolicyOpensInsideItsWindowAt1920x1080)
{
    EveryPolicyKeepsInsideItsWindow(1920, 1080);
}
