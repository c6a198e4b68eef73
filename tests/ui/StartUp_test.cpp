// The game object's start-up: the window size from the desktop and the display's usable
// area, the first-start guard, "-silent", the display index, the random seed and a broken
// install.
#include "APP_Options.h"
#include "APP_WindowShell.h"
#include "GRandom.h"
#include "GUI_MainMenu.h"
#include "GUI_SplashScreen.h"
#include "RecordingMode.h"
#include "TestSupport.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <filesystem>

using namespace uitest;

namespace
{
TEST(StartUp, TheWindowSizeFollowsTheShapeAndWidthOfTheDesktop)
{
    struct
    {
        int DesktopWidth, DesktopHeight, Width, Height;
    } cases[] = {
        {1920, 1080, 1440, 900}, {1366, 768, 1280, 800}, {1280, 1024, 1024, 768},
        {1600, 1200, 1280, 960}, {1440, 900, 1280, 800}, {1441, 900, 1440, 900},
    };
    for (const auto& c : cases)
    {
        int width = 0, height = 0;
        APP_Game::ChooseWindowSize(c.DesktopWidth, c.DesktopHeight, width, height);
        EXPECT_EQ(width, c.Width) << c.DesktopWidth << " x " << c.DesktopHeight;
        EXPECT_EQ(height, c.Height) << c.DesktopWidth << " x " << c.DesktopHeight;
    }
}

struct ScreenCase
{
    int Width, Height;
};

void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << c.Width << " x " << c.Height;
}

class WindowedStart : public ::testing::TestWithParam<ScreenCase>
{
};

TEST_P(WindowedStart, TheWindowFitsTheScreen)
{
    UIHarness ui(GetParam().Width, GetParam().Height);
    ui.WritePrefs(800, 600, 0, true);
    ASSERT_TRUE(ui.Start());
    ui.StepFrames(1);
    int width = 0, height = 0;
    SDL_GetWindowSize(GEngine::GetEngine()->GetWindow(), &width, &height);
    EXPECT_TRUE(GEngine::GetEngine()->BWindowed);
    EXPECT_LE(width, GetParam().Width);
    EXPECT_LE(height, GetParam().Height);
    EXPECT_GE(width, 1024 * GetParam().Width / 1366); // not shrunk further than the screen asks
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowedStart,
                         ::testing::Values(ScreenCase{1366, 768}, ScreenCase{1280, 720}, ScreenCase{1024, 600}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info)
                         { return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height); });

TEST(StartUp, AFirstStartFillsTheScreen)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    EXPECT_FALSE(GEngine::GetEngine()->BWindowed);
    EXPECT_EQ(GEngine::GetEngine()->CurrentMode.Width, 1280);
    EXPECT_EQ(GEngine::GetEngine()->CurrentMode.Height, 800);
    EXPECT_EQ(ui.FrameWidth(), 1280);
    EXPECT_EQ(ui.FrameHeight(), 800);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_SPLASH);
    // The guard is made and removed again by a start that gets through.
    EXPECT_FALSE(std::filesystem::exists(ui.Home() + "/firstruncrash.txt"));
}

// What the X server shows at a point of its screen (not what the game drew into its buffer).
Colour OnScreen(Display* display, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return Colour{-1, -1, -1};
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return Colour{int((pixel >> 16) & 0xff), int((pixel >> 8) & 0xff), int(pixel & 0xff)};
}

