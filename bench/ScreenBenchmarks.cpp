// Times the windowed program on the game's own content: from the start to the first frame of
// the main menu (the splash clicked away at its first frame), the frames of the main screen
// of a new game, those of the policy window of the policy with the most effects (its effects
// recomputed every frame) and those of the new-policies window. Run by scripts/bench under an
// Xvfb screen with Mesa's software OpenGL, the program's own start-up, loop and shut-down
// driven here as the UI tests drive them.
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "GClock.h"
#include "GEngine.h"
#include "GUI_PolicyDetails.h"
#include "GUI_NewPolicies.h"
#include "GUI_StartScreen.h"
#include "GUI_Transition.h"
#include "GameMissionSupport.h"
#include "SIM_Gameplay.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_Simulation.h"
#include "app_sdlmain.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Loop passes until the condition holds after one; false when it never did.
bool RunUntil(const std::function<bool()>& condition, int maxPasses)
{
    for (int i = 0; i < maxPasses && BActive; ++i)
    {
        mainLoop();
        if (condition())
            return true;
    }
    return false;
}

void PushClick(int x, int y)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

bool InMode(int mode)
{
    return GetGame().GameModeNumber == mode;
}

// A new game through the turn driver's job, as the mission screens start one: the loading
// screen's frames notice the job's end, then its click leads into the main screen.
bool StartNewGame(const std::string& mission, int seed)
{
    if (!ChooseGameMission(mission))
        return false;
    SIM_GetSimulation().ChosenSeed = seed;
    SIM_GetGameplay().NewGame();
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    if (!RunUntil([&] { return screen.BReady.load(); }, 100000))
        return false;
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    screen.Click();
    engine->UnlockRenderer();
    RunUntil([] { return !GUI_GetTransition().BInTransition; }, 1000);
    // The briefing covers the new game until its button closes it, as the player does.
    if (GUI_StartScreen::PTheWin)
    {
        engine->LockRenderer(__FILE__, __LINE__);
        GUI_StartScreen::Close(0);
        engine->UnlockRenderer();
        RunUntil([] { return !GUI_GetTransition().BInTransition; }, 1000);
    }
    return SIM_GetSimulation().BInitialised && InMode(APP_Game::MODE_GAME) && !GUI_StartScreen::PTheWin;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The frames' times of that many loop passes.
std::vector<double> TimeFrames(int frames)
{
    std::vector<double> times;
    for (int i = 0; i < frames && BActive; ++i)
    {
        Clock::time_point start = Clock::now();
        mainLoop();
        times.push_back(MillisecondsSince(start));
    }
    return times;
}

// The policy whose window lists the most effects: the one with the most links out.
SIM_Policy* PolicyWithMostEffects()
{
    SIM_Policy* most = nullptr;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (!most || policy->Outputs.size() > most->Outputs.size())
            most = policy;
    return most;
}
} // namespace

int main(int argc, char** argv)
{
    Clock::time_point processStart = Clock::now();
    std::string mission = "varnholm";
    int frames = 300;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        std::string option = argv[i];
        if (option == "--mission")
            mission = argv[i + 1];
        else if (option == "--frames")
            frames = std::max(1, atoi(argv[i + 1]));
    }

    std::filesystem::path home = std::filesystem::temp_directory_path() / "palvane-screen-bench-XXXXXX";
    std::string pattern = home.string();
    if (!mkdtemp(pattern.data()))
    {
        fprintf(stderr, "cannot make a user folder\n");
        return 1;
    }
    setenv("PALVANE_HOME", pattern.c_str(), 1);
    setenv("PALVANE_DATA", PALVANE_BENCH_DATA, 1);
    setenv("PALVANE_NO_DIALOGS", "1", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

    int status = 0;
    char name[] = "palvane";
    char* arguments[] = {name, nullptr};
    if (!StartUp(1, arguments, status))
    {
        fprintf(stderr, "the program did not start (status %d)\n", status);
        std::filesystem::remove_all(pattern);
        return 1;
    }

    int result = 0;
    bool splash = RunUntil([] { return InMode(APP_Game::MODE_SPLASH); }, 1000);
    double toSplash = MillisecondsSince(processStart);
    PushClick(20, 20);
    bool menu = splash && RunUntil([] { return InMode(APP_Game::MODE_MAINMENU); }, 1000);
    double toMenu = MillisecondsSince(processStart);
    if (!menu)
    {
        fprintf(stderr, "the main menu never showed\n");
        result = 1;
    }
    else
    {
        printf("start to the first frame of the splash:    %8.1f ms\n", toSplash);
        printf("start to the first frame of the main menu: %8.1f ms (goal 1000 ms)\n", toMenu);
    }

    // The frames are timed without the loop's pacing: on the fixed clock its sleep only moves
    // the clock on.
    GClock::SetFixed(true);
    if (result == 0 && StartNewGame(mission, 1))
    {
        int width = GEngine::GetEngine()->CurrentMode.Width,
            height = GEngine::GetEngine()->CurrentMode.Height;
        RunUntil([] { return false; }, 30); // the wipe's last traces and the first fades
        std::vector<double> times = TimeFrames(frames);
        printf(
            "a frame of the main screen (%s, %dx%d), median of %zu: %8.2f ms (goal 8 ms), slowest %.2f ms\n",
            mission.c_str(), width, height, times.size(), Median(times),
            *std::max_element(times.begin(), times.end()));

        SIM_Policy* policy = PolicyWithMostEffects();
        GEngine* engine = GEngine::GetEngine();
        engine->LockRenderer(__FILE__, __LINE__);
        GUI_PolicyDetails::Create(policy, false);
        engine->UnlockRenderer();
        RunUntil([] { return !GUI_GetTransition().BInTransition; }, 1000);
        times = TimeFrames(frames);
        printf("a frame of the policy window (%s, %zu links), median of %zu: %8.2f ms (goal 8 ms), slowest "
               "%.2f ms\n",
               policy->Name.c_str(), policy->Outputs.size(), times.size(), Median(times),
               *std::max_element(times.begin(), times.end()));
        engine->LockRenderer(__FILE__, __LINE__);
        GUI_PolicyDetails::Discard();
        engine->UnlockRenderer();

        // The new-policies window on its first department, as a right click opens it.
        engine->LockRenderer(__FILE__, __LINE__);
        GUI_NewPolicies::Create();
        engine->UnlockRenderer();
        RunUntil([] { return !GUI_GetTransition().BInTransition; }, 1000);
        times = TimeFrames(frames);
        printf("a frame of the new-policies window (%dx%d), median of %zu: %8.2f ms (goal 8 ms), "
               "slowest %.2f ms\n",
               width, height, times.size(), Median(times), *std::max_element(times.begin(), times.end()));
    }
    else if (result == 0)
    {
        fprintf(stderr, "the new game did not start\n");
        result = 1;
    }

    SDL_Event close = {};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    if (SDL_Window* window = GEngine::GetEngine()->GetWindow())
        close.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&close);
    for (int i = 0; i < 10 && BActive; ++i)
        mainLoop();
    ShutDown();
    std::filesystem::remove_all(pattern);
    return result;
}
