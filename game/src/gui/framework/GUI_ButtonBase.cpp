/*
 * Turns mouse input into a button's hover state, tooltip and action. Process sets State and pings
 * the tooltip, Draw lets the tooltip draw itself, and CheckClick hands a hit to Click, which
 * passes the guide's gate before it runs the callback. The tooltip is owned here and is moved
 * along whenever the button is placed.
 */
#include "GUI_ButtonBase.h"

#include "GTranslation.h"
#include "GUI_Cursor.h"
#include "GUI_InputManager.h"
#include "GUI_Tooltip.h"
#include "GUI_Guide.h"

GUI_ButtonBase::GUI_ButtonBase(void (*callback)(unsigned long), unsigned long userData)
    : PCallback(callback), UserData(userData)
{
}

GUI_ButtonBase::~GUI_ButtonBase()
{
    delete PTooltip;
}

bool GUI_ButtonBase::MouseInside()
{
    return PtInside(GUI_GetInput().MouseX, GUI_GetInput().MouseY);
}

void GUI_ButtonBase::AnchorTooltip()
{
    if (!PTooltip)
        return;
    // Its panel just under the button, and never over it: at the screen's bottom it goes above.
    PTooltip->SetPosition(float((Rect.left + Rect.right) / 2 - PTooltip->Width / 2),
                          float(Rect.bottom + GUI_Tooltip::MARGIN));
    PTooltip->KeepClear = Rect;
}

void GUI_ButtonBase::SetTooltip(const char* key, int delay)
{
    SetRawTooltip(GTranslation::GetString(key).c_str(), delay);
}

void GUI_ButtonBase::SetRawTooltip(const char* text, int delay)
{
    delete PTooltip;
    PTooltip = new GUI_Tooltip(text, delay);
    // Turned off before AnchorTooltip, which places the panel from the button's own rectangle.
    PTooltip->BAutoPosition = 0;
    AnchorTooltip();
}

void GUI_ButtonBase::SetPosition(float left, float top, float right, float bottom)
{
    GUI_BaseElement::SetPosition(left, top, right, bottom);
    AnchorTooltip();
}

bool GUI_ButtonBase::CheckClick(float x, float y)
{
    if (!PtInside(x, y))
        return false;
    // The click counts as taken even when Click refuses it. The button may be gone afterwards, so
    // no member is read past this call.
    Click();
    return true;
}

void GUI_ButtonBase::Click()
{
    if (!GUI_GetGuide().IsButtonAllowed(Name) || !BEnabled)
        return;
    // The guide hears of an allowed click even when there is no action to run, so this stays ahead
    // of the null test.
    GUI_GetGuide().Notify(Name);
    if (!PCallback)
        return;
    if (!BSilent)
        GUI_GetSounds().PlayGUISound(ClickSound, 1.0f);
    // Copied out first: the action may delete this button.
    void (*callback)(unsigned long) = PCallback;
    callback(UserData);
}

void GUI_ButtonBase::Process()
{
    if (GUI_GetInput().BMouseCaptured)
    {
        State = 0;
        return;
    }
    if (MouseInside())
    {
        if (BEnabled)
        {
            State = 1;
            GUI_GetCursor().SetCursorStyle(GUI_Cursor::CURSOR_HAND);
        }
        if (PTooltip)
            PTooltip->Ping(false);
    }
    else
        State = 0;
}

void GUI_ButtonBase::Draw()
{
    if (PTooltip)
        PTooltip->Draw();
    // The mouse may have moved off since the last Process, which would leave a stale hover.
    if (State == 1 && !MouseInside())
        State = 0;
}
