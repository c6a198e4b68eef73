#pragma once
// Why the focus group's current voter feels as they do: a row per voter group the voter
// belongs to (how strongly, and how the group feels), grey lines joining the rows to a circle
// with the voter's approval, and with the campaign content three clickable bars of the
// campaign terms of that approval (perceptions, funding, ministers).

#include "CTexturedSprite.h"
#include "GUI_ScrollList.h"

#include <string>
#include <vector>

class GUI_FG_GraphStrip;
class GUI_PlusMinusBar;
class SIM_Voter;

class GUI_FocusGroupGraph : public GUI_ScrollList
{
  public:
    GUI_FocusGroupGraph();
    ~GUI_FocusGroupGraph() override;

    void Draw() override;
    // Back to the first row, then the rows, the bars and the approval box.
    void Resize() override;

    // The rows and bars of the voter (none for null), then Resize.
    void SetVoter(SIM_Voter* voter);
    void ArrangeIcons();

    // The bars' actions: the campaign dialog on its perceptions or fundraising tab, the cabinet.
    static void ClickPerceptions(unsigned long);
    static void ClickFunding(unsigned long);
    static void ClickCampaign(unsigned long);

    enum BAR
    {
        BAR_PERCEPTIONS,
        BAR_FUNDING,
        BAR_MINISTERS,
        BAR_COUNT
    };

    std::vector<GUI_FG_GraphStrip*> Strips; // owned, placed or not
    std::string InfluencesHeading;
    std::string OpinionsHeading;
    RECT ApprovalBox{0, 0, 0, 0};
    std::string ApprovalHeading;
    std::string ApprovalText;
    float Approval = 0;
    float ListTop = 0;
    float ListBottom = 0;
    CTexturedSprite ApprovalCircle;
    GUI_PlusMinusBar* Bars[BAR_COUNT] = {}; // owned, placed or not; only with the campaign content
    std::string BarLabels[BAR_COUNT];
    bool BPlaced[BAR_COUNT] = {};
    bool BCampaign = false;                    // the campaign content, as it was at construction
    SIM_Voter* PVoter = nullptr;               // not owned; null draws an empty graph
    int ItemCount = 0;                         // rows and bars, as the last arrangement counted them
    int VisibleCount = 0;

    static constexpr const char* CIRCLE_TEXTURE = "blue_circicon.dds";
    static constexpr int ROW_HEIGHT = 25;
    static constexpr int LIST_TOP = 25; // below the headings
    static constexpr int STRIP_LEFT = 10, STRIP_RIGHT = 180;
    static constexpr int BAR_LEFT = 180, BAR_RIGHT = 450;
    static constexpr int SCROLL_WIDTH = 10;
    static constexpr int INFLUENCES_X = 190, OPINIONS_X = 330;
    // The approval box, from the graph's right edge, and its half height.
    static constexpr int BOX_LEFT = 160, BOX_RIGHT = 30, BOX_HALF = 40;
    static constexpr int APPROVAL_HEADING_RAISE = 28;
    static constexpr int BAR_LABEL_LEFT = 10;
    static constexpr uint32_t HEADING_COLOUR = 0xff3d3d3d; // (61, 61, 61)
    static constexpr uint32_t LINE_COLOUR = 0xff808080;    // (128, 128, 128)
    static constexpr uint32_t LABEL_COLOUR = 0xff6e6e6e;   // (110, 110, 110)
    static constexpr uint32_t WHITE = 0xffffffff;
    static constexpr int GREEN[4] = {32, 150, 32, 255};
    static constexpr int RED[4] = {150, 32, 32, 255};
    static constexpr unsigned long TAB_FUNDRAISING = 3, TAB_PERCEPTIONS = 4;
};
