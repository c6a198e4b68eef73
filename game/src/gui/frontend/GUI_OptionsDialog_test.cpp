// The options screen: its size and boxes with and without the campaign content, what each box
// shows for a stored value and stores after a click, the full-screen switch and the files
// written when the screen is left; and the slider's arithmetic: the wheel's step, drags past
// the ends, the release, the callback, the range and an unnamed slider.
#include "APP_Game.h"
#include "APP_Input.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "CampaignTestSupport.h"
#include "FrontEndSupport.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_CheckButton.h"
#include "GUI_IconButton.h"
#include "GUI_OptionsDialog.h"
#include "GUI_OptionsSlider.h"
#include "GUI_Transition.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
// Starts straight into the main menu, with no transition running.
GUI_OptionsDialog& OpenOptions(UIHarness& ui)
{
    ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 120);
    GetGame().SetGameMode(APP_Game::MODE_OPTIONS);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_NE(GUI_OptionsDialog::PTheWindow, nullptr);
    return *GUI_OptionsDialog::PTheWindow;
}

void LeaveOptions(UIHarness& ui)
{
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    ui.StepFrames(1);
}

// The semibold font's own size, at which every box's label is drawn.
constexpr float LABEL_PIXELS = 24;

// A click on the square of the check box.
int Callbacks = 0;
void Count(unsigned long)
{
    ++Callbacks;
}
} // namespace

TEST(OptionsDialog, SizeAndBoxesFollowTheCampaignContent)
{
    UIHarness ui(1280, 800);
    ui.RecordLayout();
    StartInMenu(ui);
    for (bool campaign : {false, true})
    {
        testsupport::SetCampaign(campaign);
        GUI_OptionsDialog& dialog = OpenOptions(ui);
        const RECT r = dialog.Rect;
        EXPECT_EQ(r.right - r.left, 820);
        EXPECT_EQ(r.bottom - r.top, campaign ? 594 : 554);
        // Centred on the screen.
        EXPECT_EQ(r.left + r.right, 1280);
        EXPECT_NEAR(r.top + r.bottom, 800, 1);
        int boxes = 0;
        for (GUI_CheckButton* box : dialog.CheckBoxes)
            boxes += box != nullptr;
        EXPECT_EQ(boxes, campaign ? 10 : 9);
        // Two columns of boxes under the sliders.
        const GUI_CheckButton& fifth = *dialog.CheckBoxes[5];
        EXPECT_EQ(fifth.Rect.left, r.left + 420);
        EXPECT_EQ(fifth.Rect.top, r.top + 320 + 2 * 40);
        const RECT reset = dialog.PResetButton->Rect;
        EXPECT_EQ(reset.left, r.left + 460);
        EXPECT_EQ(reset.bottom, r.bottom - 20);
        if (!campaign)
        {
            // The reset button takes the empty place of the tenth box.
            const RECT tenth{r.left + 420, r.top + 320 + 4 * 40, r.left + 800, r.top + 320 + 5 * 40};
            RECT overlap;
            EXPECT_TRUE(IntersectRect(&overlap, &tenth, &reset));
        }
        ui.SaveShot(campaign ? "options_campaign" : "options_plain");
        // Every label keeps inside its panel: nothing dark just right of it.
        for (const GUI_CheckButton* box : dialog.CheckBoxes)
        {
            if (!box)
                continue;
            const RECT label = box->LabelRect;
            int ink = 0;
            for (int y = label.top; y < label.bottom; ++y)
                for (int x = label.right + 1; x < label.right + 8; ++x)
                {
                    const Colour c = ui.PixelAt(x, y);
                    ink += c.R + c.G + c.B < 3 * 140;
                }
            EXPECT_EQ(ink, 0) << box->Label << " runs past its panel";
            // Whole, at the font's own size: none is drawn smaller to fit.
            const auto drawn = std::find_if(ui.LastStrings().begin(), ui.LastStrings().end(),
                                            [&](const UIHarness::DrawnText& d) { return d.Text == box->Label; });
            ASSERT_NE(drawn, ui.LastStrings().end()) << box->Label;
            EXPECT_GE(drawn->Pixels, LABEL_PIXELS) << box->Label;
        }
        LeaveOptions(ui);
    }
}

