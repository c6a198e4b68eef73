// Screen modes, the global keys, the screenshot, the resize and the cursor, with recording
// test modes in the shell's mode table.
#include "APP_WindowShell.h"
#include "GUI_Cursor.h"
#include "RecordingMode.h"
#include "UIHarness.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

using namespace uitest;

namespace
{
// Three recording modes take the places of the splash, options and main menu screens and write
// what happens to them into one shared log. Each test starts its own harness, drives the game
// through mode switches, keys, a resize or draws, and then compares the log or the engine's state
// with what it expects. The log is cleared after the start wherever only later entries count.
class ModesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Installed before a test calls Start, because the start itself shows the splash and its
        // first entries must already reach the log.
        APP_GetWindowShell().SetModeObject(APP_Game::MODE_SPLASH, &Splash);
        APP_GetWindowShell().SetModeObject(APP_Game::MODE_OPTIONS, &Options);
        APP_GetWindowShell().SetModeObject(APP_Game::MODE_MAINMENU, &Menu);
    }

    // Declared before the modes that write into it, so it is constructed before them and destroyed
    // after them.
    std::vector<std::string> Log;
    RecordingMode Splash{Log, "splash"};
    RecordingMode Options{Log, "options"};
    RecordingMenu Menu{Log, "menu"};
};

TEST_F(ModesTest, SwitchingDeactivatesOutsideTheLockThenResizesAndActivatesUnderIt)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    EXPECT_EQ(Log, (std::vector<std::string>{"splash resize locked", "splash activate locked"}));

    Log.clear();
    GetGame().SetGameMode(APP_Game::MODE_SPLASH); // already current: nothing
    EXPECT_TRUE(Log.empty());

    // The number and the mode object part here: the splash stays current, which is why the next
    // switch still deactivates it.
    GetGame().SetGameMode(12); // no such mode: only the number changes
    EXPECT_EQ(GetGame().GameModeNumber, 12);
    EXPECT_EQ(GetGame().PCurrentMode, &Splash);
    EXPECT_TRUE(Log.empty());

    // The hook adds its entry after the menu's own activate entry, showing that the menu was
    // initialised by the time it was activated. The deactivate entry has no "locked", unlike the
    // two after it.
    Menu.OnActivate = [&] { Log.push_back(Menu.BInitialised ? "initialised" : "not initialised"); };
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    EXPECT_EQ(Log, (std::vector<std::string>{"splash deactivate", "menu resize locked",
                                             "menu activate locked", "initialised"}));
    EXPECT_EQ(GetGame().PCurrentMode, &Menu);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
}

TEST_F(ModesTest, AltReturnAndF8AreTheGamesAndOtherKeysReachTheMode)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    ui.StepFrames(1);
    bool windowed = GEngine::GetEngine()->BWindowed;
    Log.clear();
    ui.PressKey(SDL_SCANCODE_RETURN, KMOD_LALT);
    EXPECT_NE(GEngine::GetEngine()->BWindowed, windowed);
    // 40 is SDL's scancode for Return and 65, further down, the one for F8.
    EXPECT_EQ(Count(Log, "splash key 40"), 0);
    ui.PressKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(Count(Log, "splash key 40"), 1);
    ui.PressKey(SDL_SCANCODE_RETURN, KMOD_LALT); // back, for the screenshot at the screen's size
    ui.StepFrames(3);

    // The screenshot is taken in the key's frame, drawn into the window.
    ui.PressKey(SDL_SCANCODE_F8, UIHarness::Frames::Drawn);
    ui.StepFrames(1);
    EXPECT_EQ(Count(Log, "splash key 65"), 0);
    std::vector<std::string> shots;
    for (const auto& entry : std::filesystem::directory_iterator(GetGame().ScreenshotDirectory))
        shots.push_back(entry.path().string());
    // Exactly one file, which also makes shots[0] valid below.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(std::filesystem::path(shots[0]).filename().string().rfind("screenshot_", 0), 0u);
    int width = 0, height = 0, channels = 0;
    // The last argument forces three bytes a pixel whatever the file holds, so the lookup below
    // can step by 3: in a row 1024 wide, (50, 50) starts at byte (50 * 1024 + 50) * 3 = 153750.
    unsigned char* pixels = stbi_load(shots[0].c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << shots[0];
    EXPECT_EQ(width, ui.FrameWidth());
    EXPECT_EQ(height, ui.FrameHeight());
    auto at = [&](int x, int y) { return pixels + (size_t(y) * size_t(width) + size_t(x)) * 3; };
    const unsigned char* red = at(200, 150); // inside the red rectangle
    EXPECT_NEAR(red[0], 0xE0, 12);
    EXPECT_NEAR(red[1], 0, 12);
    EXPECT_NEAR(red[2], 0, 12);
    const unsigned char* back = at(50, 50);
    EXPECT_NEAR(back[0], 0x10, 12);
    EXPECT_NEAR(back[2], 0x40, 12);
    stbi_image_free(pixels);
}

TEST_F(ModesTest, AResizeRemakesTheScreenTargetsAndResizesTheMode)
{
    UIHarness ui(1600, 1200); // a 1280 x 960 window
    ui.WritePrefs(1024, 768, 0, true);
    ASSERT_TRUE(ui.Start());
    ui.StepFrames(1);
    ASSERT_EQ(GEngine::GetEngine()->CurrentMode.Width, 1280);
    Log.clear();
    SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), 1440, 900);
    // The new size is only seen once the engine has taken it up, so frames run until then, within
    // a limit.
    ASSERT_TRUE(ui.RunUntil([] { return GEngine::GetEngine()->CurrentMode.Width == 1440; }, 60,
                            UIHarness::Frames::Drawn));
    // The smallest powers of two that hold 1440 and 900.
    EXPECT_EQ(GetGame().RenderTargetWidth, 2048);
    EXPECT_EQ(GetGame().RenderTargetHeight, 1024);
    GEngine::ITexture* target = GEngine::GetEngine()->GetTexture("rt_transition");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width, 2048u);
    EXPECT_EQ(target->Height, 1024u);
    EXPECT_GE(Count(Log, "splash resize locked"), 1);
    EXPECT_TRUE(ui.LogHas("Window Size Changed: 1440, 900"));
}

TEST_F(ModesTest, TheLastCursorStyleOfAFrameWinsAndAFrameWithoutOneShowsTheArrow)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    Splash.OnDraw = []
    {
        GUI_GetCursor().SetCursorStyle(GUI_Cursor::CURSOR_HAND);
        GUI_GetCursor().SetCursorStyle(GUI_Cursor::CURSOR_WAIT);
    };
    ui.StepFrames(1);
    // Compares cursor handles, so SystemCursor has to hand back the very cursor that was set.
    EXPECT_EQ(SDL_GetCursor(), GUI_GetCursor().SystemCursor(GUI_Cursor::CURSOR_WAIT));
    // With the hook gone no style is asked for in the next frame, and the wait cursor must not
    // carry over.
    Splash.OnDraw = nullptr;
    ui.StepFrames(1);
    EXPECT_EQ(SDL_GetCursor(), GUI_GetCursor().SystemCursor(GUI_Cursor::CURSOR_ARROW));
}
} // namespace
