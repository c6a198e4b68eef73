// The loading screen behind the worker jobs: how its messages are typed and scrolled while a
// job the test holds open runs, the end of the job, the clicks, the arming of each job, its
// "click to continue" band, and a real new game, load and save behind it.
#include "APP_Game.h"
#include "GClock.h"
#include "GInterfaceRandom.h"
#include "GRandom.h"
#include "GUI_Cursor.h"
#include "GUI_LoadingScreen.h"
#include "GUI_ScreenHooks.h"
#include "ModelTestSupport.h"
#include "SIM_Gameplay.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "SIM_Simulation.h"
#include "SIM_ThreadManager.h"
#include "SIM_WindowHooks.h"
#include "TestSupport.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace uitest;
using testsupport::Occurrences;

namespace
{
std::atomic<bool> Hold{false};
std::atomic<int> Completions{0}, Finishes{0}, Clicks{0};

int HeldJob(void*)
{
    while (Hold)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    GUI_GetLoadingScreen().MarkJobDone();
    return 0;
}

void OnCompletion()
{
    ++Completions;
}

void OnFinished(unsigned long)
{
    ++Finishes;
}

void OnClick(unsigned long)
{
    ++Clicks;
}

void StartWithoutAutosave(UIHarness& ui)
{
    ui.WriteHomeFile("config.txt", "[config]\nRESTART_MODE = 2.00\nOPTIONS_AUTOSAVE = 0.00\n");
    ASSERT_TRUE(ui.Start({"-silent"}));
    ui.StepFrames(1);
}

// Switches to the loading screen and runs a job that stays until Release, as the game's jobs
// arm the screen and start their worker.
void StartHeldJob(UIHarness& ui)
{
    ui.HoldJobs(true);
    Hold = true;
    Completions = Finishes = Clicks = 0;
    GetGame().SetGameMode(APP_Game::MODE_LOADINGSCREEN);
    GUI_LoadingScreen& screen = GUI_GetLoadingScreen();
    screen.Initialise(OnFinished, OnClick);
    screen.BThreadDone = false;
    ASSERT_TRUE(SIM_GetThreadManager().StartNewThread(HeldJob, "Held", OnCompletion));
}

// Lets a held job go when a test ends early, so that the window's close does not wait on it.
struct HeldJobLetGo
{
    ~HeldJobLetGo() { Hold = false; }
};

void Release(UIHarness& ui)
{
    Hold = false;
    ui.HoldJobs(false);
}

// Messages of one length each, so that the shuffle leaves the counts alone.
std::vector<std::string> TenMessages()
{
    std::vector<std::string> messages;
    for (int i = 0; i < 10; ++i)
        messages.push_back("Message number " + std::to_string(i) + " at work");
    return messages;
}

// The pixels of the message area, right of the gears.
std::vector<Colour> MessageArea(const UIHarness& ui, const GUI_LoadingScreen& screen)
{
    std::vector<Colour> area;
    const int left = int(screen.GearCentreX + GUI_LoadingScreen::TEXT_RIGHT_OF_GEARS);
    const int top = int(screen.GearCentreY - GUI_LoadingScreen::TEXT_ABOVE_GEARS);
    for (int y = top; y < top + 8 * 24; y += 2)
        for (int x = left; x < left + 400; x += 2)
            area.push_back(ui.PixelAt(x, y));
    return area;
}

bool Same(const std::vector<Colour>& a, const std::vector<Colour>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].R != b[i].R || a[i].G != b[i].G || a[i].B != b[i].B)
            return false;
    return true;
}
} // namespace

