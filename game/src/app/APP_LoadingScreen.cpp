#include "APP_LoadingScreen.h"

#include "GDebugEngine.h"
#include "GInterfaceRandom.h"
#include "SIM_ThreadManager.h"

namespace
{
std::atomic<APP_LoadingScreen*> Installed{nullptr};

APP_LoadingScreen& Headless()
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
    SmallGearAngle = GInterfaceRandom::Real(0, 360);
    LargeGearAngle = GInterfaceRandom::Real(0, 360);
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
    APP_LoadingScreen* screen = Installed;
    return screen ? *screen : Headless();
}

void APP_SetLoadingScreen(APP_LoadingScreen* screen)
{
    Installed = screen;
}
