/*
 * Builds, lays out and paints a row for one pressure group. The constructor turns the group's
 * threat, trend and membership into sprites and a string, so later changes to those values do not
 * reach the row. Resize works out sprite positions from the row's rectangle, and Draw takes its
 * text columns from those positions, so Resize has to follow a move before the next Draw. The
 * group's type and name are still read while drawing, so the group must outlive the row.
 */
#include "GUI_PressureGroup.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "LibTextEngine.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_SimulationConfig.h"
#include "Utilities.h"

#include <algorithm>

GUI_PressureGroup::GUI_PressureGroup(SIM_PressureGroupBase* group) : PGroup(group)
{
    ThreatFraction = std::clamp(group->Threat, 0.0f, 1.0f);
    const bool extremist = group->OrganisationType == SIM_PressureGroupBase::ORGANISATION_EXTREMIST;
    const char* bar = extremist ? THREAT_PICTURE : LOW_THREAT_PICTURE;
    ThreatBack.SetTexture(bar);
    ThreatFill.SetTexture(bar);
    if (extremist)
    {
        ExtremistBadge.SetTexture(BADGE_PICTURE);
        ExtremistBadge.width = ExtremistBadge.height = float(BADGE_SIZE);
        ExtremistBadge.SetVertexColor(BADGE_TINT);
    }
    // The picture is cut at the same fraction that Resize applies to the width, so it is revealed
    // rather than squeezed: a threat of 0.4 shows the left 40 percent of it.
    ThreatFill.SetUV(0, 0, ThreatFraction, 1);
    ThreatBack.SetVertexColor(255, 255, 255, ROW_FILL_ALPHA);

    switch (group->Trend)
    {
    case SIM_PressureGroupBase::TREND_ROSE:
        TrendArrow.SetTexture(ARROW_UP);
        break;
    case SIM_PressureGroupBase::TREND_FELL:
        TrendArrow.SetTexture(ARROW_DOWN);
        break;
    default:
        TrendArrow.SetTexture(ARROW_BOTH);
        break;
    }
    TrendArrow.width = TrendArrow.height = float(ARROW_SIZE);

    // Without a current mission the population is 0, so a group with members shows a zero and not
    // the minimal text.
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    Membership = MembershipText(group, mission ? mission->Population : 0.0f,
                                SIM_GetSimConfig().Get("EXTREMIST_GROUP_MEMBERSHIP_SCALAR"));
}

std::string GUI_PressureGroup::MembershipText(const SIM_PressureGroupBase* group, float population,
                                              float extremistScalar)
{
    const int members = group->GetMembership();
    if (members < 1)
        return GTranslation::GetString("INTEL_MEMBERSHIP_MINIMAL");
    // Each product is cut to a whole number: 12 members at 1000.5 give 12006, and a scalar of 0.1
    // then leaves 1200.
    long people = long(float(members) * population);
    if (group->OrganisationType == SIM_PressureGroupBase::ORGANISATION_EXTREMIST)
        people = long(float(people) * extremistScalar);
    return NumToDelimitedChar(people);
}

void GUI_PressureGroup::Resize()
{
    const float middle = float(Rect.top + Rect.bottom) / 2;
    const float bar = float(Width - BAR_ROOM);
    ThreatBack.width = bar;
    ThreatBack.height = float(Height);
    ThreatBack.PlaceLocal(float(Rect.right) - bar / 2, middle);
    const float backLeft = float(Rect.right) - bar;
    // Sprites are placed by their centres. With a bar of 400 and a fraction of 0.25 the fill is
    // 100 wide and centred 50 past backLeft, so both left edges meet.
    ThreatFill.width = ThreatFraction * bar;
    ThreatFill.height = float(Height);
    ThreatFill.PlaceLocal(backLeft + ThreatFill.width / 2, middle);
    TrendArrow.PlaceLocal(float(Rect.left + ARROW_X), float(Rect.top + ARROW_Y));
    ExtremistBadge.PlaceLocal(float(Rect.left + BADGE_X + BADGE_SIZE / 2), middle);
    GUI_WindowBase::Resize();
}

void GUI_PressureGroup::Draw()
{
    GEngine::GetEngine()->FillRect(&Rect, LibColor(255, 255, 255, ROW_FILL_ALPHA).Packed());
    const bool extremist = PGroup->OrganisationType == SIM_PressureGroupBase::ORGANISATION_EXTREMIST;
    float nameX = float(Rect.left + NAME_X);
    if (extremist)
    {
        ExtremistBadge.Draw();
        // The name moves right to clear the badge: the centre is at 20 + 12 and the name starts 12
        // + 10 further on, 54 from the row's left instead of 20.
        nameX = ExtremistBadge.GetCenterX() + float(BADGE_SIZE / 2 + NAME_GAP);
    }
    ThreatBack.Draw();
    if (ThreatFill.width > 0)
        ThreatFill.Draw();
    TrendArrow.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    // The text engine is shared, so its size is put back once both texts are queued.
    const float size = text.Size;
    text.Size = size * TEXT_SCALE;
    const float y = float(Rect.top - TEXT_RAISE);
    const float membershipX = TrendArrow.GetCenterX() + float(ARROW_SIZE / 2 + MEMBERSHIP_GAP);
    const float barLeft = ThreatBack.GetCenterX() - ThreatBack.width / 2;
    text.AddQueueStringFitted(Membership, membershipX, y, game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT,
                              barLeft - float(MEMBERSHIP_GAP) - membershipX);
    text.AddQueueString(PGroup->GUIName, nameX, y, game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
    text.Size = size;
}
