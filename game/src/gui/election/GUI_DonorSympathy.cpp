/*
 * Writes one voter group's name in a donor's row, pings a tooltip with the group's happiness while
 * the mouse is over it, and on a click swaps the campaign dialog for the group's details. The
 * tooltip's text is put together once, in the constructor, so it keeps the value of that moment.
 */
#include "GUI_DonorSympathy.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_Campaigncraft.h"
#include "GUI_Donor.h"
#include "GUI_Sounds.h"
#include "GUI_Tooltip.h"
#include "GUI_VoterDetails.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_VoterType.h"

#include <cmath>

GUI_DonorSympathy::GUI_DonorSympathy(SIM_VoterType* group) : PGroup(group)
{
    PTooltip = new GUI_Tooltip(group->GUIName.c_str(), TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
    // A value that isn't finite counts as 0. The text below maps -1..1 to 0..100 percent: 0.5
    // gives 1.5 * 0.5 * 100, shown as 75%.
    const float value = std::isfinite(group->Value) ? group->Value : 0.0f;
    PTooltip->AddText(SIM_Format("%s %.0f%%", GTranslation::GetString("DONOR_HAPPINESS").c_str(),
                                 double((value + 1) * 0.5f * 100)));
}

GUI_DonorSympathy::~GUI_DonorSympathy()
{
    delete PTooltip;
}

void GUI_DonorSympathy::Draw()
{
    if (!BVisible)
        return;
    // The size of the donor row's other texts.
    LibTextEngine& text = GetTextEngine();
    const float size = text.Size;
    text.Size = size * GUI_Donor::TEXT_SCALE;
    text.AddQueueStringFitted(PGroup->GUIName, float(Rect.left), float(Rect.top - GUI_Donor::MARK_INK_TOP),
                              GetGame().ColorBlack, 0, LibTextEngine::ALIGN_LEFT, float(Width));
    // The engine is shared, so its size is put back for the texts that follow.
    text.Size = size;
    PTooltip->Draw();
}

void GUI_DonorSympathy::ProcessInput()
{
    if (BVisible && MouseInside())
    {
        PTooltip->Ping(false);
        SetCursorClickable();
    }
    GUI_WindowBase::ProcessInput();
}

bool GUI_DonorSympathy::CheckClick(float x, float y)
{
    if (!BVisible || !PtInside(x, y))
        return false;
    // Closing the dialog deletes this mark: only the local copy is used after it.
    SIM_VoterType* group = PGroup;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    GUI_Campaigncraft::Close();
    GUI_Campaigncraft::BRecover = true;
    GUI_VoterDetails::Create(group);
    return true;
}
