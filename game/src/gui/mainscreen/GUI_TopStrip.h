#pragma once
// The strip along the top of the main screen: the political-capital counter (when capital is
// switched on), the finance summary, the election timeline and the control panel with its
// ten buttons. It is rebuilt from scratch after every turn, new game and load, so what it
// reads only when built (the buttons' states, the timeline's tooltip) is fresh each turn.

#include "CTexturedSprite.h"
#include "GUI_ControlPanel.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBase.h"

class GUI_ControlPanel;
class GUI_FinanceSummary;
class GUI_PoliticalCapital;
class GUI_TimeLine;

class GUI_TopStrip : public GUI_WindowBase, public GUI_SingleWindow<GUI_TopStrip>
{
  public:
    // Registers itself as the open strip and joins the window manager.
    GUI_TopStrip();
    // Clears the open strip; the children go with the window.
    ~GUI_TopStrip() override;

    // Replaces any open strip with a new one.
    static void Open();
    // The next-turn button's look and the finance figures again, after anything that changes
    // what the button must say.
    void Refresh();

    void Draw() override;
    // The whole layout from the screen's width.
    void Resize() override;

    // 0.85 on screens at most 1024 pixels wide, else 1.
    static float ScaleFor(int screenWidth) { return screenWidth <= NARROW_SCREEN ? NARROW_SCALE : 1.0f; }
    // The finance summary's width and column count for a strip of that width.
    static void SummaryLayout(int stripWidth, int& width, int& columns);

    CTexturedSprite LeftCap, RightEnd, Middle;
    float Scale = 1.0f;
    GUI_ControlPanel* PControlPanel = nullptr;         // a child
    GUI_TimeLine* PTimeLine = nullptr;                 // a child
    GUI_PoliticalCapital* PPoliticalCapital = nullptr; // a child; null without political capital
    GUI_FinanceSummary* PFinanceSummary = nullptr;     // a child
    // After the capital counter, and either side of the timeline.
    static constexpr int SPACER_COUNT = 3;
    CTexturedSprite Spacers[SPACER_COUNT];
    bool SpacerVisible[SPACER_COUNT] = {false, true, true};

    // The strip's height in pixels; icons keep their centres below it.
    static inline int TOPSTRIPHEIGHT = 62;

    static constexpr int NARROW_SCREEN = 1024;
    static constexpr float NARROW_SCALE = 0.85f;
    static constexpr int FULL_HEIGHT = 62;
    // The strip's art overhangs both screen edges (its window does not).
    static constexpr int OVERHANG = 15;
    static constexpr float LEFT_CAP_WIDTH = 32, RIGHT_END_WIDTH = 70, BACKGROUND_HEIGHT = 128,
                           BACKGROUND_RISE = 20, SPACER_WIDTH = 4, SPACER_HEIGHT = 0.91f;
    // The finance summary's two lines need more rows than the other children, as many as the
    // strip has up to SUMMARY_HALF_HEIGHT each side of its middle.
    static constexpr int CHILD_INSET = 20, CHILD_HALF_HEIGHT = 24, SUMMARY_HALF_HEIGHT = 27,
                         TIMELINE_HALF_HEIGHT = 10;
    // The counter holds its icon, a sign and three digits.
    static constexpr float CAPITAL_WIDTH = 134, PANEL_WIDTH = 486, PANEL_END = GUI_ControlPanel::END_WIDTH;
    // The left cap and the stretched middle across the background's texture; the right end's
    // picture starts 58 of its 128 texels in; a spacer is the left half of its texture.
    static constexpr float LEFT_CAP_U1 = 0.25f, MIDDLE_U0 = 0.25f, MIDDLE_U1 = 0.5f;
    static constexpr float RIGHT_END_U0 = 0.453125f, SPACER_U1 = 0.5f;
    static constexpr const char* BACKGROUND = "ui_topstrip_bg.dds";
    static constexpr const char* RIGHT_END = "ui_topstrip_rightmost.dds";
    static constexpr const char* SPACER = "ui_topstrip_spacer.bmp";
    static constexpr const char* CAPITAL_OPTION = "OPTIONS_POLITICAL_CAPITAL";
};
