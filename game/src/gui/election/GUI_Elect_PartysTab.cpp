#include "GUI_Elect_PartysTab.h"

#include "GDebugEngine.h"
#include "GUI_Party.h"
#include "SIM_PartyManager.h"

void GUI_Elect_PartysTab::Initialise()
{
    SIM_PartyManager& parties = SIM_GetPartyManager();
    SIM_Party* pplayer = parties.PlayerParty;
    SIM_Party* popp = parties.OppositionParty;
    GAssert(pplayer != nullptr, "game/src/GUI_Elect_PartysTab", __LINE__, "%s", "pplayer");
    GAssert(popp != nullptr, "game/src/GUI_Elect_PartysTab", __LINE__, "%s", "popp");
    // A panel without its party would have nothing to read.
    if (pplayer)
    {
        PPlayer = new GUI_Party(pplayer);
        AddChild(PPlayer);
        PPlayer->Initialise();
    }
    if (popp)
    {
        POpposition = new GUI_Party(popp);
        AddChild(POpposition);
        POpposition->Initialise();
    }
    Resize();
}

void GUI_Elect_PartysTab::Resize()
{
    const float middle = float(Rect.top + Rect.bottom) / 2;
    if (PPlayer)
        PPlayer->SetPosition(float(Rect.left), float(Rect.top), float(Rect.right), middle);
    if (POpposition)
        POpposition->SetPosition(float(Rect.left), middle, float(Rect.right), float(Rect.bottom));
    GUI_WindowBase::Resize();
}

void GUI_Elect_PartysTab::Draw()
{
    if (BVisible)
        DrawChildren();
}
