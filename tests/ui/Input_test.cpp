// The input manager's decoding of hand-built SDL events, its still count, and the frame's
// pacing on the fixed clock, with no window; and where a click lands on a window of the
// framework, through the harness.
#include "APP_Game.h"
#include "GClock.h"
#include "GTimer.h"
#include "GUI_ButtonBase.h"
#include "GUI_InputManager.h"
#include "GUI_WindowBase.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
class RecordingInput : public GUI_InputManager
{
  public:
    void MouseWheelUp() override { Calls.push_back("wheel up"); }
    void MouseWheelDown() override { Calls.push_back("wheel down"); }
    void LeftMouseDown() override
    {
        GUI_InputManager::LeftMouseDown();
        Calls.push_back("left down");
    }
    void LeftMouseUp() override
    {
        GUI_InputManager::LeftMouseUp();
        Calls.push_back("left up");
    }
    void RightMouseDown() override { Calls.push_back("right down"); }
    void RightMouseUp() override { Calls.push_back("right up"); }
    void ProcessKey(unsigned int scancode) override { Calls.push_back("key " + std::to_string(scancode)); }
    void ProcessCharacter(char c) override { Calls.push_back(std::string("char ") + c); }
    void Still(float x, float y)
    {
        MouseX = x;
        MouseY = y;
        UpdateStill();
    }
    std::vector<std::string> Calls;
};

SDL_Event Text(const char* text)
{
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

SDL_Event Of(Uint32 type, int detail)
{
    SDL_Event event = {};
    event.type = type;
    if (type == SDL_MOUSEWHEEL)
        event.wheel.y = detail;
    else if (type == SDL_KEYDOWN || type == SDL_KEYUP)
        event.key.keysym.scancode = SDL_Scancode(detail);
    else
        event.button.button = Uint8(detail);
    return event;
}

TEST(Input, EventsDecodeToTheHandlers)
{
    struct
    {
        SDL_Event Event;
        std::vector<std::string> Calls;
    } cases[] = {
        {Text("a"), {"char a"}},
        {Text("\xc3\xa9"), {}}, // an accented letter: two bytes
        {Text("ab"), {}},
        {Of(SDL_KEYDOWN, SDL_SCANCODE_F8), {"key 65"}},
        {Of(SDL_KEYUP, SDL_SCANCODE_F8), {}},
        {Of(SDL_MOUSEWHEEL, 2), {"wheel up"}},
        {Of(SDL_MOUSEWHEEL, 0), {"wheel down"}}, // a sideways swipe
        {Of(SDL_MOUSEWHEEL, -1), {"wheel down"}},
        {Of(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), {"left down"}},
        {Of(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), {"left up"}},
        {Of(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), {"right down"}},
        {Of(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), {"right up"}},
        {Of(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE), {}},
        {Of(SDL_MOUSEMOTION, 0), {}},
    };
    for (auto& c : cases)
    {
        RecordingInput before;
        before.OnKeyboardMessage(c.Event);
        before.OnMouseMessage(c.Event);
        EXPECT_TRUE(before.Calls.empty()) << "handled before Initialise: " << before.Calls.front();

        RecordingInput input;
        input.Initialise();
        if (c.Event.type == SDL_TEXTINPUT || c.Event.type == SDL_KEYDOWN || c.Event.type == SDL_KEYUP)
            input.OnKeyboardMessage(c.Event);
        else
            input.OnMouseMessage(c.Event);
        EXPECT_EQ(input.Calls, c.Calls) << "event type " << c.Event.type;
    }
}

TEST(Input, TheLeftButtonStateFollowsPressAndRelease)
{
    RecordingInput input;
    input.Initialise();
    input.OnMouseMessage(Of(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    EXPECT_TRUE(input.BLeftDown);
    input.OnMouseMessage(Of(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    EXPECT_FALSE(input.BLeftDown);
}

TEST(Input, TheStillCountKeepsItsAnchorForMovesUnderTwelveUnits)
{
    RecordingInput input;
    input.Still(100, 100); // away from the first anchor (0, 0): re-anchors
    EXPECT_EQ(input.StillFrames, 0);
    input.Still(100, 100);
    input.Still(111, 89); // 11 units in each axis from the anchor
    EXPECT_EQ(input.StillFrames, 2);
    input.Still(112, 100); // 12 units: a move
    EXPECT_EQ(input.StillFrames, 0);
    EXPECT_EQ(input.StillX, 112);
    input.Still(101, 100); // 11 from the new anchor
    EXPECT_EQ(input.StillFrames, 1);
}

TEST(Pacing, TheFrameSleepsOnceWithTheRetraceAndUpToASixtiethWithout)
{
    GClock::SetFixed(true);
    struct
    {
        double FrameMs;
        bool Retrace;
        uint64_t Sleeps;
        double EndMs;
    } cases[] = {
        {10, true, 1, 11},          {20, true, 0, 20},       {15.99, true, 1, 16.99},
        {10, false, 1, 1000.0 / 60}, {17, false, 0, 17}, {0, false, 1, 1000.0 / 60},
    };
    for (const auto& c : cases)
    {
        GTimer timer;
        timer.StartTimer();
        uint64_t start = GClock::Counter();
        uint64_t sleeps = GClock::FixedSleepCount();
        GClock::Advance(c.FrameMs);
        APP_Game::PaceFrame(timer, c.Retrace);
        double elapsed = double(GClock::Counter() - start) * 1000.0 / double(GClock::Frequency());
        EXPECT_EQ(GClock::FixedSleepCount() - sleeps, c.Sleeps) << c.FrameMs << " ms, retrace " << c.Retrace;
        EXPECT_NEAR(elapsed, c.EndMs, 0.001) << c.FrameMs << " ms, retrace " << c.Retrace;
    }
    GClock::SetFixed(false);
}

// Two buttons side by side on a window; each press that reaches one is noted.
std::vector<unsigned long> Pressed;
constexpr RECT INPUT_PANEL{100, 100, 500, 300};
constexpr RECT LEFT_BUTTON{120, 150, 280, 250}, RIGHT_BUTTON{320, 150, 480, 250};

TEST(Input, APressActsWhereItHappenedNotWhereTheFrameBeganOnAWindow)
{
    uitest::WidgetScreen screen;
    uitest::UIHarness ui(800, 600);
    ASSERT_TRUE(ui.Start());
    {
        uitest::RenderLocked lock;
        auto* panel = new GUI_WindowBase;
        panel->SetPosition(INPUT_PANEL.left, INPUT_PANEL.top, INPUT_PANEL.right, INPUT_PANEL.bottom);
        for (auto [rect, id] : {std::pair{LEFT_BUTTON, 1ul}, std::pair{RIGHT_BUTTON, 2ul}})
        {
            auto* button = new GUI_ButtonBase([](unsigned long id) { Pressed.push_back(id); }, id);
            button->SetPosition(rect.left, rect.top, rect.right, rect.bottom);
            panel->AddButton(button);
        }
        panel->AddToGUI();
    }
    // The pointer rests on the left button; a tap on the right one delivers its motion and
    // its press in one pass.
    ui.MoveMouse(200, 200);
    ui.Tap(400, 200);
    EXPECT_EQ(Pressed, std::vector<unsigned long>{2});
    // With no motion, a press acts where the pointer rests (SDL's own state, which the tap
    // did not move).
    ui.StepFrames(1);
    EXPECT_NEAR(GetInput().MouseX, 200, 1);
    Pressed.clear();
    ui.Click(200, 200);
    EXPECT_EQ(Pressed, std::vector<unsigned long>{1});
}
} // namespace
