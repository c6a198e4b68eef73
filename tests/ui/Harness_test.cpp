// The harness itself: a test mode draws known rectangles and holds a named element; a click
// by name reaches it, the probes find the colours, and two runs draw the same frame. Stand-ins
// that fail or leak on purpose show that no failed check or leak passes through the tests'
// wrapper or a child of RunInChild.
#include "APP_WindowShell.h"
#include "GUI_Transition.h"
#include "RecordingMode.h"
#include "SimrunSupport.h"
#include "UIHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace uitest;

namespace
{
const std::vector<Probe> PROBES = {
    {50, 50, {0x10, 0x20, 0x40}},         // backdrop
    {RED_RECT.left, RED_RECT.top, {0xE0, 0, 0}},
    {RED_RECT.right - 1, RED_RECT.bottom - 1, {0xE0, 0, 0}},
    {RED_RECT.right, RED_RECT.bottom, {0x10, 0x20, 0x40}}, // right and bottom edges are outside
    {450, 350, {0, 0xC0, 0}},
};

TEST(Harness, ClickByNameReachesTheElementAndProbesFindTheColours)
{
    std::vector<std::string> log;
    RecordingMode mode(log);
    UIHarness ui(1280, 800);
    APP_GetWindowShell().SetModeObject(APP_Game::MODE_SPLASH, &mode);
    ASSERT_TRUE(ui.Start());
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ASSERT_EQ(ui.FrameWidth(), 1280);
    ASSERT_EQ(ui.FrameHeight(), 800);
    ui.CheckProbes(PROBES);
    ui.SaveShot("test_mode");

    ui.ClickByName("test_button");
    EXPECT_EQ(Count(log, "mode button clicked"), 1);
    ui.Click(10, 10);
    EXPECT_EQ(Count(log, "mode click"), 2);
    EXPECT_EQ(Count(log, "mode button clicked"), 1);
    EXPECT_EQ(ui.Close(), 0);
}

TEST(Harness, TwoRunsDrawTheSameFrame)
{
    auto run = []
    {
        std::vector<std::string> log;
        RecordingMode mode(log);
        UIHarness ui(800, 600);
        APP_GetWindowShell().SetModeObject(APP_Game::MODE_SPLASH, &mode);
        if (!ui.Start())
            return std::string("no start");
        ui.StepFrames(5, UIHarness::Frames::Drawn);
        ui.SaveShot("run");
        std::string frame(ui.Frame().begin(), ui.Frame().end());
        ui.Close();
        return frame;
    };
    std::string first = RunInChild(run);
    std::string second = RunInChild(run);
    ASSERT_EQ(first.size(), size_t(800 * 600 * 3));
    EXPECT_TRUE(first == second);
}

// Each step draws its last pass into the window only when asked (RunUntil then draws every
// pass), and a look at the pixels of a frame it did not draw fails once, naming the step and the
// line that made it.
TEST(Harness, AStepDrawsItsLastPassOnlyWhenAskedAndALookAtAnUndrawnOneNamesTheStep)
{
    std::vector<std::string> log;
    RecordingMode mode(log);
    UIHarness ui(1280, 800);
    APP_GetWindowShell().SetModeObject(APP_Game::MODE_SPLASH, &mode);
    ASSERT_TRUE(ui.Start());
    using Frames = UIHarness::Frames;
    struct Case
    {
        const char* Step;
        int Line;
        int DrawnPasses;
        std::function<void(Frames)> Run;
    } cases[] = {
        {"StepFrames", __LINE__, 1, [&](Frames f) { ui.StepFrames(3, f); }},
        {"RunUntil", __LINE__, 3, [&](Frames f) { ui.RunUntil([] { return false; }, 3, f); }},
        {"MoveMouse", __LINE__, 1, [&](Frames f) { ui.MoveMouse(600, 600, f); }},
        {"Click", __LINE__, 1, [&](Frames f) { ui.Click(10, 10, f); }},
        {"Click", __LINE__, 1, [&](Frames f) { ui.Click(10, 10, SDL_BUTTON_RIGHT, f); }},
        {"Tap", __LINE__, 1, [&](Frames f) { ui.Tap(10, 10, f); }},
        {"ClickByName", __LINE__, 1, [&](Frames f) { ui.ClickByName("test_button", f); }},
        {"PressKey", __LINE__, 1, [&](Frames f) { ui.PressKey(SDL_SCANCODE_A, f); }},
        {"PressKey", __LINE__, 1, [&](Frames f) { ui.PressKey(SDL_SCANCODE_A, KMOD_LSHIFT, f); }},
        {"TypeText", __LINE__, 1, [&](Frames f) { ui.TypeText("a", f); }},
        {"Wheel", __LINE__, 1, [&](Frames f) { ui.Wheel(1, f); }},
    };
    const auto drawn = [&] { return ui.FramesDrawn - ui.FramesNotDrawn; };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.Step) + " of line " + std::to_string(c.Line));
        int before = drawn();
        c.Run(Frames::NotDrawn);
        EXPECT_EQ(drawn(), before);
        const std::string named = std::string(c.Step) + " at " + __FILE__ + ":" + std::to_string(c.Line);
        EXPECT_NONFATAL_FAILURE(ui.PixelAt(50, 50), named);
        // Once for each frame: the picture is not written either.
        EXPECT_FALSE(std::filesystem::remove(ui.SaveShot("undrawn")));

        before = drawn();
        c.Run(Frames::Drawn);
        EXPECT_EQ(drawn(), before + c.DrawnPasses);
        // Away from the pointer, which the steps leave at (10, 10), (600, 600) or the button.
        ui.CheckProbes({{1000, 700, {0x10, 0x20, 0x40}},
                        {RED_RECT.left, RED_RECT.top, {0xE0, 0, 0}},
                        {RED_RECT.right - 1, RED_RECT.bottom - 1, {0xE0, 0, 0}}});
    }
    EXPECT_EQ(ui.Close(), 0);
}

