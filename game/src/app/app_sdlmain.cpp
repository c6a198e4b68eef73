#include "app_sdlmain.h"

#include "APP_FrameRest.h"
#include "APP_Game.h"
#include "APP_Input.h"
#include "APP_LoadingScreen.h"
#include "APP_ModSupport.h"
#include "APP_OnlineUpdater.h"
#include "GClock.h"
#include "GCommandLine.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GFile.h"
#include "GUI_AchievementUnlocked.h"
#include "GUI_Cursor.h"
#include "GUI_GameModeBase.h"
#include "GUI_ShaderManager.h"
#include "GUI_Sounds.h"
#include "PlatformUtils.h"
#include "SIM_Gameplay.h"
#include "SIM_Simulation.h"
#include "SIM_Statistics.h"
#include "SIM_ThreadManager.h"

#include <deque>
#include <execinfo.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

std::atomic<bool> BActive{false};
std::atomic<bool> BHasFocus{false};
std::atomic<bool> BSilentRestart{false};
std::string crash_path;

namespace
{
constexpr const char* SDLMAIN_SOURCE = "app_sdlmain";

std::deque<SDL_Event> eventQueue;
FrameObserver Observer = nullptr;
FrameObserver QuitObserver = nullptr;
std::string ProgramName = "palvane";

// What the crash handler needs, made before it is installed: it may not allocate or format.
char CrashPathText[4096];
char CrashMessage[8192];
size_t CrashMessageLength = 0;

void WriteAll(int fd, const char* text, size_t length)
{
    while (length > 0)
    {
        ssize_t written = write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

void WriteText(int fd, const char* text)
{
    size_t length = 0;
    while (text[length])
        ++length;
    WriteAll(fd, text, length);
}

bool IsInput(Uint32 type)
{
    switch (type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return true;
    default:
        return false;
    }
}

void HandleWindowEvent(const SDL_WindowEvent& window)
{
    switch (window.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        GetDebug().Debug("Window Size Changed: %d, %d", window.data1, window.data2);
        GetGame().NotifyResized();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        BHasFocus = true;
        GUI_GetSounds().ResumeSounds();
        SIM_GetStatistics().PauseAppTimer(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        BHasFocus = false;
        GUI_GetSounds().PauseSounds();
        SIM_GetStatistics().PauseAppTimer(true);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        if (BActive)
        {
            GetDebug().DebugOut("Window close");
            GetGame().ReleaseResources();
        }
        break;
    default:
        break;
    }
}

void HandleDrop(char* file)
{
    std::string path = file ? file : "";
    GetDebug().Debug("User Dropped file: %s", path.c_str());
    if (!APP_GetModSupport().HotAddMod(path))
    {
        std::string name = BaseName(path).substr(0, 511);
        PlatformUtils::MessageBox(PlatformUtils::ICON_WARNING, "Importing mod failed",
                                  "Importing qzmod " + name + " failed", "OK", "");
    }
    SDL_free(file);
}

// One frame, drawn into the window unless it would show what the window shows already.
void DrawFrame()
{
    GEngine* engine = GEngine::GetEngine();
    APP_FrameRest& rest = APP_GetFrameRest();
    const bool toWindow = engine->DrawsToWindow();
    const bool resting = !rest.DrawsNextFrame();
    if (resting)
        engine->SetWindowDrawing(false);
    GetGame().GameProc();
    if (resting)
        engine->SetWindowDrawing(toWindow);
    rest.FrameDone(engine->LastFrameDigest(), toWindow && !resting);
}

// A job that has signalled its end is joined here, outside the render lock, so that the
// frame's end-of-job step (under the lock) never waits for a thread that may want the lock.
void JoinFinishedJob()
{
    SIM_ThreadManager& jobs = SIM_GetThreadManager();
    if (jobs.IsThreadRunning() && (APP_GetLoadingScreen().BThreadDone || APP_GetOnlineUpdater().BThreadDone))
        jobs.AbandonThread();
}
} // namespace

void SetFrameObserver(FrameObserver observer)
{
    Observer = observer;
}

void SetQuitObserver(FrameObserver observer)
{
    QuitObserver = observer;
}

void NotifyFrameObserver()
{
    if (Observer)
        Observer();
}

void HandleCrash(int signal, siginfo_t* info, void* context)
{
    int fd = open(CrashPathText, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0)
    {
        WriteText(fd, "Crash Log: Palvane for Linux\n\n");
        WriteText(fd, "=====================\n");
        WriteText(fd, "==== STACK TRACE ====\n");
        WriteText(fd, "=====================\n\n");
        void* frames[40];
        int count = backtrace(frames, 40);
        backtrace_symbols_fd(frames, count, fd);
        close(fd);
    }
    WriteAll(STDERR_FILENO, CrashMessage, CrashMessageLength);
    // The disposition is back to the default (SA_RESETHAND): a fault happens again on return
    // and ends the process; a signal that was sent rather than raised by a fault is sent again.
    if (!info || info->si_code <= 0)
        raise(signal);
}

void InstallCrashHandler(const std::string& userFolder)
{
    crash_path = userFolder + "/crash.log";
    snprintf(CrashPathText, sizeof CrashPathText, "%s", crash_path.c_str());
    int length = snprintf(CrashMessage, sizeof CrashMessage,
                          "\n\nPalvane has unexpectedly encountered a fatal error.\nA full description of the "
                          "error can be found in the file\n%s\n\n",
                          crash_path.c_str());
    CrashMessageLength = length < 0 ? 0 : std::min(static_cast<size_t>(length), sizeof CrashMessage - 1);
    // The first call loads the unwinder, which must not happen inside the handler.
    void* frames[2];
    backtrace(frames, 2);

    struct sigaction action = {};
    action.sa_sigaction = HandleCrash;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, nullptr);
    sigaction(SIGBUS, &action, nullptr);
}

bool StartUp(int argc, char** argv, int& exitStatus)
{
    exitStatus = 0;
    if (argc > 0 && argv[0])
        ProgramName = argv[0];
    APP_Game& game = GetGame();
    if (!game.InitDirectories())
    {
        fprintf(stderr, "palvane: the user folder %s cannot be used\n", game.UserDirectory.c_str());
        exitStatus = 1;
        return false;
    }
    InstallCrashHandler(game.UserDirectory);

    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        fprintf(stderr, "palvane: SDL could not start its video: %s\n", SDL_GetError());
        exitStatus = 1;
        return false;
    }
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    GGetCommandLine().Initialise(argc, argv);

    BActive = game.InitApp();
    BHasFocus = true;
    if (!BActive)
    {
        // Start-up has told the player why; the program ends without its loop, and says so
        // by its exit status.
        GetDebug().DebugOut("Start-up failed");
        GEngine::GetEngine()->Release();
        // As at the shut-down: what the observer looks at, the libraries' state included, is
        // still held until SDL closes the display.
        if (QuitObserver)
            QuitObserver();
        SDL_Quit();
        exitStatus = 1;
        return false;
    }
    BSilentRestart = false;
    return true;
}

void mainLoop()
{
    // Boxes that a worker asked for are shown here, on the main thread.
    GetDebug().ShowPendingBoxes();

    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        APP_GetFrameRest().NoteEvent();
        if (event.type == SDL_QUIT)
        {
            if (BActive)
                GetGame().ReleaseResources();
            // The pass ends: this pass's input is dropped and no frame is drawn.
            eventQueue.clear();
            return;
        }
        if (IsInput(event.type))
            eventQueue.push_back(event);
        else
            HandleSDLEvent(event);
    }

