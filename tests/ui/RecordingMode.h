#pragma once
// A screen mode for the shell's tests: records what the shell calls on it, in order, and
// draws known rectangles with a named element in the middle of the screen.

#include "APP_Game.h"
#include "APP_Input.h"
#include "GEngine.h"
#include "GUI_BaseElement.h"
#include "GUI_Cursor.h"
#include "GUI_GameModeBase.h"
#include "GUI_MainMenu.h"

#include <functional>
#include <string>
#include <vector>

namespace uitest
{
// Colours as the engine takes them, 0xAABBGGRR, and as the frame gives them back.
constexpr unsigned BACKDROP = 0xFF402010; // r 0x10, g 0x20, b 0x40
constexpr unsigned RED_BOX = 0xFF0000E0;
constexpr unsigned GREEN_BOX = 0xFF00C000;
constexpr RECT RED_RECT{100, 100, 300, 200};
constexpr RECT GREEN_RECT{400, 300, 500, 400};

// True while the render lock is held on this thread: the lock makes the GL context current.
inline bool RenderLockHeld()
{
    return SDL_GL_GetCurrentContext() != nullptr;
}

template <class Base> class Recording : public Base
{
  public:
    explicit Recording(std::vector<std::string>& log, const std::string& name = "mode") : Log(log), Name(name)
    {
        Button.SetName("test_button");
    }

    void Draw() override
    {
        Log.push_back(Name + " draw");
        GEngine* engine = GEngine::GetEngine();
        engine->ClearScreen(BACKDROP);
        engine->FillRect(&RED_RECT, RED_BOX);
        engine->FillRect(&Button.Rect, GREEN_BOX);
        if (OnDraw)
            OnDraw();
    }
    void HandleKey(unsigned int scancode) override
    {
        Log.push_back(Name + " key " + std::to_string(scancode));
        if (OnKey)
            OnKey(scancode);
        Base::HandleKey(scancode);
    }
    void HandleCharacter(char c) override { Log.push_back(Name + " char " + std::string(1, c)); }
    void CheckClick() override
    {
        Log.push_back(Name + " click");
        if (Button.PtInside(GetInput().MouseX, GetInput().MouseY))
            Log.push_back(Name + " button clicked");
    }
    void CheckRightClick() override { Log.push_back(Name + " right click"); }
    void Activate() override
    {
        Log.push_back(Name + " activate" + Locked());
        if (OnActivate)
            OnActivate();
    }
    void Deactivate() override
    {
        Log.push_back(Name + " deactivate" + Locked());
        Base::Deactivate();
    }
    void Resize() override
    {
        Log.push_back(Name + " resize" + Locked());
        Button.SetPosition(float(GREEN_RECT.left), float(GREEN_RECT.top), float(GREEN_RECT.right),
                           float(GREEN_RECT.bottom));
    }
    void MouseWheelUp() override { Log.push_back(Name + " wheel up"); }
    void MouseWheelDown() override { Log.push_back(Name + " wheel down"); }

    std::vector<std::string>& Log;
    std::string Name;
    GUI_BaseElement Button;
    std::function<void()> OnDraw;
    std::function<void(unsigned)> OnKey;
    std::function<void()> OnActivate;

  private:
    static std::string Locked() { return RenderLockHeld() ? " locked" : ""; }
};

using RecordingMode = Recording<GUI_GameModeBase>;
using RecordingMenu = Recording<GUI_MainMenu>;

// How many entries of the log are exactly this.
inline int Count(const std::vector<std::string>& log, const std::string& entry)
{
    int n = 0;
    for (const std::string& e : log)
        n += e == entry;
    return n;
}
} // namespace uitest

