/*
 * Implements the window tree: each window owns its children, and most calls handle the window
 * itself and pass on down through Children. Registration with the window manager is separate from
 * parentage, and the destructor undoes both, which other loops here and in the manager count on.
 * Input and clicks can run actions that close windows, so the loops go by index and stop as soon
 * as a click is taken.
 */
#include "GUI_WindowBase.h"

#include "GUI_ButtonBase.h"
#include "GUI_Cursor.h"
#include "GUI_InputManager.h"
#include "GUI_TextOwner.h"
#include "GUI_Guide.h"
#include "GUI_WindowManager.h"

GUI_WindowBase::~GUI_WindowBase()
{
    if (!GUI_WindowManager::_active)
        return; // program exit: the manager's lists are gone, and so is the order of deletion
    GUI_WindowManager& manager = GUI_GetWindowManager();
    // Still set when a queued window is deleted by another route, such as by its parent; left on
    // the death list, it would be deleted a second time.
    if (BDying)
        manager.RemoveFromDeath(this);
    RemoveFromGUI();
    if (PParent)
    {
        std::erase(PParent->Children, this);
        PParent = nullptr;
    }
    // Each child unlinks itself, so the first entry is always the next one.
    while (!Children.empty())
        delete Children.front();
    // RemoveFromGUI does not touch the modal list, so a modal window has to leave it here or a
    // dangling pointer would go on receiving input.
    if (BModal)
        manager.RemoveModal(this);
}

bool GUI_WindowBase::PtInside(float x, float y)
{
    if (!GUI_BaseElement::PtInside(x, y))
        return false;
    if (!BClipped)
        return true;
    RECT clip;
    // IntersectRect fails on an empty overlap, so a window scrolled wholly outside its clip takes
    // no pointer at all.
    if (!IntersectRect(&clip, &ClipRect, &Rect))
        return false;
    POINT point{static_cast<int>(x), static_cast<int>(y)};
    return PtInRect(&clip, point);
}

void GUI_WindowBase::AddButton(GUI_ButtonBase* button)
{
    GUIButtonList::AddButton(button);
    if (button)
        button->POwner = this;
}

bool GUI_WindowBase::CheckClick(float x, float y)
{
    if (!BVisible)
        return false;
    // For a child window this changes nothing in the manager unless the child is registered there
    // itself.
    if (PtInside(x, y) && BRaiseOnClick)
        MakeTopmost();
    // A taker's action may have deleted this window: return at once.
    if (GUIButtonList::CheckClick())
        return true;
    for (size_t i = 0; i < Children.size(); ++i)
        if (Children[i]->CheckClick(x, y))
            return true;
    // An empty area is also taken by a window that is not solid but raises on click, so clearing
    // BSolid alone does not let clicks through.
    return (BSolid || BRaiseOnClick) && PtInside(x, y);
}

void GUI_WindowBase::Draw()
{
    if (BVisible)
        DrawButtons();
}

void GUI_WindowBase::Resize()
{
    for (size_t i = 0; i < Children.size(); ++i)
        Children[i]->Resize();
}

void GUI_WindowBase::ProcessInput()
{
    if (!BVisible)
        return;
    GUI_InputManager& input = GUI_GetInput();
    if (input.BMouseCaptured)
        return;
    // Children go first, and once one claims the mouse its later siblings return at the test
    // above. This window does not repeat that test, so with the pointer inside both,
    // PCaptureWindow ends on the parent, which writes last.
    for (size_t i = 0; i < Children.size(); ++i)
        Children[i]->ProcessInput();
    GUIButtonList::ProcessInput();
    if (BCaptureMouse && MouseInside())
    {
        input.BMouseCaptured = true;
        input.PCaptureWindow = this;
    }
}

void GUI_WindowBase::Click()
{
    GUI_GetGuide().Notify(Name);
}

bool GUI_WindowBase::CheckRightClick(float x, float y)
{
    if (!BVisible)
        return false;
    for (size_t i = 0; i < Children.size(); ++i)
        if (Children[i]->CheckRightClick(x, y))
            return true;
    return false;
}

bool GUI_WindowBase::MouseInside()
{
    return PtInside(GUI_GetInput().MouseX, GUI_GetInput().MouseY);
}

void GUI_WindowBase::MouseWheelUp()
{
    // Each visible child gets the wheel wherever the pointer is; a child that cares has to test
    // that itself.
    for (size_t i = 0; i < Children.size(); ++i)
        if (Children[i]->BVisible)
            Children[i]->MouseWheelUp();
}

void GUI_WindowBase::MouseWheelDown()
{
    for (size_t i = 0; i < Children.size(); ++i)
        if (Children[i]->BVisible)
            Children[i]->MouseWheelDown();
}

void GUI_WindowBase::MakeTopmost()
{
    GUI_GetWindowManager().MakeTopmost(this);
}

void GUI_WindowBase::AddToGUI()
{
    // Leaving both lists first keeps a second call from registering the window twice and lets a
    // changed BFullscreen move it to the other list.
    RemoveFromGUI();
    if (BFullscreen)
        GUI_GetWindowManager().AddFullscreen(this);
    else
        GUI_GetWindowManager().AddWindow(this, true);
}

void GUI_WindowBase::RemoveFromGUI()
{
    GUI_GetWindowManager().RemoveFullscreen(this);
    GUI_GetWindowManager().RemoveWindow(this);
}

void GUI_WindowBase::SetModal(bool modal)
{
    BModal = modal;
    if (modal)
        GUI_GetWindowManager().AddModal(this);
    else
        GUI_GetWindowManager().RemoveModal(this);
}

void GUI_WindowBase::AddChild(GUI_WindowBase* child)
{
    // A child that already belongs to this window is moved to the end rather than listed twice,
    // which would lead to a double deletion.
    if (child->PParent)
        std::erase(child->PParent->Children, child);
    Children.push_back(child);
    child->PParent = this;
}

void GUI_WindowBase::RemoveChild(GUI_WindowBase* child)
{
    child->PParent = nullptr;
    std::erase(Children, child);
}

void GUI_WindowBase::KillChildren()
{
    while (!Children.empty())
    {
        GUI_WindowBase* child = Children.front();
        // With the manager inactive the destructor returns before unlinking, and this loop would
        // meet the same deleted pointer again.
        if (!GUI_WindowManager::_active)
            Children.erase(Children.begin()); // a child cannot unlink itself then
        delete child;
    }
}

void GUI_WindowBase::DrawChildren()
{
    for (size_t i = 0; i < Children.size(); ++i)
        if (Children[i]->BVisible)
        {
            // Scoped to one child, so it ends before the next child is drawn.
            GUI_TextOwner owner(Children[i]);
            Children[i]->Draw();
        }
}

void GUI_WindowBase::SetCursorClickable()
{
    GUI_GetCursor().SetCursorStyle(GUI_Cursor::CURSOR_HAND);
}

void GUI_WindowBase::SetClipRect(RECT rect)
{
    ClipRect = rect;
    BClipped = true;
}
