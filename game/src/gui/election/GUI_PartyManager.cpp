#include "GUI_PartyManager.h"

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "GUI_Campaigncraft.h"
#include "GUI_Party.h"
#include "GUI_Tutorial.h"
#include "LibTextEngine.h"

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
    PlaceCentral();
    UpdateClientArea();
    const RECT& c = ClientArea;
    if (PPlayer)
        PPlayer->SetPosition(float(c.left), float(c.top), float(c.right), float(c.top + PANEL_HEIGHT));
    if (POpposition)
        POpposition->SetPosition(float(c.left), float(c.top + PANEL_HEIGHT), float(c.right),
                                 float(c.top + 2 * PANEL_HEIGHT));
    GUI_WindowBase::Resize();
}

void GUI_PartyManager::Draw()
{
    GUI_Dialog::Draw();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
