/*
 * Halves the tab between two party panels that GUI_Party::AddBoth supplies; Resize tests each
 * pointer because both are null until Initialise has run.
 */
#include "GUI_Elect_PartysTab.h"

#include "GUI_Party.h"

void GUI_Elect_PartysTab::Initialise()
{
    GUI_Party::AddBoth(this, PPlayer, POpposition);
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
