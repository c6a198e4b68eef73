#pragma once
// One voter group's row on the polls' first tab: a swatch of the group's colour that switches
// its line on and off, its name, a bar as long as its share of the voters and, in the wide
// layout, its share, cynicism and complacency in percent. A click elsewhere than on the swatch
// opens the group's details.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class SIM_VoterType;

class GUI_PollsVoterType : public GUI_WindowBase
{
  public:
    explicit GUI_PollsVoterType(SIM_VoterType* group);
    ~GUI_PollsVoterType() override;

    bool CheckClick(float x, float y) override;
    void Draw() override;
    // The fills, the bar, the swatch and the hover's cover, drawn now into the picture kept beneath
    // the window; the row's next Draw leaves them out.
    void DrawPanelBeneath();
    void DrawPanel(bool inside);
    // The numbers of the wide layout and the name cropped to the row.
    void Resize() override;

    // A figure's column: the widest figure a share can give ("100.0%") in the rows' font, and
    // the gap to the next.
    static int FigureColumn();
    // The width rows of these groups need for the widest name and three figures whole at the
    // font's size.
    static int RowWidth(const std::vector<SIM_VoterType*>& groups);

    CTexturedSprite Swatch;
    SIM_VoterType* PVoterType = nullptr; // not owned
    bool BOn = true;
    std::string CynicismText;
    std::string ComplacencyText;
    std::string MembershipText;
    bool BNumbersShown = false;
    std::string DisplayName;
    bool BPanelDrawnBeneath = false; // by DrawPanelBeneath, until the next Draw

    static constexpr const char* SWATCH = "polls_key.dds";
    static constexpr float SWATCH_WIDTH = 42, SWATCH_HEIGHT = 19, SWATCH_U = 0.65625f, SWATCH_V = 0.59375f;
    static constexpr unsigned SWATCH_OFF = 0x20000000; // black at alpha 32
    // The bold font's ink, descenders included, lies 4 to 28 pixels below where a line is placed: 16
    // above the middle centres it in rows as low as 27 pixels.
    static constexpr int SWATCH_CENTRE = 24, TEXT_LEFT = 50, TEXT_RAISE = 16;
    // Without the figures the name keeps NAME_ROOM from the row's right; with them, NAME_GAP
    // from the first figure, and each figure FIGURE_GAP from the next.
    static constexpr int NAME_ROOM = 60, NAME_GAP = 12, FIGURE_GAP = 14;
    static constexpr const char* WIDEST_FIGURE = "100.0%";
    // The figures' column as the last Resize measured it.
    int FigureStep = 0;
    static constexpr int FILL_GREY = 200, FILL_ALPHA = 100, FILL_HOVER_ALPHA = 150;
    static constexpr int BAR_BLUE = 20, BAR_ALPHA = 40, BAR_HOVER_ALPHA = 60;
    static constexpr int COVER_GREY = 160, COVER_ALPHA = 100;
};
