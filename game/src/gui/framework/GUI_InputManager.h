#pragma once
// The mouse and keyboard state that the widgets read during a frame, and the decoding of
// SDL's keyboard and mouse events into calls of the handlers below. The handlers of this
// base only keep the left button's state; the shell's input routes the events to the game and
// installs itself as the one the widgets read (`GUI_GetInput`).

#include <SDL.h>

class GUI_WindowBase;

class GUI_InputManager
{
  public:
    GUI_InputManager() = default;
    virtual ~GUI_InputManager() = default;

    // Once per frame, first: this frame's capture cleared, the still count, then the new
    // pointer position. After a press, a
    // release or a wheel step the frame keeps that event's position (the pointer may have
    // moved on since, or, for a queued event, SDL's own state may not have caught up).
    virtual void Process();
    virtual void MouseWheelUp() {}
    virtual void MouseWheelDown() {}
    virtual void LeftMouseDown() { BLeftDown = true; }
    virtual void LeftMouseUp() { BLeftDown = false; }
    virtual void RightMouseDown() {}
    virtual void RightMouseUp() {}
    virtual void ProcessKey(unsigned int scancode) {}
    virtual void ProcessCharacter(char character) {}

    // Messages are ignored until start-up has enabled them.
    void Initialise() { BInitialised = true; }
    void OnKeyboardMessage(const SDL_Event& event);
    void OnMouseMessage(const SDL_Event& event);
    // Whether the key is held now; false for a scancode outside SDL's keyboard state.
    bool KeyDown(int scancode) const;
    bool IsAltDown() const;
    // A position in window coordinates in screen units; false (and nothing set) without a
    // window to scale by.
    static bool WindowToScreen(int windowX, int windowY, float& x, float& y);

    // The still count: the pointer of the previous frame against the anchor. A move of less
    // than this many units in both axes counts as still.
    static constexpr float STILL_DISTANCE = 12.0f;

    float MouseX = 100;
    float MouseY = 100;
    bool BLeftDown = false;
    int StillFrames = 0;
    float StillX = 0;
    float StillY = 0;
    bool BInitialised = false;
    // The window that took the mouse in this frame: those beneath it leave the pointer alone.
    bool BMouseCaptured = false;
    GUI_WindowBase* PCaptureWindow = nullptr; // not owned

  protected:
    // The still count step alone, so that it can be driven without a window.
    void UpdateStill();

  private:
    // A press, release or wheel step is hit-tested where it happened, not where the pointer
    // was at the start of the frame: a tap delivers its motion and its press together.
    void TakeEventPosition(int windowX, int windowY);
    bool BEventPosition = false;
};

// The input the widgets read: the one the shell installed, else a plain one that routes nowhere
// (a screen built without the shell, as some tests do).
GUI_InputManager& GUI_GetInput();
// Installs the shell's input (null puts the plain one back); the caller keeps it alive.
void GUI_SetInput(GUI_InputManager* input);
