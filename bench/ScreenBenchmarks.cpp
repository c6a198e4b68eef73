// Times the windowed program on the game's own content: from the start to the first frame of
// the main menu (the splash clicked away at its first frame), then the frames of the busiest
// screens: the main screen of a new game, the policy window of the policy with the most effects
// (its effects recomputed every frame), the new-policies window, the budget's expenses tab, the
// polls' voter-groups tab, a voter group's details, the achievements grid, and on a campaign
// game loaded from the fixture save the speech playback while its crowd changes, the election
// count with its queue and sidebar while counting, and the main screen of the second term. Run by scripts/bench under
// an Xvfb screen with Mesa's software OpenGL, the program's own start-up, loop and shut-down
// driven here as the UI tests drive them; the animations follow the fixed frame time while the
// drawing is timed by the wall clock. With "--still on" (or "off": every frame drawn) it measures
// instead the share of one core the process uses on the still main menu and main screen.
#include "APP_FrameRest.h"
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "GClock.h"
#include "GEngine.h"
#include "GUI_AchievementUnlocked.h"
#include "GUI_Achievements.h"
#include "GUI_Campaigncraft.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_ElectionResults.h"
#include "GUI_Finance.h"
#include "GUI_NewPolicies.h"
#include "GUI_NextTurn.h"
#include "GUI_PolicyDetails.h"
#include "GUI_Polls.h"
#include "GUI_SpeechProgress.h"
#include "GUI_StartScreen.h"
#include "GUI_Transition.h"
#include "GUI_Tutorial.h"
#include "GUI_VoterDetails.h"
#include "GUI_WindowBase.h"
#include "GameMissionSupport.h"
#include "SIM_ElectionManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_Gameplay.h"
#include "SIM_LoadGame.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_Simulation.h"
#include "SIM_SpeechManager.h"
#include "SIM_VoterType.h"
#include "SIM_VoterManager.h"
#include "app_sdlmain.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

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

double Percentile95(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 95 / 100)];
}

// Runs a change to the screens under the render lock, as the worker and the input replay do.
void Locked(const std::function<void()>& change)
{
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    change();
    engine->UnlockRenderer();
}