    if (!eventQueue.empty())
    {
        GEngine* engine = GEngine::GetEngine();
        engine->LockRenderer(SDLMAIN_SOURCE, __LINE__);
        while (!eventQueue.empty() && BActive)
        {
            SDL_Event input = eventQueue.front();
            eventQueue.pop_front();
            HandleSDLEvent(input);
        }
        engine->UnlockRenderer();
        eventQueue.clear(); // what a stop left is never handled
    }

    if (!BHasFocus || !BActive)
    {
        GClock::Sleep(10);
        return;
    }
    JoinFinishedJob();
    DrawFrame();
    GUI_GetCursor().UpdateCursor();
}

int ShutDown()
{
    // The job may need the render lock to finish, so it is waited for before the lock is taken.
    SIM_GetThreadManager().AbandonThread();
    GetDebug().DebugOut("Releasing resources");

    APP_Game& game = GetGame();
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(SDLMAIN_SOURCE, __LINE__);
    // A pop-up stands over any mode, also one a turn's worker made just before the close.
    GUI_AchievementUnlocked::CloseAll();
    if (game.PCurrentMode)
        game.PCurrentMode->Deactivate();
    // Through the turn driver, as the way back to the menu does: the game's windows go before
    // the model they point into, and none is left standing for a later start in this process.
    if (SIM_GetSimulation().BInitialised)
        SIM_GetGameplay().Release();
    GUI_GetShaderManager().Release();
    engine->Release();
    engine->UnlockRenderer();

    if (BSilentRestart)
        RestartGame();
    GetDebug().DebugOut("Shut down");
    if (QuitObserver)
        QuitObserver();
    SDL_Quit();
    return 0;
}

void HandleSDLEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        GetInput().OnKeyboardMessage(event);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        GetInput().OnMouseMessage(event);
        break;
    case SDL_DROPFILE:
        HandleDrop(event.drop.file);
        break;
    default:
        break;
    }
}

void RestartGame()
{
    // The running executable itself, with a fixed argument list: no shell, no search path.
    std::string program = ProgramName;
    char silent[] = "-silent";
    char* arguments[] = {program.data(), silent, nullptr};
    pid_t child = 0;
    int result = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ);
    if (result != 0)
        GetDebug().Debug("Relaunch failed: %d", result);
}
