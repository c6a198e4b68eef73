// The resolution picker over a made-up list of display modes: small modes and repeats left
// out, Apply enabled exactly while the choice differs from the display, every pick and the
// full-screen box written to "prefs.ini" at once, and Apply asking for the silent restart.
#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_CheckButton.h"
#include "GUI_ResolutionPicker.h"
#include "GUI_ResolutionStrip.h"
#include "GUI_ScrollingWindow.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"
#include "app_sdlmain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace uitest;

namespace
{
std::vector<std::string> Names(const std::vector<GEngine::VideoMode>& modes)
{
    std::vector<std::string> names;
    for (const GEngine::VideoMode& mode : modes)
        names.push_back(mode.Name);
    return names;
}

GUI_ResolutionStrip* StripOf(GUI_ResolutionPicker& picker, int width, int height, unsigned display)
{
    for (GUI_ResolutionStrip* strip : picker.Strips)
        if (strip->Mode.Width == width && strip->Mode.Height == height && strip->Mode.Display == display)
            return strip;
    return nullptr;
}

// A picker in the given box, built and registered with the window manager.
GUI_ResolutionPicker* OpenPicker(float left, float top, float right, float bottom)
{
    RenderLocked lock;
    auto* picker = new GUI_ResolutionPicker;
    picker->SetPosition(left, top, right, bottom);
    picker->Initialise();
    picker->AddToGUI();
    return picker;
}
} // namespace

TEST(ResolutionPicker, ModesChoicePrefsAndRestart)
{
    UIHarness ui(1280, 800);
    ui.WritePrefs(1280, 800, 0, true);
    ui.WriteHomeFile("config.txt", "[config]\nRESTART_MODE = 2.00\n");
    ASSERT_TRUE(ui.Start({"-silent"}));
    ui.StepFrames(2);
    GEngine* engine = GEngine::GetEngine();
    ASSERT_EQ(engine->CurrentMode.Width, 1280);
    ASSERT_EQ(engine->CurrentMode.Height, 800);
    // The engine keeps the list it built; the test's list stands in for the displays'.
    engine->GetDisplayModes() = {{1920, 1080, 0, "Full Desktop"}, {800, 600, 0},   {1280, 800, 0},
                                 {1024, 768, 0},                   {1280, 800, 0, "again"}, {1024, 700, 0},
                                 {1000, 768, 0},                   {1280, 800, 1}, {1600, 900, 0}};

    GUI_ResolutionPicker* picker = OpenPicker(340, 100, 940, 700);
    EXPECT_EQ(Names(picker->Modes),
              (std::vector<std::string>{"Full Desktop", "1280 x 800", "1024 x 768", "1280 x 800", "1600 x 900"}));
    EXPECT_EQ(picker->Modes[3].Display, 1u);
    EXPECT_EQ(picker->CurrentMode.Width, 1280);
    EXPECT_EQ(picker->CurrentMode.Height, 800);
    EXPECT_TRUE(picker->BCurrentWindowed);
    EXPECT_FALSE(picker->PApplyButton->BEnabled);
    EXPECT_FALSE(picker->PFullscreenBox->BChecked);
    ui.MoveMouse(5, 5);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ASSERT_EQ(picker->Strips.size(), 5u) << "every mode fits";
    EXPECT_EQ(picker->PScrollBar->GetMaxScrollPos(), 0);
    ui.SaveShot("resolution_picker");

    const std::string prefs = ui.Home() + "/prefs.ini";
    // Another mode: Apply enabled, the choice written.
    ClickCentre(ui, StripOf(*picker, 1600, 900, 0)->Rect);
    EXPECT_TRUE(picker->PApplyButton->BEnabled);
    EXPECT_EQ(testsupport::ReadFile(prefs), "[prefs]\nwidth = 1600\nheight = 900\ndisplay = 0\nwindowed = 1\n");
    // The same size on the second display differs too.
    ClickCentre(ui, StripOf(*picker, 1280, 800, 1)->Rect);
    EXPECT_TRUE(picker->PApplyButton->BEnabled);
    EXPECT_EQ(testsupport::ReadFile(prefs), "[prefs]\nwidth = 1280\nheight = 800\ndisplay = 1\nwindowed = 1\n");
    // The current mode again: Apply disabled, still written.
    ClickCentre(ui, StripOf(*picker, 1280, 800, 0)->Rect);
    EXPECT_FALSE(picker->PApplyButton->BEnabled);
    EXPECT_EQ(testsupport::ReadFile(prefs), "[prefs]\nwidth = 1280\nheight = 800\ndisplay = 0\nwindowed = 1\n");
    // The full-screen box alone makes a difference, and is written.
    ui.Click(picker->PFullscreenBox->Rect.left + GUI_CheckButton::BOX_X,
             picker->PFullscreenBox->Rect.top + GUI_CheckButton::BOX_Y);
    EXPECT_TRUE(picker->PFullscreenBox->BChecked);
    EXPECT_FALSE(picker->BDesiredWindowed);
    EXPECT_TRUE(picker->PApplyButton->BEnabled);
    EXPECT_EQ(testsupport::ReadFile(prefs), "[prefs]\nwidth = 1280\nheight = 800\ndisplay = 0\nwindowed = 0\n");

    // Apply asks for the silent restart: the program ends, to start again with "-silent".
    ClickCentre(ui, picker->PApplyButton->Rect);
    EXPECT_TRUE(BSilentRestart);
    EXPECT_FALSE(BActive);
    // The test's program must not start itself again.
    BSilentRestart = false;
    RenderLocked lock;
    delete picker;
}

// A display offering only small modes leaves the list empty.
TEST(ResolutionPicker, OnlySmallModesGiveAnEmptyList)
{
    UIHarness ui(1024, 768);
    ui.WriteHomeFile("config.txt", "[config]\nRESTART_MODE = 2.00\n");
    ASSERT_TRUE(ui.Start({"-silent"}));
    GEngine::GetEngine()->GetDisplayModes() = {{800, 600, 0}, {1023, 768, 0}, {1024, 767, 0}};
    GUI_ResolutionPicker* picker = OpenPicker(200, 100, 800, 700);
    ui.StepFrames(2);
    EXPECT_TRUE(picker->Modes.empty());
    EXPECT_TRUE(picker->Strips.empty());
    EXPECT_EQ(picker->PScrollBar->GetMaxScrollPos(), 0);
    RenderLocked lock;
    delete picker;
}