TEST(OptionsDialog, EachBoxShowsItsStoredValueAndAClickStoresTheOther)
{
    struct Case
    {
        const char* What;
        bool Stored; // false: the option is missing
        float Value;
        bool Shown;
        float After;
    };
    const Case cases[] = {
        {"on", true, 1, true, 0},
        {"off", true, 0, false, 1},
        {"-1", true, -1, true, 1},
        {"missing", false, 0, false, 1},
    };
    UIHarness ui(1280, 800);
    StartInMenu(ui);
    APP_Options& options = APP_GetOptions();
    for (const Case& c : cases)
    {
        std::string name = "OPTIONS_HONEYMOON";
        if (c.Stored)
            options.Set(name, c.Value);
        GUI_OptionsDialog& dialog = OpenOptions(ui);
        if (!c.Stored)
        {
            // No option of the game is ever missing (each has a default): a name of none stands in.
            name = "NO_SUCH_OPTION";
            ASSERT_FALSE(options.Has(name));
            dialog.OptionNames[1] = name;
            dialog.UpdateCheckBoxes();
        }
        GUI_CheckButton& box = *dialog.CheckBoxes[1];
        EXPECT_EQ(box.BChecked, c.Shown) << c.What;
        ClickBox(ui, box);
        EXPECT_EQ(options.Get(name), c.After) << c.What;
        EXPECT_EQ(box.BChecked, c.After != 0) << c.What;
        LeaveOptions(ui);
    }
}

TEST(OptionsDialog, FullScreenSwitchesAtOnceAndReachesThePreferencesOnLeaving)
{
    UIHarness ui(1280, 800);
    ui.WritePrefs(1024, 768, 0, true);
    StartInMenu(ui);
    GEngine* engine = GEngine::GetEngine();
    ASSERT_TRUE(engine->BWindowed);
    // The size the program started with, whatever the display does after the switch.
    const std::string startSize = "[prefs]\nwidth = " + std::to_string(engine->RequestedMode.Width) +
                                  "\nheight = " + std::to_string(engine->RequestedMode.Height) + "\ndisplay = 0\n";
    const std::string prefs = ui.Home() + "/prefs.ini";
    const std::string prefsBefore = testsupport::ReadFile(prefs);
    GUI_OptionsDialog& dialog = OpenOptions(ui);
    GUI_CheckButton& box = *dialog.CheckBoxes[GUI_OptionsDialog::FULLSCREEN_BOX];
    EXPECT_FALSE(box.BChecked);

    ClickBox(ui, box);
    EXPECT_FALSE(engine->BWindowed);
    EXPECT_TRUE(box.BChecked);
    EXPECT_TRUE(ui.LogHas("Engine: Starting to toggle fullscreen: fullscreen"));
    EXPECT_FALSE(APP_GetOptions().Has("OPTIONS_FULLSCREEN"));
    EXPECT_EQ(testsupport::ReadFile(prefs), prefsBefore);

    // The close button: the main menu, and the start-up size with the new flag.
    ui.Click((dialog.PCloseButton->Rect.left + dialog.PCloseButton->Rect.right) / 2,
             (dialog.PCloseButton->Rect.top + dialog.PCloseButton->Rect.bottom) / 2);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_TRUE(GUI_GetTransition().BInTransition);
    EXPECT_EQ(GUI_OptionsDialog::PTheWindow, nullptr);
    EXPECT_EQ(testsupport::ReadFile(prefs), startSize + "windowed = 0\n");

    // And back again.
    GUI_OptionsDialog& again = OpenOptions(ui);
    EXPECT_TRUE(again.CheckBoxes[GUI_OptionsDialog::FULLSCREEN_BOX]->BChecked);
    ClickBox(ui, *again.CheckBoxes[GUI_OptionsDialog::FULLSCREEN_BOX]);
    EXPECT_TRUE(engine->BWindowed);
    LeaveOptions(ui);
    EXPECT_EQ(testsupport::ReadFile(prefs), startSize + "windowed = 1\n");
    EXPECT_FALSE(APP_GetOptions().Has("OPTIONS_FULLSCREEN"));
}