TEST(StartUp, AFirstStartFillsALargerScreenWithNoWindowManager)
{
    // 1920 x 1080 asks for a 1440 x 900 window; with no window manager nothing enlarges it
    // unless the program does. The screen's own background is painted a colour the splash
    // never shows, so any of it left uncovered is seen.
    constexpr int W = 1920, H = 1080;
    constexpr Colour BARE{255, 0, 255};
    UIHarness ui(W, H);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XSetWindowBackground(display, DefaultRootWindow(display), 0xff00ff);
    XClearWindow(display, DefaultRootWindow(display));
    XSync(display, False);
    ASSERT_EQ(OnScreen(display, 5, 5).G, BARE.G);

    ASSERT_TRUE(ui.Start());
    EXPECT_FALSE(GEngine::GetEngine()->BWindowed);
    EXPECT_EQ(GEngine::GetEngine()->CurrentMode.Width, W);
    EXPECT_EQ(GEngine::GetEngine()->CurrentMode.Height, H);
    // Until the logo has faded in from black.
    ASSERT_TRUE(
        ui.RunUntil([] { return GUI_GetSplashScreen().Timer.TotalTime > GUI_SplashScreen::FADE_TIME; }, 90));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    XSync(display, False);

    // The splash's black reaches every corner of the screen, and its logo is centred: its
    // middle and the two left corners of its white card are where a centred logo has them
    // (the card fills the picture's width and all but its lowest 34 rows).
    const int logoLeft = int(W - GUI_SplashScreen::LOGO_WIDTH) / 2;
    const int logoTop = int(H - GUI_SplashScreen::LOGO_HEIGHT) / 2;
    constexpr int CARD_HEIGHT = 266;
    const struct
    {
        const char* What;
        int X, Y;
        Colour Expected;
    } probes[] = {
        {"top left", 2, 2, {0, 0, 0}},
        {"top right", W - 3, 2, {0, 0, 0}},
        {"bottom left", 2, H - 3, {0, 0, 0}},
        {"bottom right", W - 3, H - 3, {0, 0, 0}},
        {"the logo's top left", logoLeft + 18, logoTop + 16, {255, 255, 255}},
        {"the logo's bottom left", logoLeft + 18, logoTop + CARD_HEIGHT - 16, {255, 255, 255}},
    };
    for (const auto& p : probes)
    {
        const Colour c = OnScreen(display, p.X, p.Y);
        EXPECT_TRUE(std::abs(c.R - p.Expected.R) <= 8 && std::abs(c.G - p.Expected.G) <= 8 &&
                    std::abs(c.B - p.Expected.B) <= 8)
            << p.What << " at " << p.X << ", " << p.Y << " shows " << c.R << ", " << c.G << ", " << c.B;
    }
    const Colour middle = OnScreen(display, W / 2, H / 2);
    EXPECT_GT(middle.R + middle.G + middle.B, 0) << "the logo's middle is not on the screen's";
    EXPECT_FALSE(middle.R == BARE.R && middle.G == BARE.G && middle.B == BARE.B);
    XCloseDisplay(display);
    ui.SaveShot("splash");
}

TEST(StartUp, TheFirstStartGuardSwitchesToAWindowAndGoesOnceTheDeviceIsUp)
{
    UIHarness ui(1440, 900);
    ui.WritePrefs(1280, 800, 0, false);
    ui.WriteHomeFile("firstruncrash.txt", "");
    ui.ExpectReport("First run crash detected, switching to windowed mod automagically");
    ASSERT_TRUE(ui.Start());
    EXPECT_TRUE(GEngine::GetEngine()->BWindowed);
    EXPECT_EQ(testsupport::ReadFile(ui.Home() + "/prefs.ini"),
              "[prefs]\nwidth = 1280\nheight = 800\ndisplay = 0\nwindowed = 1\n");
    EXPECT_FALSE(std::filesystem::exists(ui.Home() + "/firstruncrash.txt"));
}

TEST(StartUp, AStoredDisplayBeyondTheLastOneBecomesTheFirst)
{
    UIHarness ui(1280, 800);
    ui.WritePrefs(1024, 768, SDL_GetNumVideoDisplays() > 0 ? 1 : 1, true); // one display under Xvfb
    ASSERT_TRUE(ui.Start());
    EXPECT_EQ(GEngine::GetEngine()->CurrentMode.Display, 0u);
    EXPECT_TRUE(ui.LogHas("Loaded Config: 1024x768@1 [windowed]"));
}

