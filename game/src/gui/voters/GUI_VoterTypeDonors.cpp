/*
 * Picks the donors who sympathise with one voter group, makes a child picture for each, and lays
 * the pictures out in a row.
 */
#include "GUI_VoterTypeDonors.h"

#include "GTranslation.h"
#include "GUI_VoterMinisters.h"
#include "GUI_VoterTypeDonor.h"

#include <vector>

void GUI_VoterTypeDonors::Initialise()
{
    SIM_Fundraising& fundraising = SIM_GetFundraising();
    for (int slot = 0; slot < SIM_Fundraising::NUM_DONORS; ++slot)
    {
        SIM_Donor* donor = fundraising.Donors[slot].get();
        if (!donor || !donor->Sympathises(PGroup))
            continue;
        auto* picture = new GUI_VoterTypeDonor(donor);
        AddChild(picture);
        picture->Initialise();
        PDonors[slot] = picture;
    }
    // The title must be set before Resize, which reserves room according to the number of lines it
    // takes.
    Title = GTranslation::GetString("SYMPATHETIC_DONORS");
    Resize();
}

void GUI_VoterTypeDonors::Resize()
{
    std::vector<GUI_WindowBase*> present;
    // Null slots are skipped so the row has no gaps: donors in slots 0 and 2 alone give two
    // neighbouring entries.
    for (GUI_VoterTypeDonor* donor : PDonors)
        if (donor)
            present.push_back(donor);
    GUI_PlaceVoterSidePanelRow(this, present, SIM_GetFundraising().CountSympatheticMinisters(PGroup),
                               GUI_VoterMinisters::TITLE_ROOM *
                                   GUI_VoterSidePanelTitleLines(Title, float(Width)));
    GUI_WindowBase::Resize();
}

void GUI_VoterTypeDonors::Draw()
{
    if (BVisible)
        GUI_DrawVoterSidePanel(this, Title, true, 0);
}