TEST(OptionsDialog, LeavingWritesEveryOptionAndTheSlidersAreHeardAtOnce)
{
    UIHarness ui(1280, 800);
    StartInMenu(ui);
    GUI_OptionsDialog& dialog = OpenOptions(ui);
    GUI_OptionsSlider& music = *dialog.Sliders[GUI_OptionsDialog::SLIDER_MUSIC];
    EXPECT_EQ(music.Label, "Music");
    EXPECT_FLOAT_EQ(music.GetValue(), 1.0f);
    // One wheel step up over the slider lowers the music by 5%.
    ui.MoveMouse((music.Rect.left + music.Rect.right) / 2, (music.Rect.top + music.Rect.bottom) / 2);
    ui.Wheel(1, UIHarness::Frames::Drawn);
    EXPECT_FLOAT_EQ(music.GetValue(), 0.95f);
    EXPECT_FLOAT_EQ(APP_GetOptions().Get("OPTIONS_MUSIC"), 0.95f);
    ui.SaveShot("options");

    ui.PressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    const std::string config = testsupport::ReadFile(ui.Home() + "/config.txt");
    std::string expected = "[config]\n";
    for (const APP_Options::SIM_GVAR& option : APP_GetOptions().GetVariables())
    {
        char line[256];
        snprintf(line, sizeof line, "%s = %.2f\n", option.Name.c_str(), option.Value);
        expected += line;
    }
    EXPECT_EQ(config.substr(0, expected.size()), expected);
    EXPECT_NE(config.find("OPTIONS_MUSIC = 0.95\n"), std::string::npos);
}

TEST(OptionsDialog, ResettingTheTutorialDeletesItsRecord)
{
    UIHarness ui(1280, 800);
    ui.WriteHomeFile("tut_seen.ini", "[seen]\nWelcome\n");
    StartInMenu(ui);
    GUI_OptionsDialog& dialog = OpenOptions(ui);
    const RECT r = dialog.PResetButton->Rect;
    ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_FALSE(std::filesystem::exists(ui.Home() + "/tut_seen.ini"));
    // Again, with no record left: only a log line.
    ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_OPTIONS);
}

namespace
{
constexpr RECT SLIDER{100, 100, 500, 170};
// The knob's run on that slider: from the track's left end plus half the knob to its right end
// less half the knob.
constexpr float KNOB_FIRST = 110 + GUI_OptionsSlider::HALF_KNOB, KNOB_LAST = 490 - GUI_OptionsSlider::HALF_KNOB;

GUI_OptionsSlider* MakeSlider(float value, const std::string& name)
{
    return AddUnderLock<GUI_OptionsSlider>(SLIDER, value, name, Count);
}

// The program on a bare widget screen, for a slider at a time.
class OptionsSlider : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(Ui.Start()); }

    WidgetScreen Screen;
    UIHarness Ui{640, 480};
};
} // namespace

TEST_F(OptionsSlider, TheWheelStepsByTheLargerOfAShareOfTheRangeAndOfTheValue)
{
    struct Case
    {
        const char* What;
        float From;
        int Turn; // 1 up, -1 down
        float To;
    };
    const Case cases[] = {
        {"down from 0", 0, -1, 0.0005f},  {"down from 0.5", 0.5f, -1, 0.525f},
        {"up from 0.5", 0.5f, 1, 0.475f}, {"up from 0", 0, 1, 0},
        {"down from 1", 1, -1, 1},        {"down from 0.99", 0.99f, -1, 1},
    };
    GUI_OptionsSlider* slider = MakeSlider(0, "OPTIONS_SFX");
    for (const Case& c : cases)
    {
        slider->SetValue(c.From);
        Callbacks = 0;
        PointAt(300, 130);
        c.Turn > 0 ? slider->MouseWheelUp() : slider->MouseWheelDown();
        EXPECT_FLOAT_EQ(slider->GetValue(), c.To) << c.What;
        EXPECT_EQ(Callbacks, c.To != c.From ? 1 : 0) << c.What;
    }
    // Not over the slider: nothing.
    slider->SetValue(0.5f);
    PointAt(50, 50);
    slider->MouseWheelDown();
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
    // A wheel turn through the frame reaches it too.
    Ui.MoveMouse(300, 130);
    Ui.Wheel(-1);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.525f);
    DeleteUnderLock(slider);
}

