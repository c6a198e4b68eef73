#pragma once
// A screen mode for the tests of the moving decorations: fills the screen with one colour and
// then runs what the test gives it, inside the frame.

#include "APP_Game.h"
#include "APP_WindowShell.h"
#include "GEngine.h"
#include "GUI_GameModeBase.h"
#include "UIHarness.h"

#include <functional>

namespace motiontest
{
// As the engine takes colours, 0xAABBGGRR.
constexpr unsigned RED = 0xFF0000FF;
constexpr unsigned GREEN = 0xFF00FF00;
constexpr unsigned BLUE = 0xFFFF0000;
constexpr unsigned BLACK = 0xFF000000;

// Runs the change under the render lock, as the worker and the input replay change the screens.
inline void UnderRenderLock(const std::function<void()>& change)
{
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    change();
    engine->UnlockRenderer();
}

inline uitest::Colour Rgb(unsigned packed)
{
    return {int(packed & 0xFF), int(packed >> 8 & 0xFF), int(packed >> 16 & 0xFF)};
}

class FillMode : public GUI_GameModeBase
{
  public:
    void Draw() override
    {
        GEngine::GetEngine()->ClearScreen(Colour);
        if (OnDraw)
            OnDraw();
    }
    unsigned Colour = BLACK;
    std::function<void()> OnDraw;
};

// The splash mode is the first the program shows: the fill mode stands in for it.
inline void Install(FillMode& mode)
{
    APP_GetWindowShell().SetModeObject(APP_Game::MODE_SPLASH, &mode);
}

// Runs the body once, inside the next frame, after the fill; the frame is drawn into the window
// when asked, for a test that looks at it.
inline void InFrame(uitest::UIHarness& ui, FillMode& mode, uitest::UIHarness::Frames frames,
                    const std::function<void()>& body)
{
    mode.OnDraw = body;
    ui.StepFrames(1, frames);
    mode.OnDraw = nullptr;
}

inline void InFrame(uitest::UIHarness& ui, FillMode& mode, const std::function<void()>& body)
{
    InFrame(ui, mode, uitest::UIHarness::Frames::NotDrawn, body);
}
} // namespace motiontest