TEST(LoadingScreen, MessagesAreTypedOutAndScrolledWhileTheJobRuns)
{
    UIHarness ui(1280, 800);
    StartWithoutAutosave(ui);
    GUI_LoadingScreen& screen = GUI_GetLoadingScreen();
    screen.Messages = TenMessages();
    const int length = int(screen.Messages[0].size());
    const HeldJobLetGo letGo;
    StartHeldJob(ui);
    ASSERT_EQ(screen.TotalToReveal, length);
    std::vector<Colour> empty;

    // Each row: the time added to the clock before one frame (on top of the frame's own
    // 1000/60 ms after the first), and the counters seen after it. The arming's frame sees
    // no time pass.
    struct Step
    {
        double Extra;
        int Newest, Revealed;
    };
    const Step steps[] = {
        {0, 0, 0},                 // 0 ms since arming
        {0, 0, 0},                 // 16.7 ms: not yet 30
        {0, 0, 1},                 // 33.3 ms: the first character
        {0, 0, 1},                 // 16.7 ms since it
        {20, 0, 2},                // 53.3 ms since it: one character, the timer starts again
        {1000, 1, 3},              // a long frame: one more character only, and the second message
        {0, 1, 3},                 // the message clock starts again
        {500, 1, 4},  {500, 2, 5}, // past 1000 ms again
    };
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        GClock::Advance(steps[i].Extra);
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        EXPECT_EQ(screen.NewestMessage, steps[i].Newest) << "step " << i;
        EXPECT_EQ(screen.RevealedCount, steps[i].Revealed) << "step " << i;
        if (i == 0)
            empty = MessageArea(ui, screen); // nothing typed yet
    }
    EXPECT_EQ(screen.TotalToReveal, 3 * length);
    EXPECT_FALSE(screen.BReady);
    EXPECT_EQ(SDL_GetCursor(), GUI_GetCursor().SystemCursor(GUI_Cursor::CURSOR_WAIT));
    ui.SaveShot("typing");

    // One message a frame from here: the ninth scrolls the first out, and the total still
    // counts it, so the new line shows whole at once.
    // Bounded, so that a screen that stops taking messages fails here rather than hanging.
    for (int frame = 0; frame < 20 && screen.NewestMessage < 7; ++frame)
    {
        GClock::Advance(1000);
        ui.StepFrames(1);
    }
    ASSERT_EQ(screen.NewestMessage, 7);
    EXPECT_EQ(screen.FirstLineShown(), 0);
    GClock::Advance(1000);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_EQ(screen.NewestMessage, 8);
    EXPECT_EQ(screen.FirstLineShown(), 1);
    EXPECT_EQ(screen.TotalToReveal, 9 * length);
    ui.SaveShot("scrolled");
    // The lines read against the city behind them: their strokes stand far from it.
    const std::vector<Colour> typed = MessageArea(ui, screen);
    const auto luma = [](const Colour& c) { return (299 * c.R + 587 * c.G + 114 * c.B) / 1000; };
    int strongest = 0;
    for (size_t i = 0; i < typed.size() && i < empty.size(); ++i)
        strongest = std::max(strongest, std::abs(luma(typed[i]) - luma(empty[i])));
    EXPECT_GT(strongest, 120) << "the messages hardly stand out from the backdrop";

    // Past ten messages and seven more seconds every line has scrolled out.
    for (int frame = 0; frame < 30 && screen.NewestMessage < 17; ++frame)
    {
        GClock::Advance(1000);
        ui.StepFrames(1, UIHarness::Frames::Drawn);
    }
    ASSERT_EQ(screen.NewestMessage, 17);
    EXPECT_EQ(screen.FirstLineShown(), 10);
    EXPECT_TRUE(Same(MessageArea(ui, screen), empty)) << "the message area is empty again";
    EXPECT_EQ(screen.TotalToReveal, 10 * length);
    Release(ui);
    ui.StepFrames(2);
}