TEST_F(OptionsSlider, DragsPinAtTheEndsAndTheReleaseCountsOnceMore)
{
    GUI_OptionsSlider* slider = MakeSlider(0.5f, "OPTIONS_SFX");
    Ui.StepFrames(1);
    // Drawn at 0.5: the knob in the middle of its run.
    const float centreX = slider->Knob.GetCenterX(), centreY = slider->Knob.GetCenterY();
    EXPECT_FLOAT_EQ(centreX, (KNOB_FIRST + KNOB_LAST) / 2);
    // The knob keeps below its label's line and inside the slider.
    EXPECT_GE(centreY - GUI_OptionsSlider::KNOB_HEIGHT / 2, float(slider->Rect.top + GUI_OptionsSlider::LABEL_LINE));
    EXPECT_LE(centreY + GUI_OptionsSlider::KNOB_HEIGHT / 2, float(slider->Rect.bottom));
    EXPECT_FALSE(slider->CheckClick(centreX + 40, centreY)); // beside the knob
    // Grabbed 5 pixels right of its centre.
    ASSERT_TRUE(slider->CheckClick(centreX + 5, centreY));
    EXPECT_FALSE(slider->CheckClick(centreX + 5, centreY)); // already dragging

    // Each frame the drawing reads the pointer and the button as the frame left them.
    float mouseX = 0;
    bool held = true;
    Screen.OnDraw = [&]
    {
        GetInput().MouseX = mouseX;
        GetInput().BLeftDown = held;
    };
    struct Step
    {
        const char* What;
        float MouseX;
        bool Held;
        float Value;
        bool Dragging;
        int Callbacks;
    };
    const Step steps[] = {
        {"far past the right end", 900, true, 1, true, 1},
        {"still past it", 700, true, 1, true, 0},
        {"far past the left end", -300, true, 0, true, 1},
        {"released over the middle", (KNOB_FIRST + KNOB_LAST) / 2 + 5, false, 0.5f, false, 1},
        {"moved after the release", 900, false, 0.5f, false, 0},
    };
    for (const Step& s : steps)
    {
        mouseX = s.MouseX;
        held = s.Held;
        Callbacks = 0;
        Ui.StepFrames(1);
        EXPECT_NEAR(slider->GetValue(), s.Value, 1e-5) << s.What;
        EXPECT_EQ(slider->BDragging, s.Dragging) << s.What;
        EXPECT_EQ(Callbacks, s.Callbacks) << s.What;
    }
    Screen.OnDraw = nullptr;
    DeleteUnderLock(slider);
}

TEST_F(OptionsSlider, SetValueAndTheRangeChangeNothingElse)
{
    GUI_OptionsSlider* slider = MakeSlider(0.5f, "OPTIONS_SFX");
    Callbacks = 0;
    slider->SetValue(2.0f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 2.0f);
    EXPECT_EQ(Callbacks, 0);
    Ui.StepFrames(1);
    EXPECT_FLOAT_EQ(slider->GetValue(), 2.0f);

    Ui.ExpectReport("MaxValue >= MinValue");
    slider->SetMinMax(1, 0);
    EXPECT_FLOAT_EQ(slider->MinValue, 0);
    EXPECT_FLOAT_EQ(slider->MaxValue, 1);
    slider->SetMinMax(0, 10);
    slider->SetValue(5);
    Ui.StepFrames(1);
    EXPECT_FLOAT_EQ(slider->Knob.GetCenterX(), (KNOB_FIRST + KNOB_LAST) / 2);
    DeleteUnderLock(slider);
}

TEST_F(OptionsSlider, AnUnnamedSliderHasNoLabelPanelOrTooltip)
{
    GUI_OptionsSlider* named = MakeSlider(0.5f, "OPTIONS_SFX");
    EXPECT_EQ(named->Label, "Sound effects");
    ASSERT_NE(named->PTooltip, nullptr);
    DeleteUnderLock(named);
    GUI_OptionsSlider* unnamed = MakeSlider(0.5f, "");
    EXPECT_EQ(unnamed->Label, "");
    EXPECT_EQ(unnamed->PTooltip, nullptr);
    Ui.MoveMouse(20, 20);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    // The backdrop shows through where the panel would be; the track is drawn.
    const Colour backdrop{0x40, 0x60, 0x80};
    Ui.CheckProbes(
        {{SLIDER.left + 20, SLIDER.top + 10, backdrop},
         {250,
          SLIDER.bottom -
              (GUI_OptionsSlider::TRACK_TOP_ABOVE_BOTTOM + GUI_OptionsSlider::TRACK_BOTTOM_ABOVE_BOTTOM) / 2,
          {0x20, 0x20, 0x20}}});
    Ui.SaveShot("unnamed_slider");
    DeleteUnderLock(unnamed);
}