void Settle()
{
    RunUntil([] { return !GUI_GetTransition().BInTransition; }, 1000);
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

// The processor time of the whole process so far (every thread, the software renderer's too),
// in seconds, as /proc's utime and stime count it.
double ProcessSeconds()
{
    FILE* stat = fopen("/proc/self/stat", "r");
    if (!stat)
        return 0;
    char text[4096] = {};
    size_t length = fread(text, 1, sizeof text - 1, stat);
    fclose(stat);
    text[length] = '\0';
    // The fields after the command's name, which ends at the last ')': utime and stime are the
    // 14th and 15th of the line, the 12th and 13th after the state.
    const char* rest = strrchr(text, ')');
    unsigned long long utime = 0, stime = 0;
    if (!rest || sscanf(rest + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) != 2)
        return 0;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// The instructions run in user space by every thread the process has when counting starts (the
// software renderer's threads live as long as the window): on a shared machine, a figure that
// other programs' load does not move, unlike the wall clock. Counts nothing where the kernel
// does not allow counting.
class ThreadInstructions
{
  public:
    ThreadInstructions()
    {
        DIR* tasks = opendir("/proc/self/task");
        if (!tasks)
            return;
        while (dirent* entry = readdir(tasks))
        {
            const int tid = atoi(entry->d_name);
            if (tid <= 0)
                continue;
            perf_event_attr attr = {};
            attr.size = sizeof attr;
            attr.type = PERF_TYPE_HARDWARE;
            attr.config = PERF_COUNT_HW_INSTRUCTIONS;
            attr.exclude_kernel = 1;
            attr.exclude_hv = 1;
            const int fd = int(syscall(SYS_perf_event_open, &attr, tid, -1, -1, 0));
            if (fd >= 0)
                Counters.push_back(fd);
        }
        closedir(tasks);
    }
    ~ThreadInstructions()
    {
        for (int fd : Counters)
            close(fd);
    }
    ThreadInstructions(const ThreadInstructions&) = delete;
    ThreadInstructions& operator=(const ThreadInstructions&) = delete;
    bool Counting() const { return !Counters.empty(); }
    double Total() const
    {
        double total = 0;
        for (int fd : Counters)
        {
            unsigned long long count = 0;
            if (read(fd, &count, sizeof count) == ssize_t(sizeof count))
                total += double(count);
        }
        return total;
    }

  private:
    std::vector<int> Counters;
};

// With PALVANE_PERF_CONTROL naming the control FIFO of a "perf record --control=fifo:..." that
// starts disabled, the recording covers only the screens whose name holds PALVANE_PERF_SCREEN.
void ProfileScreen(const std::string& what, bool on)
{
    const char* fifo = getenv("PALVANE_PERF_CONTROL");
    const char* screen = getenv("PALVANE_PERF_SCREEN");
    if (!fifo || !screen || what.find(screen) == std::string::npos)
        return;
    const int fd = open(fifo, O_WRONLY);
    if (fd < 0)
        return;
    const char* command = on ? "enable\n" : "disable\n";
    if (write(fd, command, strlen(command)) < 0)
        perror("perf control");
    close(fd);
}

// Prints a screen's median and 95th percentile over that many frames, with the processor time
// and instructions of every thread per frame.
void Measure(const std::string& what, int frames, double goal)
{
    ThreadInstructions instructions;
    const double instructionsBefore = instructions.Total();
    const double cpuBefore = 1000 * ProcessSeconds();
    ProfileScreen(what, true);
    std::vector<double> times = TimeFrames(frames);
    ProfileScreen(what, false);
    if (times.empty())
        return;
    const double count = double(times.size());
    printf("a frame of %s, median of %zu: %8.2f ms (goal %.0f ms), 95th percentile %.2f ms, slowest %.2f ms\n",
           what.c_str(), times.size(), Median(times), goal, Percentile95(times),
           *std::max_element(times.begin(), times.end()));
    printf("  per frame, every thread: %.2f ms of processor time", (1000 * ProcessSeconds() - cpuBefore) / count);
    if (instructions.Counting())
        printf(", %.2f million instructions", (instructions.Total() - instructionsBefore) / count / 1e6);
    printf("\n");
}

// The report a load or a turn opens is closed with its button, as the player does.
void CloseReport()
{
    if (GUI_NextTurn::PTheWindow)
        Locked([] { GUI_NextTurn::Continue(0); });
    Settle();
}

// A game loaded through the loading screen from a fixture save of the source tree.
bool LoadFixture(const std::string& save)
{
    std::error_code error;
    std::filesystem::copy_file(std::string(PALVANE_BENCH_SOURCE) + "/tests/fixtures/saves/" + save + ".xml",
                               GetGame().SaveDirectory + "/" + save + ".xml",
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        return false;
    SIM_GetLoadGame().LoadGame(save);
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    if (!RunUntil([&] { return screen.BReady.load(); }, 100000))
        return false;
    Locked([&] { screen.Click(); });
    Settle();
    CloseReport();
    return SIM_GetSimulation().BInitialised && InMode(APP_Game::MODE_GAME);
}

// A turn from the next-turn button, through the loading screen.
bool PlayTurn()
{
    GUI_BaseElement* button = GUI_BaseElement::GetByName("NEXTTURNBUTTON");
    if (!button)
        return false;
    PushClick((button->Rect.left + button->Rect.right) / 2, (button->Rect.top + button->Rect.bottom) / 2);
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    if (!RunUntil([&] { return screen.BReady.load(); }, 100000))
        return false;
    Locked([&] { screen.Click(); });
    Settle();
    return true;
}

// The campaign screens on the pack's fixture save: the speech playback while its crowd follows
// the worm, the count with its queue and sidebar, then the main screen of the second term.
void MeasureCampaign(int frames)
{
    // A player opens the speech from the campaign window's button, so the pointer never rests on
    // the main screen's strips as it opens: were it left there (the middle of the screen, where
    // the pointer starts), the modal playback would end the strips' highlight and every icon
    // around it would fade back in over its first second, drawn in full. It is put where it
    // hovers nothing for the load and the speech, then back for the screens after.
    SDL_Window* window = GEngine::GetEngine()->GetWindow();
    int pointerX = 0, pointerY = 0;
    SDL_GetMouseState(&pointerX, &pointerY);
    if (window)
        SDL_WarpMouseInWindow(window, 2, 2);
    if (!LoadFixture("election_won_pack"))
    {
        fprintf(stderr, "the campaign's fixture save did not load\n");
        return;
    }
    SIM_SpeechManager& speeches = SIM_GetSpeechManager();
    Locked([&] {
        speeches.GenerateSoundbytes();
        speeches.Chosen.clear();
        for (size_t i = 0; i < speeches.Soundbytes.size() && i < 4; ++i)
            speeches.Chosen.push_back(speeches.Soundbytes[i].get());
        GUI_SpeechProgress::Create();
    });
    Settle();
    Measure("the speech playback (four soundbytes, the crowd following)", frames, 10);
    if (!RunUntil([] { return GUI_SpeechProgress::GetProgress() >= 1.0f; }, 5000))
        fprintf(stderr, "the speech did not end\n");
    RunUntil([] { return false; }, 2);
    Locked([] { GUI_SpeechProgress::Continue(0); });
    Settle();
    if (window)
        SDL_WarpMouseInWindow(window, pointerX, pointerY);

    // The manifesto is due: it is left unpledged so that the next-turn button ends the turn.
    GUI_Elect_ManifestoTab::BPendingView = false;
    if (!PlayTurn() || !RunUntil([] { return GUI_ElectionResults::PTheWindow != nullptr; }, 600))
    {
        fprintf(stderr, "the election turn did not open the results (turns to the election: %d)\n",
                SIM_GetElections().TurnsUntilElection);
        return;
    }
    Locked([] { GUI_ElectionResults::StartCount(0); });
    RunUntil([] { return false; }, 60); // the queue fills
    Measure("the election count (the voter queue and the sidebar, counting)", frames, 10);
    RunUntil([] { return SIM_GetElectionResults().CountState != SIM_ElectionResults::COUNT_COUNTING; }, 5000);
    RunUntil([] { return false; }, 60);
    if (SIM_GetElectionResults().Result != SIM_ElectionResults::RESULT_WON)
    {
        fprintf(stderr, "the fixture's election was not won\n");
        return;
    }
    Locked([] { GUI_ElectionResults::Continue(0); });
    Settle();
    CloseReport();
    // The win unlocks achievements: their pop-ups are closed, as a player would, so that the
    // main screen itself is measured and not a pop-up with its fireworks.
    Locked([] { GUI_AchievementUnlocked::CloseAll(); });
    Settle();
    RunUntil([] { return false; }, 30);
    Measure("the main screen after the first election won (the pack)", frames, 10);
}


// Prints the share of one core the process uses over that many seconds of the real loop on the
// real clock, as the program runs it.
void MeasureStill(const std::string& what, double seconds)
{
    // The pointer where it hovers nothing, as a player reading the screen leaves it: on an
    // icon of the main screen, its lines' arrows would move on.
    if (SDL_Window* window = GEngine::GetEngine()->GetWindow())
        SDL_WarpMouseInWindow(window, 2, 2);
    RunUntil([] { return false; }, 120); // the fades of its arrival end
    const double cpuBefore = ProcessSeconds();
    const Clock::time_point start = Clock::now();
    while (BActive && MillisecondsSince(start) < seconds * 1000)
        mainLoop();
    const double wall = MillisecondsSince(start) / 1000;
    const APP_FrameRest& rest = APP_GetFrameRest();
    printf("a still %s, CPU over %.0f s: %5.1f %% of one core (%s)\n", what.c_str(), wall,
           100 * (ProcessSeconds() - cpuBefore) / wall, rest.BEnabled ? "frames at rest" : "every frame drawn");
}

// The still screens' CPU share: the main menu, then the main screen of a new game, nothing
// moving and no input, on the real clock with the loop's pacing, as the program runs.
int MeasureStillScreens(const std::string& mission, bool resting, double seconds)
{
    APP_GetFrameRest().BEnabled = resting;
    MeasureStill("main menu", seconds);
    if (!StartNewGame(mission, 1))
    {
        fprintf(stderr, "the new game did not start\n");
        return 1;
    }
    MeasureStill("main screen", seconds);
    return 0;
}

// Closes the window as a player does, shuts the program down and removes the user folder.
int CloseProgram(const std::string& home, int result)
{
    SDL_Event close = {};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    if (SDL_Window* window = GEngine::GetEngine()->GetWindow())
        close.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&close);
    for (int i = 0; i < 10 && BActive; ++i)
        mainLoop();
    ShutDown();
    std::filesystem::remove_all(home);
    return result;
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
    // --still on|off: instead of the frames' times, the still screens' CPU share, with the
    // frames at rest or every frame drawn.
    std::string still;
    double stillSeconds = 20;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        std::string option = argv[i];
        if (option == "--mission")
            mission = argv[i + 1];
        else if (option == "--frames")
            frames = std::max(1, atoi(argv[i + 1]));
        else if (option == "--still")
            still = argv[i + 1];
        else if (option == "--still-seconds")
            stillSeconds = std::max(1.0, atof(argv[i + 1]));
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

    // The tutorial's pages are taken as read, so that none stands over the screens timed.
    GUI_Tutorial& tutorial = GUI_GetTutorial();
    for (GUI_TutorialEvent* event : tutorial.Events)
        if (!tutorial.IsSeen(event->Name))
            tutorial.SeenEvents.push_back(event);

    if (!still.empty())
        return CloseProgram(pattern, result == 0 ? MeasureStillScreens(mission, still != "off", stillSeconds) : result);

    // The frames are timed without the loop's pacing: on the fixed clock its sleep only moves
    // the clock on.
    GClock::SetFixed(true);
    if (result == 0 && StartNewGame(mission, 1))
    {
        int width = GEngine::GetEngine()->CurrentMode.Width,
            height = GEngine::GetEngine()->CurrentMode.Height;
        RunUntil([] { return false; }, 30); // the wipe's last traces and the first fades
        Measure("the main screen of a new game", frames, 8);

        SIM_Policy* policy = PolicyWithMostEffects();
        Locked([&] { GUI_PolicyDetails::Create(policy, false); });
        Settle();
        Measure("the policy window (" + policy->Name + ", " + std::to_string(policy->Outputs.size()) + " links)",
                frames, 8);
        Locked([] { GUI_PolicyDetails::Discard(); });

        // The new-policies window on its first department, as a right click opens it.
        Locked([] { GUI_NewPolicies::Create(); });
        Settle();
        Measure("the new-policies window", frames, 8);
        Locked([] { GUI_NewPolicies::Close(0); });
        Settle();

        // The budget's expenses tab: the pie and its full legend.
        Locked([] {
            GUI_Finance::Create();
            GUI_Finance::SetTab(0);
        });
        Settle();
        Measure("the budget's expenses tab", frames, 10);
        Locked([] { GUI_Finance::Close(0); });
        Settle();

        // The polls on the voter groups' tab, every group's line drawn.
        Locked([] {
            GUI_Polls::Create();
            GUI_Polls::ClickTab(GUI_Polls::TAB_VOTERTYPES);
        });
        Settle();
        Measure("the polls' voter-groups tab", frames, 10);
        Locked([] { GUI_Polls::Close(0); });
        Settle();

        // The details of the largest voter group (not the whole electorate's "_All_").
        SIM_VoterType* largest = nullptr;
        for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
            if (group->Name.rfind('_', 0) != 0 && (!largest || group->Members.size() > largest->Members.size()))
                largest = group;
        if (largest)
        {
            Locked([&] { GUI_VoterDetails::Create(largest); });
            Settle();
            Measure("a voter group's details (" + largest->Name + ")", frames, 10);
            Locked([] { GUI_VoterDetails::Close(0); });
            Settle();
        }

        // The achievements grid, as the control panel opens it over the game.
        Locked([] { GUI_Achievements::Create(); });
        Settle();
        Measure("the achievements grid", frames, 10);
        Locked([] { GUI_Achievements::CloseScreen(); });
        Settle();

        MeasureCampaign(frames);
        printf("(screen %dx%d, mission %s)\n", width, height, mission.c_str());
    }
    else if (result == 0)
    {
        fprintf(stderr, "the new game did not start\n");
        result = 1;
    }

    return CloseProgram(pattern, result);
}
