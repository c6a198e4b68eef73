#pragma once
// The screen that frames the new-game, next-turn, load and save jobs: a job arms it, sets its
// done flag as the job's last act, and the screen ends the job on the main thread and then
// waits for a click. This base holds the flags, the actions and the end-of-job step, which is
// all a run without a window needs; the front-end screens install a drawn screen built on it.

#include <atomic>

class APP_LoadingScreen
{
  public:
    using Action = void (*)(unsigned long);

    virtual ~APP_LoadingScreen() = default;

    // Arms the screen for one job, on the main thread before its worker starts: clears the
    // ready flag and stores both actions (either may be null). It draws the two gear angles
    // from the simulation's random stream, as the drawn screen does, so that the model's
    // stream moves alike with and without a window.
    virtual void Initialise(Action onFinished, Action onClick);
    // Arms the screen for a job that never draws from the random streams (the save): clears
    // the ready flag and stores both actions; the gears and the messages carry on as they
    // are, and nothing is drawn from any stream.
    void Rearm(Action onFinished, Action onClick);

    // Main thread, once per frame (the drawn screen's first drawing step): when the done flag
    // is set, clears it, ends the job (SIM_ThreadManager::EndThread, which runs the job's
    // completion), runs the finished action and marks the screen ready. True when it did.
    bool NoticeJobEnd();
    // The job's last act, on its worker: sets the done flag and wakes a caller blocked in
    // WaitForJobDone.
    void MarkJobDone();
    // Blocks until the done flag is set: a run without a window waits here rather than polling
    // for the flag at a frame's pace.
    void WaitForJobDone() const;

    // Main thread: the player's click. Once the screen is ready, runs the click action with 0
    // and returns true; otherwise nothing.
    bool Click();

    // Shared with the worker: set with release and read with acquire (the atomics' default
    // order is stronger still), so the job's results are complete once the flag is seen.
    std::atomic<bool> BThreadDone{false}; // set by the job as its last act
    std::atomic<bool> BReady{false};      // the job has been ended; waiting for a click

    // Degrees; the drawn screen turns them while a job runs.
    float SmallGearAngle = 0;
    float LargeGearAngle = 0;

  protected:
    std::atomic<Action> OnFinished{nullptr};
    std::atomic<Action> OnClick{nullptr};
};

APP_LoadingScreen& APP_GetLoadingScreen();
// Installs the drawn screen; null puts back the plain one. The object must live until it is
// replaced.
void APP_SetLoadingScreen(APP_LoadingScreen* screen);
