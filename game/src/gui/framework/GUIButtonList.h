#pragma once
// An owning list of buttons: insertion order is the order of drawing and of hit testing.
// Every window is one, and every screen mode carries one for its own buttons.

#include "GUI_BaseElement.h"

#include <vector>

class GUI_ButtonBase;

class GUIButtonList : public GUI_BaseElement
{
  public:
    GUIButtonList() = default;
    // Deletes the buttons.
    ~GUIButtonList() override;

    using GUI_BaseElement::CheckClick;

    // Takes ownership.
    virtual void AddButton(GUI_ButtonBase* button);
    // Process on every button, visible or not (hover, cursor, tooltips).
    virtual void ProcessInput();

    // Unlinks every entry of the button without deleting it; the caller owns it again.
    void RemoveButton(GUI_ButtonBase* button);
    void ClearButtons();
    // Offers the input's pointer to the visible, enabled buttons; the first taker wins. The
    // taker's action may have deleted this list, so nothing of it is touched afterwards.
    bool CheckClick();
    // Every visible button, then the text they queued.
    void DrawButtons();

    std::vector<GUI_ButtonBase*> Buttons; // owned
};
