/*
 * Chooses between two windows and runs the simpler one, a dialog with two stacked party panels.
 * The constructor builds the panels before it calls Resize, which shares the client area between
 * them. Draw sets the font before the children queue their texts and flushes the queue after them.
 */
#include "GUI_PartyManager.h"

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "GUI_Campaigncraft.h"
#include "GUI_Party.h"
#include "GUI_Tutorial.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

#include <algorithm>

GUI_PartyManager::GUI_PartyManager() : GUI_Dialog(true)
{
    PTheWindow = this;
    BorderTop = TOP_MARGIN;
    SetSize(float(WIDTH), BorderBottom + float(CLIENT_HEIGHT) + TOP_MARGIN);
    GUI_Party::AddBoth(this, PPlayer, POpposition);
    SetName(NAME);
    GUI_GetTutorial().StartTutorial(TUTORIAL_PAGE);
    Resize();
    SetTitle(TITLE);
}

GUI_PartyManager::~GUI_PartyManager()
{
    LeaveTheWindow();
}

void GUI_PartyManager::Create()
{
    const APP_ModSupport& mods = APP_GetModSupport();
    if (mods.IsEnabled(CAMPAIGN_IDS[0]) || mods.IsEnabled(CAMPAIGN_IDS[1]))
    {
        GUI_Campaigncraft::Create();
        return;
    }
    Replace();
}

void GUI_PartyManager::Resize()
{
    // Above a tutorial page's band, when one stands below: the parties' panels share the room.
    SetSize(float(WIDTH), BorderBottom + float(CLIENT_HEIGHT) + TOP_MARGIN);
    PlaceCentral();
    GUI_GetWindowManager().KeepAbovePageBand(*this);
    UpdateClientArea();
    const RECT& c = ClientArea;
    // A client height of 620 gives each panel its full 310; one squeezed to 500 gives 250 each, so
    // the lower panel still ends inside the client area.
    const int panel = std::min(int(PANEL_HEIGHT), (c.bottom - c.top) / 2);
    if (PPlayer)
        PPlayer->SetPosition(float(c.left), float(c.top), float(c.right), float(c.top + panel));
    if (POpposition)
        POpposition->SetPosition(float(c.left), float(c.top + panel), float(c.right),
                                 float(c.top + 2 * panel));
    GUI_WindowBase::Resize();
}

void GUI_PartyManager::Draw()
{
    GUI_Dialog::Draw();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