TEST(LoadingScreen, OnceReadyNoMessageIsAddedButTypingGoesOn)
{
    UIHarness ui(1280, 800);
    StartWithoutAutosave(ui);
    GUI_LoadingScreen& screen = GUI_GetLoadingScreen();
    screen.Messages = TenMessages();
    const HeldJobLetGo letGo;
    StartHeldJob(ui);
    GClock::Advance(1001);
    ui.StepFrames(1);
    GClock::Advance(1001);
    ui.StepFrames(1);
    ASSERT_EQ(screen.NewestMessage, 2);
    const float small = screen.SmallGearAngle, large = screen.LargeGearAngle;
    ui.StepFrames(1);
    EXPECT_NEAR(screen.SmallGearAngle, std::fmod(small + 0.64f, 360.0f), 0.001f);
    EXPECT_NEAR(screen.LargeGearAngle, std::fmod(large - 0.64f + 360.0f, 360.0f), 0.001f);

    Release(ui);
    ASSERT_TRUE(ui.RunUntil([&] { return screen.BReady.load(); }, 10));
    const int revealed = screen.RevealedCount;
    const float stopped = screen.SmallGearAngle;
    for (int i = 0; i < 5; ++i)
    {
        GClock::Advance(2000);
        ui.StepFrames(1);
    }
    EXPECT_EQ(screen.NewestMessage, 2);
    EXPECT_EQ(screen.RevealedCount, revealed + 5);
    EXPECT_EQ(screen.SmallGearAngle, stopped);
}

TEST(LoadingScreen, TheEndOfTheJobRunsItsActionsOnceAndThenEveryClickRunsTheClickAction)
{
    UIHarness ui(1280, 800);
    StartWithoutAutosave(ui);
    GUI_LoadingScreen& screen = GUI_GetLoadingScreen();
    const HeldJobLetGo letGo;
    StartHeldJob(ui);
    ui.StepFrames(3);
    ui.Click(640, 400);
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Clicks, 0) << "a click before the end does nothing";
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    EXPECT_FALSE(screen.BReady);

    // The worker sets the done flag while frames are drawn.
    Release(ui);
    ASSERT_TRUE(ui.RunUntil([&] { return screen.BReady.load(); }, 100));
    ui.StepFrames(5, UIHarness::Frames::Drawn);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(Finishes, 1);
    EXPECT_FALSE(SIM_GetThreadManager().IsThreadRunning());
    EXPECT_EQ(SDL_GetCursor(), GUI_GetCursor().SystemCursor(GUI_Cursor::CURSOR_ARROW));
    const std::string log = ui.Log();
    EXPECT_EQ(Occurrences(log, "Thread finish detected by loading screen"), 1u);
    EXPECT_EQ(Occurrences(log, "Setting loading screen ready"), 1u);
    EXPECT_LT(log.find("Thread finish detected by loading screen"), log.find("Held thread Ended OK"));
    EXPECT_LT(log.find("Held thread Ended OK"), log.find("Setting loading screen ready"));

    // The band that asks for the click: black across the screen, white text in the middle.
    const int y0 = 800 / 2 - 20;
    ui.CheckProbes({{3, y0 - 20, Colour{0, 0, 0}, 4}, {1276, y0 + 19, Colour{0, 0, 0}, 4}});
    int white = 0;
    for (int y = y0 - 16; y < y0 + 16; ++y)
        for (int x = 400; x < 880; ++x)
        {
            Colour c = ui.PixelAt(x, y);
            white += c.R > 240 && c.G > 240 && c.B > 240;
        }
    EXPECT_GT(white, 100) << "CLICK_TO_CONTINUE in white";
    ui.SaveShot("ready");

    ui.Click(100, 100);
    ui.Click(1000, 700);
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(Finishes, 1);
    EXPECT_EQ(Completions, 1);
}

