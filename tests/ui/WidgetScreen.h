#pragma once
// A small screen mode for the widget tests: a plain backdrop, the window manager, the frame's
// tooltips and a button list of its own, wired the way every screen of the game wires them;
// plus helpers to place the pointer and to act under the render lock between frames.

#include "APP_Game.h"
#include "APP_Input.h"
#include "APP_WindowShell.h"
#include "GEngine.h"
#include "GUIButtonList.h"
#include "GUI_GameModeBase.h"
#include "GUI_Tooltip.h"
#include "GUI_TextureCache.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

#include <functional>
#include <utility>

namespace uitest
{
constexpr unsigned WIDGET_BACKDROP = 0xFF806040; // r 0x40, g 0x60, b 0x80

class WidgetScreen : public GUI_GameModeBase, public GUIButtonList
{
  public:
    // Becomes the first mode of the program (the splash's place).
    WidgetScreen() { APP_GetWindowShell().SetModeObject(APP_Game::MODE_SPLASH, this); }

    void Draw() override
    {
        GEngine::GetEngine()->ClearScreen(WIDGET_BACKDROP);
        if (OnDraw)
            OnDraw();
        GUI_GetWindowManager().Draw();
        DrawButtons();
        GUI_Tooltip::DrawAll(BAllTooltips);
    }
    void ProcessInput() override
    {
        GUI_GetWindowManager().ProcessInput();
        GUIButtonList::ProcessInput();
    }
    void CheckClick() override
    {
        if (!GUI_GetWindowManager().CheckClick())
            GUIButtonList::CheckClick();
    }
    void CheckRightClick() override { GUI_GetWindowManager().CheckRightClick(); }
    void MouseWheelUp() override { GUI_GetWindowManager().MouseWheelUp(); }
    void MouseWheelDown() override { GUI_GetWindowManager().MouseWheelDown(); }
    void HandleKey(unsigned int scancode) override
    {
        GUI_GameModeBase::HandleKey(scancode);
        if (scancode == SDL_SCANCODE_ESCAPE && GUI_GetWindowManager().DialogActive())
            GUI_GetWindowManager().CloseTopDialog();
    }
    void Resize() override {}

    std::function<void()> OnDraw;
    bool BAllTooltips = false;
};

// Holds the render lock, as code outside the frame must while it touches textures.
struct RenderLocked
{
    RenderLocked() { GEngine::GetEngine()->LockRenderer(__FILE__, __LINE__); }
    ~RenderLocked() { GEngine::GetEngine()->UnlockRenderer(); }
    RenderLocked(const RenderLocked&) = delete;
    RenderLocked& operator=(const RenderLocked&) = delete;
};

// A window class's one window opened under the render lock, as a screen's click opens it; null
// when it did not open.
template <class Window, class... Args> Window* OpenUnderLock(Args&&... args)
{
    RenderLocked lock;
    Window::Create(std::forward<Args>(args)...);
    return Window::PTheWindow;
}

// A widget made, placed and added to the screen under the render lock, as its pictures are
// loaded when it is made.
template <class Widget, class... Args> Widget* AddUnderLock(RECT rect, Args&&... args)
{
    RenderLocked lock;
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->SetPosition(float(rect.left), float(rect.top), float(rect.right), float(rect.bottom));
    widget->AddToGUI();
    return widget;
}

// Deleted under the render lock, as its textures are released then.
template <class Widget> void DeleteUnderLock(Widget* widget)
{
    RenderLocked lock;
    delete widget;
}

// Puts the pointer there for direct calls between frames, with the frame's claim cleared.
inline void PointAt(float x, float y)
{
    GetInput().MouseX = x;
    GetInput().MouseY = y;
    GetInput().BMouseCaptured = false;
    GetInput().PCaptureWindow = nullptr;
}

// A plain window with the game's window frame, standing in for the windows that hold the
// tested panels.
class HostWindow : public GUI_WindowBase
{
  public:
    explicit HostWindow(RECT rect)
    {
        SetPosition(float(rect.left), float(rect.top), float(rect.right), float(rect.bottom));
        Background.SetTexture(GUI_TextureCache::TEXTURECACHE_WINDOW);
        Background.SetPosition(Rect, 32, true);
        AddToGUI();
    }
    void Draw() override
    {
        Background.Draw();
        GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
        DrawChildren();
        DrawButtons();
        GetTextEngine().ProcessTextQueue(-1);
    }
    GUI_WindowBackground Background;
};

// A host whose panels choose their own fonts, with no buttons of its own: the frame the
// election's windows draw around their panels.
class PanelHostWindow : public HostWindow
{
  public:
    using HostWindow::HostWindow;
    void Draw() override
    {
        Background.Draw();
        DrawChildren();
        GetTextEngine().ProcessTextQueue(-1);
    }
};
} // namespace uitest
