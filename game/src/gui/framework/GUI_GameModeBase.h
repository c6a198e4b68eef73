#pragma once
// The base of the full-screen modes (splash, main menu, game, loading screen ...). The game
// object drives the current one; the base only routes keys and typed characters to the
// window that holds the keyboard.

class GUI_WindowBase;

class GUI_GameModeBase
{
  public:
    GUI_GameModeBase() = default;
    // The modes are process-wide singletons and never deleted through the base; the
    // destructor is virtual all the same so that none could be destroyed in part.
    virtual ~GUI_GameModeBase() = default;
    GUI_GameModeBase(const GUI_GameModeBase&) = delete;
    GUI_GameModeBase& operator=(const GUI_GameModeBase&) = delete;

    virtual void Draw() {}
    virtual void HandleCharacter(char c);
    virtual void HandleKey(unsigned int scancode);
    virtual void ProcessInput() {}
    // The position is the input's pointer.
    virtual void CheckClick() {}
    virtual void CheckRightClick() {}
    virtual void Activate() {}
    // Frees the keyboard: a text box of a screen that has been left gets no more keys.
    virtual void Deactivate();
    virtual void Resize() {}
    virtual void MouseWheelUp() {}
    virtual void MouseWheelDown() {}

    void SetKeyboardHandler(GUI_WindowBase* window) { PKeyboardHandler = window; }
    // Only the window that holds the keyboard can give it up.
    void FreeKeyboardHandler(GUI_WindowBase* window);

    GUI_WindowBase* PKeyboardHandler = nullptr; // not owned
};
