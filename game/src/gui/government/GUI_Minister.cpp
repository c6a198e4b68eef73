/*
 * Shows a minister's portrait with a tooltip, or a placeholder picture for an empty post.
 * SetMinister swaps the minister and rebuilds the tooltip and portrait, both owned here; Draw then
 * picks what to show.
 */
#include "GUI_Minister.h"

#include "GUI_MinisterPortrait.h"
#include "GUI_Tooltip.h"
#include "SIM_Minister.h"
#include "SIM_PolicyGroup.h"

GUI_Minister::GUI_Minister(SIM_Minister* minister)
{
    SetMinister(minister);
}

GUI_Minister::~GUI_Minister()
{
    delete PTooltip;
    PTooltip = nullptr;
    delete PPortrait;
    PPortrait = nullptr;
}

std::string GUI_Minister::TooltipFor(const SIM_Minister* minister)
{
    if (!minister)
        return std::string();
    // A name "A. Smith" with the title "Defence" gives "A. Smith (Defence)", cut at MAX_TOOLTIP.
    std::string text = minister->FullName;
    if (const SIM_PolicyGroup* job = minister->GetCurrentJob())
        text += " (" + job->CabinetTitle + ")";
    return text.substr(0, MAX_TOOLTIP);
}

void GUI_Minister::SetMinister(SIM_Minister* minister)
{
    PMinister = minister;
    if (!minister)
    {
        // An earlier portrait may remain allocated here; Draw tests PMinister first, so it is not
        // shown.
        Placeholder.SetTexture(EMPTY_POST);
        delete PTooltip;
        PTooltip = nullptr;
        return;
    }
    delete PTooltip;
    // The text is fixed now, so a later change of job shows only after another SetMinister.
    PTooltip = new GUI_Tooltip(TooltipFor(minister).c_str(), 0);
    PTooltip->BAutoPosition = 1;
    delete PPortrait;
    PPortrait = new GUI_MinisterPortrait;
    PPortrait->SetMinister(&minister->Portrait);
}

void GUI_Minister::Resize()
{
    Placeholder.width = float(Width);
    Placeholder.height = float(Height);
    // Placed by its centre: edges at 10 and 110 give 60.
    Placeholder.PlaceLocal(float(Rect.left + Rect.right) * 0.5f, float(Rect.top + Rect.bottom) * 0.5f);
    GUI_WindowBase::Resize();
}

void GUI_Minister::Draw()
{
    if (PTooltip && MouseInside())
        PTooltip->Ping(false);
    if (PMinister && PPortrait)
    {
        PPortrait->SetPosition(float(Rect.left), float(Rect.top), float(Rect.right), float(Rect.bottom));
        PPortrait->Draw();
    }
    else
        Placeholder.Draw();
    if (PTooltip)
        PTooltip->Draw();
}
