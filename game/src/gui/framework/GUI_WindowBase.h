#pragma once
// The base of every window: a button list that also owns child windows, knows its parent, can
// be hidden, registers with the window manager as an ordinary, modal or full-screen window,
// claims the mouse when the pointer is over it, and passes drawing, input, clicks and the
// wheel down its tree of children.

#include "GUIButtonList.h"

#include <utility>
#include <vector>

class GUI_WindowBase : public GUIButtonList
{
  public:
    GUI_WindowBase() = default;
    // Leaves the manager's lists and the parent, and deletes the children.
    ~GUI_WindowBase() override;

    using GUIButtonList::CheckClick;
    // Raises when set to, then the own buttons, then the children; a solid window takes a
    // click on its empty area.
    bool CheckClick(float x, float y) override;
    // The own buttons; subclasses draw their children through DrawChildren.
    void Draw() override;
    void Resize() override;
    // Inside Rect and, when clipped, inside ClipRect too.
    bool PtInside(float x, float y) override;
    // Also makes the button's owner this window.
    void AddButton(GUI_ButtonBase* button) override;
    // The children, the own buttons, then the claim of the mouse.
    void ProcessInput() override;
    // Called while the window holds the keyboard.
    virtual void HandleCharacter(char c) {}
    virtual void HandleKey(unsigned int scancode) {}
    // Tells the tutorial the window was clicked; windows that handle their own clicks call it.
    virtual void Click();
    virtual bool CheckRightClick(float x, float y);
    virtual bool IsDialog() { return false; }
    // Escape on the top full-screen window closes it this way: as its own way out does, for a
    // window that asks first or ends something as it closes.
    virtual void CloseFromEscape() { delete this; }
    virtual bool MouseInside();
    // Drag hooks: no window is dragged, so they do nothing.
    virtual void Drop() {}
    virtual void MouseWheelUp();
    virtual void MouseWheelDown();
    virtual void MakeTopmost();
    virtual void StartDragging() {}
    virtual void ProcessDrag() {}

    // On the full-screen list when BFullscreen, else on top of the window list.
    void AddToGUI();
    // Leaves the window and full-screen lists; the modal list is SetModal's.
    void RemoveFromGUI();
    void SetModal(bool modal);
    // Moves the child from any former parent.
    void AddChild(GUI_WindowBase* child);
    // A new child made from the arguments and added: the window owns it from here.
    template <class Child, class... Args> Child* AddNewChild(Args&&... args)
    {
        auto* child = new Child(std::forward<Args>(args)...);
        AddChild(child);
        return child;
    }
    // A new button made from the arguments and added as this window's own.
    template <class Button, class... Args> Button* AddNewButton(Args&&... args)
    {
        auto* button = new Button(std::forward<Args>(args)...);
        AddButton(button);
        return button;
    }
    // Detaches without deleting: the caller owns the child again.
    void RemoveChild(GUI_WindowBase* child);
    void KillChildren();
    void DrawChildren();
    // The hand cursor for this frame.
    void SetCursorClickable();
    void SetClipRect(RECT rect);

    bool BDying = false;
    std::vector<GUI_WindowBase*> Children; // owned
    bool BVisible = true;
    GUI_WindowBase* PParent = nullptr;
    bool BModal = false;
    bool BCaptureMouse = true;
    bool BSolid = true;
    bool BRaiseOnClick = true;
    bool BFullscreen = false;
    bool BClipped = false;
    RECT ClipRect{0, 0, 0, 0};
    // A dialog that stands beside the screen rather than over it (the tutorial's adviser):
    // Escape passes over it to the dialog or screen beneath.
    bool BEscapePassesOver = false;
    // A window that stands over every screen mode, the game's and the menus' alike (an
    // achievement's pop-up): what it shows outlives a game, so closing a game's windows leaves it.
    bool BOverEveryMode = false;
    // Where the window's title stood when last drawn, empty for a window without one: a tutorial
    // page over the window leaves it uncovered. The title bar notes it as it draws.
    RECT TitleBox{0, 0, 0, 0};
};