TEST(LoadingScreen, ArmingDrawsTheGearsFromTheGamesStreamTheShuffleFromTheScreensAndASaveNothing)
{
    UIHarness ui(1280, 800);
    StartWithoutAutosave(ui);
    GUI_LoadingScreen& screen = GUI_GetLoadingScreen();
    // The gears take two values of the game's stream, as every turn's arming does headless too;
    // the shuffle of the messages, which only a window makes, draws from the screens' stream.
    GRandom::Position before = GRandom::GetPosition();
    GRandState screens = GInterfaceRandom::GetState();
    screen.Initialise(nullptr, nullptr);
    GRandom::Position after = GRandom::GetPosition();
    EXPECT_EQ(after.Simulation, before.Simulation + 2);
    EXPECT_EQ(after.UI, before.UI);
    EXPECT_NE(GInterfaceRandom::GetState().Index, screens.Index);

    // A new game asked for while a job runs arms the screen and starts nothing.
    const HeldJobLetGo letGo;
    StartHeldJob(ui);
    before = GRandom::GetPosition();
    screens = GInterfaceRandom::GetState();
    SIM_GetGameplay().NewGame();
    EXPECT_EQ(GRandom::GetPosition().Simulation, before.Simulation + 2);
    EXPECT_NE(GInterfaceRandom::GetState().Index, screens.Index);
    Release(ui);
    ASSERT_TRUE(ui.RunUntil([&] { return screen.BReady.load(); }, 100, UIHarness::Frames::Drawn));

    // The save's arming keeps the gears and draws nothing.
    const float small = screen.SmallGearAngle, large = screen.LargeGearAngle;
    before = GRandom::GetPosition();
    screens = GInterfaceRandom::GetState();
    screen.Rearm(nullptr, OnClick);
    EXPECT_EQ(GRandom::GetPosition().Simulation, before.Simulation);
    EXPECT_EQ(GRandom::GetPosition().Generator.Index, before.Generator.Index);
    EXPECT_EQ(GInterfaceRandom::GetState().Index, screens.Index);
    EXPECT_EQ(screen.SmallGearAngle, small);
    EXPECT_EQ(screen.LargeGearAngle, large);
    EXPECT_FALSE(screen.BReady);
}

namespace
{
// Counts the report windows the jobs ask for, while it exists; the main screen's windows still
// open and close, since the load replaces the model under them.
class ReportCounter : public GUI_ScreenHooks
{
  public:
    ReportCounter() : Previous(&SIM_GetWindowHooks()) { SIM_SetWindowHooks(this); }
    ~ReportCounter() override { SIM_SetWindowHooks(Previous); }
    void Open(WINDOW window) override
    {
        if (window == NEXT_TURN_REPORT || window == ELECTION_RESULTS)
            ++Reports;
        else
            GUI_ScreenHooks::Open(window);
    }
    SIM_WindowHooks* Previous;
    int Reports = 0;
};
} // namespace

TEST(LoadingScreen, ANewGameLoadAndSaveRunBehindItAndASaveNeverRepeatsTheLoad)
{
    UIHarness ui(1280, 800);
    StartWithoutAutosave(ui);
    GUI_LoadingScreen& screen = GUI_GetLoadingScreen();
    ASSERT_NE(testsupport::ChooseCountryMission("varnholm", 16), nullptr);

    SIM_GetGameplay().NewGame();
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    ASSERT_TRUE(ui.RunUntil([&] { return screen.BReady.load(); }, 600, UIHarness::Frames::Drawn));
    ASSERT_TRUE(SIM_GetSimulation().BInitialised);
    ui.SaveShot("new_game_ready");
    ui.Click(640, 600);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);

    ReportCounter reports;
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame("first"));
    SIM_GetLoadGame().LoadGame("first");
    ASSERT_TRUE(ui.RunUntil([&] { return screen.BReady.load(); }, 600));
    EXPECT_EQ(reports.Reports, 1) << "the load's finished action";
    ui.Click(640, 600);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);

    SIM_GetSaveGame().MultithreadSaveGame("second");
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    ASSERT_TRUE(ui.RunUntil([&] { return screen.BReady.load(); }, 600));
    EXPECT_TRUE(std::filesystem::exists(GetGame().SaveDirectory + "/second.xml"));
    EXPECT_EQ(reports.Reports, 1) << "the save ran no action of the load";
    ui.Click(640, 600);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_EQ(reports.Reports, 1);
}
