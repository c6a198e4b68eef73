/*
 * Turns SDL events and the polled mouse into a pointer position in screen units and into calls of
 * the virtual handlers. A press, release or wheel event stores its position at once and sets a
 * flag; the next Process uses up that flag instead of polling the mouse. Until Initialise is
 * called events are dropped, but Process still follows the pointer.
 */
#include "GUI_InputManager.h"

#include "GEngine.h"
#include "SIM_HookSlot.h"

#include <cmath>
#include <cstring>

void GUI_InputManager::UpdateStill()
{
    // The anchor moves only when the count restarts, so slow drift adds up: from an anchor at 100,
    // steps to 105 and 110 count as still, but 115 is 15 away, so it resets the count and becomes
    // the anchor.
    if (std::fabs(MouseX - StillX) < STILL_DISTANCE && std::fabs(MouseY - StillY) < STILL_DISTANCE)
        ++StillFrames;
    else
    {
        StillFrames = 0;
        StillX = MouseX;
        StillY = MouseY;
    }
}

bool GUI_InputManager::WindowToScreen(int windowX, int windowY, float& x, float& y)
{
    GEngine* engine = GEngine::GetEngine();
    int backWidth = 0, backHeight = 0;
    engine->GetBackbufferSize(backWidth, backHeight);
    if (backWidth <= 0 || backHeight <= 0)
        return false;
    // With a back buffer 1280 wide and a mode 1024 wide, window x 640 becomes 512.5. The casts
    // come before the division, which in integers would give 0 for positions inside the window.
    x = static_cast<float>(windowX) / static_cast<float>(backWidth) *
            static_cast<float>(engine->CurrentMode.Width) +
        0.5f;
    y = static_cast<float>(windowY) / static_cast<float>(backHeight) *
            static_cast<float>(engine->CurrentMode.Height) +
        0.5f;
    return true;
}

void GUI_InputManager::TakeEventPosition(int windowX, int windowY)
{
    if (WindowToScreen(windowX, windowY, MouseX, MouseY))
        BEventPosition = true;
}

GUI_InputManager& GUI_GetInput()
{
    return SIM_GetHookSlot<GUI_InputManager>().Get();
}

void GUI_SetInput(GUI_InputManager* input)
{
    SIM_GetHookSlot<GUI_InputManager>().Set(input);
}

void GUI_InputManager::Process()
{
    BMouseCaptured = false;
    PCaptureWindow = nullptr;
    UpdateStill();
    if (BEventPosition)
    {
        // This frame shows the result of the click where it was made.
        BEventPosition = false;
        return;
    }
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    WindowToScreen(x, y, MouseX, MouseY); // without a window the position stays
}

void GUI_InputManager::OnKeyboardMessage(const SDL_Event& event)
{
    if (!BInitialised)
        return;
    switch (event.type)
    {
    case SDL_TEXTINPUT:
    {
        // Plain ASCII only: an accented letter arrives as two bytes and is dropped, as is a
        // text of several characters at once.
        const unsigned char* text = reinterpret_cast<const unsigned char*>(event.text.text);
        if (text[0] != 0 && text[1] == 0 && text[0] < 128)
            ProcessCharacter(static_cast<char>(text[0]));
        break;
    }
    case SDL_KEYDOWN:
        // SDL repeats this event while a key is held, and each repeat is passed on.
        ProcessKey(static_cast<unsigned int>(event.key.keysym.scancode));
        break;
    default:
        break;
    }
}

void GUI_InputManager::OnMouseMessage(const SDL_Event& event)
{
    if (!BInitialised)
        return;
    switch (event.type)
    {
    case SDL_MOUSEWHEEL:
#if SDL_VERSION_ATLEAST(2, 26, 0)
        TakeEventPosition(event.wheel.mouseX, event.wheel.mouseY);
#endif
        // A sideways swipe (vertical amount 0) counts as a step down.
        if (event.wheel.y > 0)
            MouseWheelUp();
        else
            MouseWheelDown();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Other buttons leave before their position is taken, so they do not hold the pointer for
        // a frame.
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT)
            break;
        // Taken before the handler runs, so that it sees the pointer where the press happened.
        TakeEventPosition(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT)
            LeftMouseDown();
        else if (event.button.button == SDL_BUTTON_RIGHT)
            RightMouseDown();
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT)
            break;
        TakeEventPosition(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT)
            LeftMouseUp();
        else if (event.button.button == SDL_BUTTON_RIGHT)
            RightMouseUp();
        break;
    default:
        break; // a motion alone: the position is read once per frame
    }
}

bool GUI_InputManager::KeyDown(int scancode) const
{
    int length = 0;
    const Uint8* state = SDL_GetKeyboardState(&length);
    if (!state || scancode < 0 || scancode >= length)
        return false;
    return state[scancode] != 0;
}

bool GUI_InputManager::IsAltDown() const
{
    // KMOD_ALT covers both the left and the right Alt key.
    return (SDL_GetModState() & KMOD_ALT) != 0;
}
