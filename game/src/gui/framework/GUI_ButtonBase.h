#pragma once
// Every clickable control: a rectangle with an action (a plain function and its argument), an
// optional tooltip, a hover state and a click sound. Buttons live in a GUIButtonList.

#include "GUI_BaseElement.h"
#include "GUI_Sounds.h"

class GUI_Tooltip;
class GUI_WindowBase;

class GUI_ButtonBase : public GUI_BaseElement
{
  public:
    GUI_ButtonBase(void (*callback)(unsigned long), unsigned long userData);
    // Deletes the tooltip.
    ~GUI_ButtonBase() override;

    // Inside: Click, and the click counts as taken. Enabled and visible are the list's tests.
    bool CheckClick(float x, float y) override;
    // Queues the tooltip; concrete kinds draw their picture first and call this last.
    void Draw() override;
    // Also re-anchors the tooltip under the button.
    void SetPosition(float left, float top, float right, float bottom) override;
    using GUI_BaseElement::SetPosition;

    // The gate, the tutorial, the sound, then the action. The action may delete this button's
    // window: nothing of the button is touched after it.
    virtual void Click();
    // Once per frame: hover state, hand cursor and tooltip fade.
    virtual void Process();

    bool MouseInside();
    void SetTooltip(const char* key, int delay);
    void SetRawTooltip(const char* text, int delay);

    int State = 0; // 0 normal, 1 mouse over
    void (*PCallback)(unsigned long) = nullptr;
    unsigned long UserData = 0;
    GUI_WindowBase* POwner = nullptr; // set by the owning window's AddButton
    GUI_Tooltip* PTooltip = nullptr;  // owned
    bool BEnabled = true;
    bool BVisible = true;
    bool BSilent = false;
    // The button closes its window: tooltips keep off it, so that it stays in reach.
    bool BClosesWindow = false;
    SOUNDID ClickSound = SOUND_CLICK;

  private:
    void AnchorTooltip();
};
