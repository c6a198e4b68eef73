/*
 * Draws one badge on the compass chart, for a past game or for a friend. A past game's constructor
 * calls SetValues at once, while a friend's leaves that to the first Draw at which BKnown is set.
 * Until then there is no tooltip, so ProcessInput and Draw test for it.
 */
#include "GUI_CompassEntry.h"

#include "APP_SteamFriendManager.h"
#include "GDebugEngine.h"
#include "GUI_CompassChart.h"
#include "GUI_Tooltip.h"
#include "SIM_CompassEntry.h"
#include "SIM_Mission.h"
#include "Utilities.h"

#include <algorithm>

GUI_CompassEntry::GUI_CompassEntry(const SIM_CompassEntry& entry, const SIM_Mission& mission,
                                   const GUI_CompassChart& chart)
    : Date(entry.Date), Chart(chart)
{
    // The element keeps the mission's key; the player reads its display name.
    SetName(mission.Name);
    Title = mission.GUIName.empty() ? mission.Name : mission.GUIName;
    IconSprite.SetTexture(IconFile(mission.Name));
    IconSprite.width = IconSprite.height = float(IconSide(chart.ChartSide()));
    // Comes last, because SetValues builds the tooltip from Title, which must be set by then.
    SetValues(entry.Liberalism, entry.Socialism);
}

// Keeps a pointer to the friend, not a copy, so the friend must stay in place as long as this
// entry does.
GUI_CompassEntry::GUI_CompassEntry(const APP_SteamFriend& pal, const GUI_CompassChart& chart)
    : BFriend(1), PFriend(&pal), Chart(chart)
{
    SetName(pal.Name);
    Title = pal.Name;
    IconSprite.SetTexture(pal.PictureFile);
    IconSprite.width = IconSprite.height = float(IconSide(chart.ChartSide()));
    FrameSprite.SetTexture(FRAME_TEXTURE);
    FrameSprite.width = FrameSprite.height = IconSprite.width * FRAME_SCALE;
}

// Defined here, where GUI_Tooltip is a complete type; the unique_ptr cannot delete it from the
// header's forward declaration.
GUI_CompassEntry::~GUI_CompassEntry() = default;

int GUI_CompassEntry::IconSide(int chartSide)
{
    // A chart of 610 pixels gives 40 and one of 890 gives 59; below 480 the icon stays at 32, and
    // from 1920 on at 128.
    return std::clamp(chartSide / ICON_DIVISOR, MIN_ICON, MAX_ICON);
}

std::string GUI_CompassEntry::IconFile(const std::string& missionName)
{
    return "compass_" + missionName + ".dds";
}

void GUI_CompassEntry::SetValues(float liberalism, float socialism)
{
    GAssert(!PTooltip, __FILE__, __LINE__, "%s", "!PTooltip");
    // Still needed after the assertion, in case that returns: a second call must not replace the
    // tooltip.
    if (PTooltip)
        return;
    ScreenX = Chart.PointX(socialism);
    ScreenY = Chart.PointY(liberalism);
    // Half the badge's side: 610 / 15 = 40 gives 20 pixels each way from the point.
    const float half = float(Chart.ChartSide() / ICON_DIVISOR) / 2;
    SetPosition(ScreenX - half, ScreenY - half, ScreenX + half, ScreenY + half);
    IconSprite.PlaceLocal(ScreenX, ScreenY);
    FrameSprite.PlaceLocal(ScreenX, ScreenY);

    PTooltip = std::make_unique<GUI_Tooltip>(Title.c_str(), TOOLTIP_DELAY);
    PTooltip->AddText(GUI_CompassChart::SocialismLine(socialism));
    PTooltip->AddText(GUI_CompassChart::LiberalismLine(liberalism));
    // A friend has no date, so its tooltip ends after three lines.
    if (!BFriend)
        PTooltip->AddText(Date);
    PTooltip->BAutoPosition = 1;
}

void GUI_CompassEntry::ProcessInput()
{
    if (PTooltip && MouseInside())
        PTooltip->Ping(false);
    GUI_WindowBase::ProcessInput();
}

void GUI_CompassEntry::Draw()
{
    if (BFriend)
    {
        if (!BPlaced)
        {
            // Nothing is drawn while the position is unknown, and the test is repeated at each
            // draw. BPlaced then keeps SetValues from running again.
            if (!PFriend || !PFriend->BKnown)
                return;
            SetValues(PFriend->Liberalism, PFriend->Socialism);
            BPlaced = true;
        }
        FrameSprite.Draw();
    }
    IconSprite.Draw();
    if (PTooltip)
        PTooltip->Draw();
}