// A wipe draws the screen it wipes from only where a frame can show it: started in a drawn pass
// (or with BDrawWipeStarts) its frames show the old screen; started in a pass not drawn, a look at
// a frame of it fails, naming the wipe, and the frames after its end are whole.
TEST(Harness, AWipeStartedInAPassNotDrawnCannotBeLookedAtUntilItEnds)
{
    std::vector<std::string> log;
    RecordingMode mode(log);
    UIHarness ui(1280, 800);
    APP_GetWindowShell().SetModeObject(APP_Game::MODE_SPLASH, &mode);
    ASSERT_TRUE(ui.Start());
    // A key wipes from the test screen to a blue one and back.
    bool blue = false;
    mode.OnKey = [&](unsigned)
    {
        GUI_GetTransition().InitiateTransition();
        blue = !blue;
    };
    mode.OnDraw = [&]
    {
        if (blue)
            GEngine::GetEngine()->ClearScreen(0xFFFF0000);
    };
    ui.StepFrames(1);
    const GUI_Transition& wipe = GUI_GetTransition();
    const auto wipeEnds = [&] { return ui.RunUntil([&] { return !wipe.BInTransition; }, 60); };
    using Frames = UIHarness::Frames;

    ui.PressKey(SDL_SCANCODE_A, Frames::Drawn);
    ASSERT_TRUE(wipe.BInTransition);
    ui.CheckProbes(PROBES);
    ASSERT_TRUE(wipeEnds());

    ui.PressKey(SDL_SCANCODE_A);
    ui.StepFrames(2, Frames::Drawn);
    ASSERT_TRUE(wipe.BInTransition);
    EXPECT_NONFATAL_FAILURE(ui.PixelAt(50, 50), "the wipe began in a pass that was not drawn");
    EXPECT_FALSE(std::filesystem::remove(ui.SaveShot("mid-wipe")));
    ASSERT_TRUE(wipeEnds());
    ui.StepFrames(1, Frames::Drawn);
    ui.CheckProbes(PROBES);

    ui.BDrawWipeStarts = true;
    ui.PressKey(SDL_SCANCODE_A);
    ui.StepFrames(1, Frames::Drawn);
    ASSERT_TRUE(wipe.BInTransition);
    // A frame in, the circle of the blue screen is still far from every probe.
    ui.CheckProbes(PROBES);
    EXPECT_EQ(ui.Close(), 0);
}

// This program run again with PALVANE_HARNESS_STAND_IN set plays the stand-in it names in the
// test below instead of the test.
const char* const STAND_IN = "PALVANE_HARNESS_STAND_IN";

// A megabyte that nothing points to once this returns.
void Leak()
{
    void* lost = std::malloc(1 << 20);
    std::memset(lost, 1, 1 << 20);
}