struct SilentCase
{
    const char* Name;
    const char* RestartMode; // null: no such option
    int Mode;
};

void PrintTo(const SilentCase& c, std::ostream* os)
{
    *os << c.Name;
}

class SilentStart : public ::testing::TestWithParam<SilentCase>
{
};

TEST_P(SilentStart, EndsOnTheRestartModesScreenOrTheMainMenu)
{
    std::vector<std::string> log;
    RecordingMenu menu(log, "menu");
    UIHarness ui(1280, 800);
    if (GetParam().RestartMode)
        ui.WriteHomeFile("config.txt", std::string("[config]\nRESTART_MODE = ") + GetParam().RestartMode + "\n");
    menu.OnActivate = [&] { log.push_back(menu.BInitialised ? "initialised" : "not initialised"); };
    APP_GetWindowShell().SetModeObject(APP_Game::MODE_MAINMENU, &menu);
    ASSERT_TRUE(ui.Start({"-silent"}));
    ui.StepFrames(1);
    EXPECT_EQ(GetGame().GameModeNumber, GetParam().Mode);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "menu resize locked");
    EXPECT_EQ(log[1], "menu activate locked");
    EXPECT_EQ(log[2], "initialised");
    if (!GetParam().RestartMode)
    {
        EXPECT_TRUE(ui.LogHas("Missing Global variable [RESTART_MODE]"));
    }
}

INSTANTIATE_TEST_SUITE_P(RestartModes, SilentStart,
                         ::testing::Values(SilentCase{"Options", "1", APP_Game::MODE_OPTIONS},
                                           SilentCase{"MainMenu", "2", APP_Game::MODE_MAINMENU},
                                           SilentCase{"Unknown", "7", APP_Game::MODE_MAINMENU},
                                           SilentCase{"Missing", nullptr, APP_Game::MODE_MAINMENU}),
                         [](const ::testing::TestParamInfo<SilentCase>& info) { return std::string(info.param.Name); });

TEST(StartUp, WithoutTheRandomStartTwoStartsDrawTheSameNumbers)
{
    auto draws = []
    {
        UIHarness ui(1024, 768);
        if (!ui.Start())
            return std::string("no start");
        std::string numbers;
        for (int i = 0; i < 5; ++i)
            numbers += std::to_string(GRandom::RandUnitFloat()) + " ";
        ui.Close();
        return numbers;
    };
    std::string first = RunInChild(draws);
    EXPECT_EQ(first, RunInChild(draws));
    EXPECT_EQ(first.find("no start"), std::string::npos);
}

// A data tree like the game's in which one font's width table is missing: the other
// entries are links to the real ones.
std::string BrokenDataTree(const std::string& root)
{
    namespace fs = std::filesystem;
    fs::path real = PALVANE_TEST_SOURCE_DIR "/data";
    fs::path data = fs::path(root) / "data";
    fs::create_directories(data / "fonts");
    for (const fs::directory_entry& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "fonts")
            fs::create_directory_symlink(entry.path(), data / entry.path().filename());
    for (const fs::directory_entry& entry : fs::directory_iterator(real / "fonts"))
        if (entry.path().filename() != "Open Sans Bold_24.dds.dat")
            fs::create_symlink(entry.path(), data / "fonts" / entry.path().filename());
    return data.string();
}

TEST(StartUp, AMissingFontWidthTableAsksForAReinstallAndTheStartFails)
{
    testsupport::TempFolder install;
    std::string data = BrokenDataTree(install.Path);
    UIHarness ui(1024, 768);
    setenv("PALVANE_DATA", data.c_str(), 1);
    ui.ExpectReport("Open Sans Bold_24");
    ui.ExpectReport("Font");
    EXPECT_FALSE(ui.Start());
    EXPECT_NE(ui.StartStatus(), 0);
    EXPECT_TRUE(ui.LogHas("Detected corrupted or missing files in install. Please reinstall Palvane to repair."));
}
} // namespace
