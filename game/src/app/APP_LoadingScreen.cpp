#include "APP_LoadingScreen.h"

#include "GDebugEngine.h"
#include "GRandom.h"
#include "SIM_ThreadManager.h"

namespace
{
std::atomic<APP_LoadingScreen*> InstalledLoadingScreen{nullptr};

APP_LoadingScreen& HeadlessLoadingScreen()
{
    static APP_LoadingScreen screen;
    return screen;
}
} // namespace

void APP_LoadingScreen::Initialise(Action onFinished, Action onClick)
{
    BReady = false;
    OnFinished = onFinished;
    OnClick = onClick;
    // The gears' angles come from the simulation's stream: every turn arms this object, in a
    // window and headless alike, so the draws are the same whatever the screen, and the game's
    // course (and simrun's lines, on which the content is tuned) stays as it was.
    SmallGearAngle = GRandom::RandReal(0, 360);
    LargeGearAngle = GRandom::RandReal(0, 360);
}

void APP_LoadingScreen::Rearm(Action onFinished, Action onClick)
{
    BReady = false;
    OnFinished = onFinished;
    OnClick = onClick;
}

bool APP_LoadingScreen::NoticeJobEnd()
{
    if (!BThreadDone.exchange(false))
        return false;
    GetDebug().DebugOut("Thread finish detected by loading screen");
    SIM_GetThreadManager().EndThread();
    if (Action finished = OnFinished)
        finished(0);
    BReady = true;
    GetDebug().DebugOut("Setting loading screen ready");
    return true;
}

void APP_LoadingScreen::MarkJobDone()
{
    BThreadDone = true;
    BThreadDone.notify_all();
}

void APP_LoadingScreen::WaitForJobDone() const
{
    BThreadDone.wait(false);
}

bool APP_LoadingScreen::Click()
{
    if (!BReady)
        return false;
    if (Action click = OnClick)
        click(0);
    return true;
}

APP_LoadingScreen& APP_GetLoadingScreen()
{
    APP_LoadingScreen* screen = InstalledLoadingScreen;
    return screen ? *screen : HeadlessLoadingScreen();
}

void APP_SetLoadingScreen(APP_LoadingScreen* screen)
{
    InstalledLoadingScreen = screen;
}
