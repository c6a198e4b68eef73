/*
 * Ties a sprite and a tooltip to one donor: the constructor loads both, Resize centres the sprite
 * on the window's rectangle, and the drawing, input and click handlers test the same BVisible
 * flag, so a hidden picture neither draws, pings its tooltip nor takes a click.
 */
#include "GUI_VoterTypeDonor.h"

#include "GUI_Campaigncraft.h"
#include "GUI_Tooltip.h"
#include "SIM_Donor.h"

GUI_VoterTypeDonor::GUI_VoterTypeDonor(SIM_Donor* donor) : PDonor(donor)
{
    // A donor without a portrait (the pack has too few) shows none rather than a bare quad.
    BHasPortrait = !donor->Portrait.empty();
    if (BHasPortrait)
        Portrait.SetTexture(donor->Portrait);
    PTooltip = new GUI_Tooltip(donor->Name.c_str(), TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
}

GUI_VoterTypeDonor::~GUI_VoterTypeDonor()
{
    delete PTooltip;
}

void GUI_VoterTypeDonor::Resize()
{
    Portrait.width = float(Width);
    Portrait.height = float(Height);
    Portrait.PlaceLocal(float(Rect.left) + float(Width) * 0.5f, float(Rect.top) + float(Height) * 0.5f);
    GUI_WindowBase::Resize();
}

void GUI_VoterTypeDonor::Draw()
{
    if (!BVisible)
        return;
    if (BHasPortrait)
        Portrait.Draw();
    PTooltip->Draw();
}

void GUI_VoterTypeDonor::ProcessInput()
{
    if (BVisible && MouseInside())
    {
        PTooltip->Ping(false);
        SetCursorClickable();
    }
}

bool GUI_VoterTypeDonor::CheckClick(float x, float y)
{
    if (!BVisible || !PtInside(x, y))
        return false;
    GUI_Campaigncraft::Create();
    // The tab is set only if a window exists after Create; the click counts as handled either way.
    if (GUI_Campaigncraft::PTheWindow)
        GUI_Campaigncraft::SetTab(FUNDRAISING_TAB);
    return true;
}
