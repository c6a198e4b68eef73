// The splash screen: how long it stays, what ends it early, the update check it asks for when
// it ends (and only then), its fade from black and its text.
#include "APP_Game.h"
#include "GUI_MusicManager.h"
#include "GUI_SplashScreen.h"
#include "GUI_Transition.h"
#include "TestSupport.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace uitest;
using testsupport::Occurrences;

namespace
{
// StartupCheck says this once each time it is asked, since the tests set no update server.
constexpr const char* ASKED = "No update server set: no update check";

// The splash's own clock in milliseconds. It moves only when a frame is drawn, so the tests
// measure what the fade and the time limit really use.
double Shown()
{
    return GUI_GetSplashScreen().Timer.TotalTime;
}
} // namespace

TEST(Splash, EndsOnTheFirstFrameAfterFiveSecondsAndOnlyThenAsksForTheUpdateCheck)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    EXPECT_EQ(GUI_GetMusic().CurrentMode, GUI_MusicManager::MUSIC_THEME);
    // Until a drawn frame has measured more than five seconds the splash stays.
    while (Shown() <= GUI_SplashScreen::SHOW_TIME)
    {
        ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_SPLASH) << "at " << Shown() << " ms";
        ASSERT_LT(Shown(), 6000);
        ui.StepFrames(1);
    }
    // The loop ended on the frame whose drawing took the clock past the limit. ProcessInput had
    // not seen that time yet, so the splash is still the mode and nothing has been asked; the next
    // frame ends it.
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_SPLASH);
    EXPECT_EQ(Occurrences(ui.Log(), ASKED), 0u);
    ui.StepFrames(1);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_TRUE(GUI_GetTransition().BInTransition);
    // Sixty further drawn frames in the menu must not ask for the check a second time.
    ui.StepFrames(60, UIHarness::Frames::Drawn);
    EXPECT_EQ(Occurrences(ui.Log(), ASKED), 1u);
    ui.SaveShot("main_menu");

    // And the program quits from the menu.
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(ui.Running());
    EXPECT_EQ(ui.Close(), 0);
}

TEST(Splash, AClickOrEscapeEndsItAtOnce)
{
    // The first click lands on the logo, which covers 212 to 812 across and 234 to 534 down; the
    // second lands on the black below it. Both must count, as the splash does not look at the
    // position.
    const std::function<void(UIHarness&)> inputs[] = {
        [](UIHarness& ui) { ui.Click(300, 300); }, [](UIHarness& ui) { ui.Click(5, 700); },
        [](UIHarness& ui) { ui.PressKey(SDL_SCANCODE_ESCAPE); }};
    for (const auto& input : inputs)
    {
        // The splash is a single static object whose clock would carry over, so each input gets a
        // start of its own and reports its outcome as one string.
        std::string result = RunInChild(
            [&]
            {
                UIHarness ui(1024, 768);
                if (!ui.Start())
                    return std::string("no start");
                ui.StepFrames(3);
                input(ui);
                // Taken straight after the input, before more frames run, so that it shows the
                // input itself ended the splash.
                std::string seen = std::to_string(GetGame().GameModeNumber) + " " +
                                   std::to_string(Occurrences(ui.Log(), ASKED)) + " " +
                                   (Shown() < 1000 ? "early" : "late");
                ui.StepFrames(30);
                return seen + " " + std::to_string(Occurrences(ui.Log(), ASKED)) + " " +
                       (ui.Running() ? "running" : "stopped");
            });
        // In order: the main menu's mode number, one request for the check, a clock still under
        // 1000 ms, still one request after 30 more frames, and a program that goes on running.
        EXPECT_EQ(result, "3 1 early 1 running");
    }
}

TEST(Splash, AStartWithSilentMakesNoUpdateCheck)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start({"-silent"}));
    // Many frames rather than one, so that a request made late would be counted too.
    ui.StepFrames(400);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_EQ(Occurrences(ui.Log(), ASKED), 0u);
}

TEST(Splash, TheLogoAndTextFadeInFromBlack)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    GUI_SplashScreen& splash = GUI_GetSplashScreen();
    // The logo, 600 x 300, centred; its corners are white in the picture.
    EXPECT_FLOAT_EQ(splash.Logo.vertices[0].x, 212);
    // Half the screen less or plus half the logo: 512 - 300 = 212 and 384 - 150 = 234 for the
    // first corner, 812 and 534 for the opposite one.
    EXPECT_FLOAT_EQ(splash.Logo.vertices[0].y, 234);
    EXPECT_FLOAT_EQ(splash.Logo.vertices[3].x, 812);
    EXPECT_FLOAT_EQ(splash.Logo.vertices[3].y, 534);
    // Just inside the logo's top left corner, where the picture is white and the veil alone
    // decides the colour.
    const int logoX = 230, logoY = 250;
    // Repeats the veil's arithmetic from Draw and lays it over a grey level. At 500 ms the alpha
    // is 127, so white shows as 255 - 127 = 128.
    auto veiled = [&](double white)
    {
        const double t = Shown() / 1000;
        const int alpha = t <= 1 ? int((1 - t) * 255) : 0;
        const int expected = int(white * (255 - alpha) / 255.0 + 0.5);
        return Colour{expected, expected, expected};
    };

    ui.StepFrames(1, UIHarness::Frames::Drawn);
    // Under 20 ms the alpha is at least 249, which leaves white at 6 or less; that is why the
    // pixel must stay below 10.
    ASSERT_LT(Shown(), 20);
    ui.CheckProbes({{logoX, logoY, veiled(255), 6}, {5, 5, Colour{0, 0, 0}, 2}});
    EXPECT_LT(ui.PixelAt(logoX, logoY).R, 10);

    // Stops at the first drawn frame past 490 ms. The exact time depends on the frame step, so the
    // expected colour is worked out from the clock and not from a fixed half.
    ASSERT_TRUE(ui.RunUntil([] { return Shown() > 490; }, 60, UIHarness::Frames::Drawn));
    ASSERT_NEAR(Shown(), 500, 17);
    ui.CheckProbes({{logoX, logoY, veiled(255), 6}, {5, 5, Colour{0, 0, 0}, 2}});
    ui.SaveShot("half_faded");

    ui.StepFrames(40, UIHarness::Frames::Drawn);
    ASSERT_GT(Shown(), 1000);
    ui.CheckProbes({{logoX, logoY, Colour{255, 255, 255}, 6}, {5, 5, Colour{0, 0, 0}, 2}});
    // The text under the logo, centred, in its grey.
    const int textTop = 534 - GUI_SplashScreen::TEXT_ABOVE_LOGO_BOTTOM;
    // The extremes start at the opposite edges, so the first matching pixel replaces both.
    int grey = 0, left = 1024, right = 0;
    // Thirty rows from 534 - 20 = 514, the height at which Draw places the text.
    for (int y = textTop; y < textTop + 30; ++y)
        for (int x = 0; x < 1024; ++x)
        {
            Colour c = ui.PixelAt(x, y);
            // Only pixels within 6 of the text's full grey count, which leaves out the blended
            // edges of the letters.
            if (std::abs(c.R - 0x78) <= 6 && std::abs(c.G - 0x78) <= 6 && std::abs(c.B - 0x78) <= 6)
            {
                ++grey;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_GT(grey, 50);
    // The middle between the outermost grey pixels must be near the screen's middle, 1024 / 2 =
    // 512; the slack allows for uneven space at the ends of the letters.
    EXPECT_NEAR((left + right) / 2, 512, 12);
    ui.SaveShot("faded_in");
}
