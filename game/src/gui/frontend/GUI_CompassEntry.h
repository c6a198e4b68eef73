#pragma once
// One past government on the compass window's chart: the compass picture of the mission it
// governed, centred on where it stood when it won, with a tooltip of the mission's display name, the
// two positions and the date. In the friends view it shows a friend on a framed backing
// instead, placed once the friend's position is known.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

#include <memory>
#include <string>

class GUI_CompassChart;
class GUI_Tooltip;
class SIM_CompassEntry;
class SIM_Mission;
struct APP_SteamFriend;

class GUI_CompassEntry : public GUI_WindowBase
{
  public:
    // A past game of an installed mission, placed on the chart at once.
    GUI_CompassEntry(const SIM_CompassEntry& entry, const SIM_Mission& mission,
                     const GUI_CompassChart& chart);
    // A friend, placed by the first draw at which the friend's position is known.
    GUI_CompassEntry(const APP_SteamFriend& pal, const GUI_CompassChart& chart);
    ~GUI_CompassEntry() override;

    // Places the entry on the chart and builds its tooltip; once only.
    void SetValues(float liberalism, float socialism);
    void ProcessInput() override;
    void Draw() override;

    // The icon's side for a chart of that side.
    static int IconSide(int chartSide);
    static std::string IconFile(const std::string& missionName);

    std::unique_ptr<GUI_Tooltip> PTooltip;
    CTexturedSprite IconSprite;
    CTexturedSprite FrameSprite; // a friend's backing only
    int BFriend = 0;
    float ScreenX = 0, ScreenY = 0;
    const APP_SteamFriend* PFriend = nullptr;
    bool BPlaced = false;
    std::string Date;  // a past game's, the tooltip's last line
    std::string Title; // the tooltip's first line: the mission's display name, or the friend's name

    static constexpr int ICON_DIVISOR = 15, MIN_ICON = 32, MAX_ICON = 128;
    static constexpr float FRAME_SCALE = 1.35f;
    static constexpr int TOOLTIP_DELAY = 20; // frames
    static constexpr const char* FRAME_TEXTURE = "window_background.dds";

  private:
    const GUI_CompassChart& Chart;
};
