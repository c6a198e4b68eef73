// Closing the window while a worker job runs: the job ends before anything it uses is
// released, and it can take the render lock while the main thread waits for it.
#include "APP_WindowShell.h"
#include "GDebugEngine.h"
#include "RecordingMode.h"
#include "SIM_ThreadManager.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "app_sdlmain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace uitest;

namespace
{
std::atomic<bool> JobStarted{false};

int SlowJob(void*)
{
    JobStarted = true;
    // Until the window's close has begun, however long that takes: the job is surely still
    // running when the shut-down comes to wait for it.
    testsupport::WaitUntil([] { return !BActive; });
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    // The engine must still be there: a render target made and dropped again.
    engine->CreateRenderTarget(64, 64, "rt_test_job", true);
    bool made = engine->HasTexture("rt_test_job");
    engine->ReleaseTexture("rt_test_job");
    engine->UnlockRenderer();
    GetDebug().Debug("test job finished, target made: %d", made ? 1 : 0);
    return 0;
}

TEST(ShutDown, TheWindowClosedWhileAJobRunsWaitsForTheJobBeforeReleasing)
{
    std::vector<std::string> log;
    RecordingMode mode(log);
    UIHarness ui(1024, 768);
    APP_GetWindowShell().SetModeObject(APP_Game::MODE_SPLASH, &mode);
    ASSERT_TRUE(ui.Start());
    ui.StepFrames(1);
    ui.HoldJobs(true);
    ASSERT_TRUE(SIM_GetThreadManager().StartNewThread(SlowJob, "Test Job", nullptr));
    while (!JobStarted)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(ui.Close(), 0);

    std::string text = ui.Log();
    size_t finished = text.find("test job finished, target made: 1");
    size_t released = text.find("releasing GEngine");
    ASSERT_NE(finished, std::string::npos) << text;
    ASSERT_NE(released, std::string::npos);
    EXPECT_LT(finished, released);
    EXPECT_EQ(Count(log, "mode deactivate locked"), 1);
}
} // namespace
