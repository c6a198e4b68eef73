/*
 * Draws one mission's card and turns a click on it into a selection. ProcessInput pings the
 * tooltip while the pointer is over the card, and Draw paints frame, picture and tooltip in that
 * order, so the tooltip lies on top. The selection itself is handed to the open browser.
 */
#include "GUI_Mission.h"

#include "GUI_MissionBrowser.h"
#include "GUI_Sounds.h"
#include "GUI_Tooltip.h"
#include "SIM_Mission.h"

GUI_Mission::GUI_Mission(SIM_Mission* mission) : PMission(mission)
{
    Picture.SetTexture(mission->DetailsImage);
    Picture.width = Picture.height = PICTURE_SIZE;
    Background.SetTexture(GUI_WindowBackground::PANEL);
    PTooltip = new GUI_Tooltip(mission->GUIName.c_str(), 0);
    PTooltip->BAutoPosition = 1;
}

GUI_Mission::~GUI_Mission()
{
    delete PTooltip;
}

bool GUI_Mission::CheckClick(float, float)
{
    if (!MouseInside())
        return false;
    // A hit returns true even when no browser is open; only the selection and the sound depend on
    // one.
    if (GUI_MissionBrowser::PTheWindow)
    {
        GUI_MissionBrowser::PTheWindow->SelectMission(PMission);
        GUI_GetSounds().PlayGUISound(SOUND_HEAVYCLICK, 1.0f);
    }
    return true;
}

void GUI_Mission::Draw()
{
    Background.SetPosition(Rect, BORDER, true);
    Background.Draw();
    if (MouseInside())
        SetCursorClickable();
    Picture.PlaceLocal(float(Rect.left + Rect.right) / 2, float(Rect.top + Rect.bottom) / 2);
    Picture.Draw();
    PTooltip->Draw();
}

void GUI_Mission::ProcessInput()
{
    if (MouseInside())
        PTooltip->Ping(false);
    GUI_WindowBase::ProcessInput();
}
