#pragma once
// The mission browser's panel for the selected mission: its name, description, picture and
// the lines of its statistics, a Play button that moves on to the customisation and a close
// button back to the main menu. Mission texts are shown as they stand in the mission file.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_ButtonText;
class GUI_IconButton;
class SIM_Mission;

class GUI_MissionDetails : public GUI_WindowBase
{
  public:
    GUI_MissionDetails();

    void Draw() override;
    void Resize() override;

    // Shows the mission and offers Play.
    void SetMission(SIM_Mission* mission);

    // The Play button, with the details panel as argument: the customisation of its mission.
    static void Play(unsigned long details);
    // The close button: back to the main menu, with a transition.
    static void Quit(unsigned long);

    // The description's wrapped lines in the room at the text engine's current size.
    void DrawDescription(float left, float top, float width, float room) const;

    GUI_ButtonText* PPlayButton = nullptr;  // in the button list
    GUI_IconButton* PCloseButton = nullptr; // in the button list
    SIM_Mission* PMission = nullptr;        // not owned; null until SetMission
    CTexturedSprite Picture;
    RECT StatsRect{0, 0, 0, 0};
    GUI_WindowBackground Background;

    // Layout, from the panel's rectangle.
    static constexpr float PICTURE_SIZE = 240;
    static constexpr int PICTURE_CENTRE = 140; // from the left and from the bottom
    static constexpr int STATS_GAP = 10;
    static constexpr int PLAY_LEFT = 260, PLAY_TOP = 50, PLAY_RIGHT = 20, PLAY_BOTTOM = 20; // from the right, bottom
    // The description ends DESCRIPTION_GAP above the picture: one too long for the room is drawn
    // smaller, never below SMALLEST_TEXT pixels (nor the text engine's MIN_FIT_SCALE), and one too
    // long even then ends in "...". Its last line's descenders reach DESCENDER_SHARE of the
    // font's size below the lines.
    static constexpr int TEXT_INSET = 20, DESCRIPTION_TOP = 75, DESCRIPTION_GAP = 6;
    static constexpr float DESCENDER_SHARE = 0.2f, SMALLEST_TEXT = 14;
    // A row a little taller than the bold font's 24-pixel line, so that the facts never touch.
    static constexpr int STAT_LABEL_X = 20, STAT_VALUE_X = 270, STAT_TOP = 2, STAT_STEP = 28;
    static constexpr int TOOLTIP_DELAY = 60; // frames
};
