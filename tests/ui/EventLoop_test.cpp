// The main loop's passes, driven through SDL's queue: what a pass handles, in which order,
// and when it draws.
#include "APP_WindowShell.h"
#include "RecordingMode.h"
#include "UIHarness.h"
#include "app_sdlmain.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace uitest;

namespace
{
// A mouse button event with every field zero except type and button, so its position is 0, 0.
SDL_Event Button(Uint32 type, int button = SDL_BUTTON_LEFT)
{
    SDL_Event event = {};
    event.type = type;
    event.button.button = Uint8(button);
    return event;
}

SDL_Event Key(SDL_Scancode scancode)
{
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    return event;
}

SDL_Event Quit()
{
    SDL_Event event = {};
    event.type = SDL_QUIT;
    return event;
}

// Counts occurrences anywhere in the text, not whole lines. The search resumes one character past
// each hit, so overlapping matches count too: "aa" is found twice in "aaa".
int CountInText(const std::string& text, const std::string& line)
{
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++n;
    return n;
}

struct LoopCase
{
    const char* Name;
    // Puts events into SDL's queue, runs passes and checks the mode's log.
    std::function<void(UIHarness&, RecordingMode&, std::vector<std::string>&)> Run;
};

const LoopCase CASES[] = {
    {"QuitInThePassOfClicksHandlesNoneAndDrawsNothing",
     [](UIHarness& ui, RecordingMode&, std::vector<std::string>& log)
     {
         // Drops what the start and the first two frames recorded, so that only this pass is
         // judged.
         log.clear();
         UIHarness::Push(Button(SDL_MOUSEBUTTONDOWN));
         UIHarness::Push(Button(SDL_MOUSEBUTTONUP));
         UIHarness::Push(Quit());
         UIHarness::Push(Button(SDL_MOUSEBUTTONDOWN));
         // The quit is third in the queue, yet the two button events ahead of it must leave no
         // trace in the log either.
         mainLoop();
         EXPECT_FALSE(BActive);
         // The streamed front() is evaluated only when the check fails, that is, when the log has
         // an entry.
         EXPECT_TRUE(log.empty()) << log.front();
     }},
    {"CloseWhileStoppingIsNotHandledTwice",
     [](UIHarness& ui, RecordingMode&, std::vector<std::string>&)
     {
         UIHarness::Push(UIHarness::WindowEvent(SDL_WINDOWEVENT_CLOSE));
         UIHarness::Push(UIHarness::WindowEvent(SDL_WINDOWEVENT_CLOSE));
         mainLoop();
         // This one arrives when the loop has already been told to stop, unlike the pair above,
         // which shares a pass.
         UIHarness::Push(UIHarness::WindowEvent(SDL_WINDOWEVENT_CLOSE));
         mainLoop();
         EXPECT_FALSE(BActive);
         ui.Close();
         std::string text = ui.Log();
         EXPECT_EQ(CountInText(text, "Window close"), 1);
         EXPECT_EQ(CountInText(text, "releasing GEngine"), 1);
     }},
    {"AResizeIsHandledBeforeTheInputOfItsPass",
     [](UIHarness& ui, RecordingMode&, std::vector<std::string>& log)
     {
         log.clear();
         UIHarness::Push(Key(SDL_SCANCODE_A));
         UIHarness::Push(Button(SDL_MOUSEBUTTONDOWN));
         // Pushed last but expected first in the log: the order of the queue does not decide here.
         UIHarness::Push(UIHarness::WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 800));
         mainLoop();
         // Guards the indexing below; further entries, such as a draw, may follow the three.
         ASSERT_GE(log.size(), 3u);
         EXPECT_EQ(log[0], "mode resize locked");
         EXPECT_EQ(log[1], "mode key 4");
         EXPECT_EQ(log[2], "mode click");
     }},
    {"AKeyThatEndsTheProgramLeavesTheRestOfTheBatch",
     [](UIHarness& ui, RecordingMode& mode, std::vector<std::string>& log)
     {
         mode.OnKey = [](unsigned scancode)
         {
             if (scancode == SDL_SCANCODE_Q)
                 GetGame().ReleaseResources();
         };
         log.clear();
         UIHarness::Push(Key(SDL_SCANCODE_A));
         UIHarness::Push(Key(SDL_SCANCODE_Q));
         UIHarness::Push(Key(SDL_SCANCODE_B));
         UIHarness::Push(Button(SDL_MOUSEBUTTONDOWN));
         mainLoop();
         // The whole log is compared, so B (scancode 5), the click and a draw are all ruled out
         // after Q (scancode 20).
         EXPECT_EQ(log, (std::vector<std::string>{"mode key 4", "mode key 20"}));
         EXPECT_FALSE(BActive);
     }},
    {"NoFramesWithoutTheFocusAndOneOnTheFirstPassAfter",
     [](UIHarness& ui, RecordingMode&, std::vector<std::string>& log)
     {
         log.clear();
         UIHarness::Push(UIHarness::WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
         mainLoop();
         // A second pass with no new event: the lost focus must hold beyond the pass that reported
         // it.
         mainLoop();
         EXPECT_FALSE(BHasFocus);
         EXPECT_EQ(Count(log, "mode draw"), 0);
         UIHarness::Push(UIHarness::WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
         mainLoop();
         EXPECT_EQ(Count(log, "mode draw"), 1);
     }},
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const LoopCase& c, std::ostream* os)
{
    *os << c.Name;
}

class EventLoop : public ::testing::TestWithParam<LoopCase>
{
};

TEST_P(EventLoop, Pass)
{
    // Declared before the mode that writes to it, and both before the harness, so they are
    // destroyed after it.
    std::vector<std::string> log;
    RecordingMode mode(log);
    UIHarness ui(1280, 800);
    APP_GetWindowShell().SetModeObject(APP_Game::MODE_SPLASH, &mode);
    ASSERT_TRUE(ui.Start());
    ui.StepFrames(2);
    GetParam().Run(ui, mode, log);
    // Reached even when an ASSERT in the case fails, since that leaves only the lambda. Cases that
    // have already stopped the program must also get 0 here.
    EXPECT_EQ(ui.Close(), 0);
}

// Each Name becomes part of a test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EventLoop, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.Name); });
} // namespace
