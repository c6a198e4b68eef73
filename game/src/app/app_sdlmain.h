#pragma once
// The program's entry steps and its main loop. main calls StartUp, then mainLoop while
// BActive, then ShutDown; the UI test harness calls the same three, so a test runs exactly
// the program's code.

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <string>

// The program is running; cleared only by the shell's stop (APP_Game::ReleaseResources).
extern std::atomic<bool> BActive;
// The window has the input focus; frames are drawn only while it has.
extern std::atomic<bool> BHasFocus;
// Start the program again with "-silent" once the loop has ended.
extern std::atomic<bool> BSilentRestart;
// The user folder's "crash.log"; fixed before the crash handler is installed.
extern std::string crash_path;

// Prepares the user folder and the crash handler, starts SDL, records the command line and
// runs the game object's start-up. True when the loop should run; otherwise the program
// should end with exitStatus (a message has been given).
bool StartUp(int argc, char** argv, int& exitStatus);
// One pass: polls SDL's queue (window and drop events at once), replays the pass's input
// under the render lock, and draws a frame while the window has the focus.
void mainLoop();
// After the loop: waits for a worker job that has not been ended (holding no lock), then
// under the render lock deactivates the mode and releases the shaders, the model and the
// engine; then the optional relaunch and SDL's shut-down. Returns the exit status.
int ShutDown();

void HandleSDLEvent(const SDL_Event& event);
// Fatal memory faults: writes "crash.log" and a line on the standard error, then lets the
// signal end the process. Uses only async-signal-safe calls.
void HandleCrash(int signal, siginfo_t* info, void* context);
// Fixes crash_path and installs HandleCrash for SIGSEGV and SIGBUS.
void InstallCrashHandler(const std::string& userFolder);
// Starts the program's own executable again with "-silent".
void RestartGame();

// The UI test harness's view of the loop: called under the render lock with the finished
// frame, just before the buffer swap. Null (the default) calls nothing.
using FrameObserver = void (*)();
void SetFrameObserver(FrameObserver observer);
void NotifyFrameObserver();
// Called by ShutDown, and by a start-up that fails after SDL started, once everything of the
// program is released, just before SDL closes.
void SetQuitObserver(FrameObserver observer);
