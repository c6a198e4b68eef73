#pragma once
// The full-screen details of one voter group: its picture, name and description above, and
// below either the summary (its numbers, a graph with the causes of the chosen quantity and the
// side panels) or the group's focus group, chosen by two tab buttons.

#include "CTexturedSprite.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

class GUI_ButtonText;
class GUI_FocusGroup;
class GUI_IconButton;
class GUI_TextContainer;
class GUI_VoterDetailsSummary;
class SIM_VoterType;

class GUI_VoterDetails : public GUI_WindowBase, public GUI_SingleWindow<GUI_VoterDetails>
{
  public:
    explicit GUI_VoterDetails(SIM_VoterType* group);
    // Starts the screen transition back.
    ~GUI_VoterDetails() override;

    // Replaces an open window; a null group opens nothing.
    static void Create(SIM_VoterType* group);
    // 0 the summary, 1 the focus group (when there is one); other values do nothing.
    static void SetTab(unsigned long tab);

    // Some minister in a cabinet post sympathises with the group, or some pressure group
    // recruits from it.
    bool HasMinistersOrIntel() const;
    // The rows the summary's effects list shows, and 3 more with the campaign content.
    int CountNeededEffects() const;
    // The window's height on a screen of that height.
    static int PanelHeight(int screenHeight, bool ministersOrIntel, int neededEffects);

    void Draw() override;
    void Resize() override;

    SIM_VoterType* PGroup;                       // not owned
    GUI_FocusGroup* PFocusGroup = nullptr;       // a child; null when the group has no members
    GUI_VoterDetailsSummary* PSummary = nullptr; // a child
    GUI_TextContainer* PDescription = nullptr;   // a child
    CTexturedSprite Picture;
    bool BPictureShown = false;
    RECT WindowRect{0, 0, 0, 0}, HeaderRect{0, 0, 0, 0}, BodyRect{0, 0, 0, 0};
    GUI_WindowBackground HeaderBackground, BodyBackground;
    GUI_IconButton* PCloseButton = nullptr;      // owned by the button list
    GUI_ButtonText* PSummaryButton = nullptr;    // owned by the button list
    GUI_ButtonText* PFocusGroupButton = nullptr; // owned by the button list; null without a focus group

    // Layout, in pixels.
    static constexpr int WIDE_SCREEN = 1280, HALF_WIDTH_WIDE = 620, HALF_WIDTH = 512;
    static constexpr int HEIGHT = 689, HEIGHT_WITH_PANELS = 749;
    static constexpr int TALL_SCREEN = 1024, ROWS_BEFORE_GROWING = 7, ROW_STEP = 32, GROWN_HEIGHT = 924;
    static constexpr int CAMPAIGN_ROWS = 3;
    static constexpr int HEADER_HEIGHT = 175, BODY_LEFT = 110;
    static constexpr int SUMMARY_LEFT = 10, BODY_INSET = 20;
    static constexpr int TEXT_LEFT = 10, TEXT_TOP = 54, TEXT_RIGHT = 84, TEXT_BOTTOM = 10;
    static constexpr int FOCUS_LEFT = 256;
    static constexpr int TAB_TOP = 10, TAB_BOTTOM = 40;
    static constexpr int FOCUS_TAB_LEFT = 244, FOCUS_TAB_RIGHT = 84, SUMMARY_TAB_LEFT = 424,
                         SUMMARY_TAB_RIGHT = 254;
    static constexpr float PICTURE_WIDTH = 256, PICTURE_HEIGHT = 512;
    static constexpr int PICTURE_X = 128, PICTURE_Y = 70;
    static constexpr int NAME_X = 20, NAME_Y = 12;
    static inline const LibColor NAME_COLOUR{61, 61, 61, 255};
    static inline const LibColor DESCRIPTION_TEXT{110, 110, 110, 255};
    static constexpr const char* CLOSE_NAME = "VOTERDETAILS_CLOSE";
};
