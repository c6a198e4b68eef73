/*
 * Draws a voter group's head-shot and its tooltip. The constructor chooses the picture from the
 * group's name and fills the tooltip. After that ProcessInput pings the tooltip while the pointer
 * is inside a visible element, and Draw draws it after the head-shot.
 */
#include "GUI_SoundByteVoter.h"

#include "GTranslation.h"
#include "GUI_Tooltip.h"
#include "SIM_Format.h"
#include "SIM_VoterType.h"
#include "Utilities.h"

#include <algorithm>

std::string GUI_SoundByteVoter::HeadshotName(const SIM_VoterType* group)
{
    return "headshot_" + LowerCase(group->Name) + ".dds";
}

GUI_SoundByteVoter::GUI_SoundByteVoter(SIM_VoterType* group) : PGroup(group)
{
    Headshot.SetTexture(HeadshotName(group));
    PTooltip = new GUI_Tooltip(group->GUIName.c_str(), TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
    // Maps Value from -1..1 to 0..100%: 0.2 gives (0.2 + 1) x 0.5 = 0.6, shown as 60%. Values
    // outside that range stop at 0% or 100%.
    PTooltip->AddText(SIM_Format("%s : %.0f%%", GTranslation::GetString(HAPPINESS_KEY).c_str(),
                                 double(100.0f * std::clamp((group->Value + 1.0f) * 0.5f, 0.0f, 1.0f))));
    PTooltip->AddText(SIM_Format("%s : %.0f%%", GTranslation::GetString(MEMBERSHIP_KEY).c_str(),
                                 double(100.0f * group->GetPercentage())));
}

GUI_SoundByteVoter::~GUI_SoundByteVoter()
{
    delete PTooltip;
}

void GUI_SoundByteVoter::Resize()
{
    const float side = float(Rect.bottom - Rect.top);
    Headshot.width = side;
    Headshot.height = side;
    Headshot.PlaceLocal((Rect.left + Rect.right) * 0.5f, (Rect.top + Rect.bottom) * 0.5f);
    GUI_WindowBase::Resize();
}

void GUI_SoundByteVoter::Draw()
{
    Headshot.Draw();
    PTooltip->Draw();
}

void GUI_SoundByteVoter::ProcessInput()
{
    if (BVisible && MouseInside())
        PTooltip->Ping(false);
}