// The leak check while a thread's block of dynamic thread-local storage starts 16 bytes past a
// page boundary, where the sanitizer runtime takes the allocator's header before it for a block
// header of old glibc (see tests/support/run-sanitized). Each try is a thread of its own, whose
// block the library's first use in it makes: first the thread takes small blocks until the
// allocator's next one of that size starts at a page boundary.
void CheckLeaksWithATlsBlockPastAPage()
{
    void* library = dlopen(TLS_STAND_IN_PATH, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    using BlockFunction = long* (*)();
    static BlockFunction block;
    block = reinterpret_cast<BlockFunction>(dlsym(library, "TlsStandInBlock"));
    ASSERT_NE(block, nullptr);
    bool placed = false;
    for (int attempt = 0; attempt < 20 && !placed; ++attempt)
    {
        std::promise<bool> ready;
        std::promise<void> release;
        std::thread thread(
            [&]
            {
                // A fixed array: a growing list would itself take blocks of that size.
                static void* taken[1 << 16];
                int count = 0;
                while (count < int(std::size(taken)))
                {
                    taken[count] = std::malloc(16);
                    if ((reinterpret_cast<uintptr_t>(taken[count++]) & 4095) == 4096 - 16)
                        break;
                }
                const bool pastAPage = (reinterpret_cast<uintptr_t>(block()) & 4095) == 16;
                ready.set_value(pastAPage);
                release.get_future().wait();
                for (int i = 0; i < count; ++i)
                    std::free(taken[i]);
            });
        placed = ready.get_future().get();
        if (placed)
        {
#if defined(__SANITIZE_ADDRESS__)
            __lsan_do_leak_check();
#endif
            std::printf("the leak check ran with a block 16 bytes past a page\n");
        }
        release.set_value();
        thread.join();
    }
    EXPECT_TRUE(placed) << "no thread's block started 16 bytes past a page";
}

TEST(Harness, NoFailedCheckOrLeakPassesThroughTheWrapperOrAChild)
{
    if (const char* standIn = std::getenv(STAND_IN))
    {
        const std::string what = standIn;
        if (what == "child passes")
            EXPECT_EQ(RunInChild([] { return std::string("returned"); }), "returned");
        else if (what == "child fails")
            RunInChild(
                []
                {
                    ADD_FAILURE() << "a planted failure";
                    return std::string();
                });
        else if (what == "child leaks")
            RunInChild(
                []
                {
                    Leak();
                    return std::string();
                });
        else if (what == "leaks")
            Leak();
        else if (what == "tls block past a page")
            CheckLeaksWithATlsBlockPastAPage();
        return;
    }

    testsupport::TempFolder folder;
    const std::string wrapper = std::string(PALVANE_TEST_SOURCE_DIR) + "/tests/ui/run-ui-test";
    char self[PATH_MAX] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    struct Case
    {
        const char* StandIn;
        bool Passes;
        const char* Shown; // in its output
        bool LeakCheck;    // needs the sanitizer build
    };
    const Case cases[] = {
        {"child passes", true, "[  PASSED  ] 1 test", false},
        {"child fails", false, "in the child:\nFailed\na planted failure", false},
        {"child leaks", false, "LeakSanitizer: detected memory leaks", true},
        {"leaks", false, "LeakSanitizer: detected memory leaks", true},
        // The cause of LeakSanitizer's tracer crashes, mended by the wrapper.
        {"tls block past a page", true, "the leak check ran with a block 16 bytes past a page", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.StandIn);
#if !defined(__SANITIZE_ADDRESS__)
        if (c.LeakCheck)
            continue;
#endif
        setenv(STAND_IN, c.StandIn, 1);
        const testsupport::SimrunResult run = testsupport::RunProgram(wrapper, {self, filter}, folder);
        unsetenv(STAND_IN);
        EXPECT_EQ(run.Status == 0, c.Passes) << run.Out << run.Err;
        EXPECT_NE((run.Out + run.Err).find(c.Shown), std::string::npos) << run.Out << run.Err;
    }

#if defined(__SANITIZE_ADDRESS__) && __GNUC__ < 14
    // Without the wrapper's option that run shows the crash: the runtime still has the fault.
    {
        const char* options = std::getenv("ASAN_OPTIONS");
        const std::string saved = options ? options : "";
        setenv("ASAN_OPTIONS", (saved + ":intercept_tls_get_addr=1").c_str(), 1);
        setenv(STAND_IN, "tls block past a page", 1);
        const testsupport::SimrunResult run = testsupport::RunProgram(self, {filter}, folder);
        unsetenv(STAND_IN);
        setenv("ASAN_OPTIONS", saved.c_str(), 1);
        EXPECT_NE(run.Status, 0);
        EXPECT_NE(run.Err.find("Tracer caught signal"), std::string::npos) << run.Out << run.Err;
    }
#endif

    // A run whose check failed as LeakSanitizer's tracer crashed, and that would pass if run
    // again, fails: the wrapper runs it once.
    const std::string once = folder / "ran";
    const testsupport::SimrunResult crashed =
        testsupport::RunProgram(wrapper,
                                {"/bin/sh", "-c",
                                 "[ -e \"$1\" ] && exit 0; : > \"$1\"; echo \"[  FAILED  ] StandIn.Check\"; "
                                 "echo \"Tracer caught signal 11\" >&2; exit 1",
                                 "stand-in", once},
                                folder);
    EXPECT_EQ(crashed.Status, 1) << crashed.Out << crashed.Err;
}
} // namespace
