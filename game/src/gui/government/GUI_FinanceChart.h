#pragma once
// The budget's history tab: the summary of the budget at the top (credit rating, interest rate,
// debt to GDP; income, spending, surplus or deficit; debt or reserves) and a chart of the last
// twenty quarters of seven series with its legend on the right, the money scale of debt, income
// and spending up its left edge, and under it each turn's change markers above the turn's number.
// The quarters the model projected back from before the first turn are drawn faded.

#include "BaseSprite.h"
#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"
#include "Utilities.h"

#include <string>
#include <vector>

class GUI_TimelineCollection;

class GUI_FinanceChart : public GUI_WindowBase
{
  public:
    enum LINES
    {
        LINE_DEBT = 0,
        LINE_RESERVES = 1,
        LINE_INCOME = 2,
        LINE_EXPENDITURE = 3,
        LINE_GLOBALECONOMY = 4,
        LINE_INTERESTRATE = 5,
        LINE_GDP = 6,
        NUM_LINES = 7,
    };
    static constexpr int POINTS = 20, POPUPS = 19;
    // The summary's items in their cells' order; the first five have labels of their own, the
    // balance and the debt are named by their sign.
    enum SUMMARY_ITEM
    {
        SUMMARY_RATING = 0,
        SUMMARY_INTEREST = 1,
        SUMMARY_DEBT_RATIO = 2,
        SUMMARY_INCOME = 3,
        SUMMARY_SPENDING = 4,
        SUMMARY_BALANCE = 5,
        SUMMARY_DEBT = 6,
        SUMMARY_FIXED_LABELS = 5,
        SUMMARY_ITEMS = 7,
    };

    struct Line
    {
        LibColor Colour;
        V2 Points[POINTS]; // 0 the oldest quarter, 19 the latest
    };

    GUI_FinanceChart();

    // The markers and the summary's texts (taken once), then the layout.
    void Initialise();
    void InitPopups();
    void Populate();
    // The scale follows the history's peak, and the chart's room the scale's texts.
    void Refresh() { Resize(); }
    void BuildLineData(LINES line);
    // The series' value of the quarter n back (0 the latest), 0..1 of the chart's height.
    static float LineValue(LINES line, int n);
    // The summary's label and value of an item, as drawn now.
    static std::string SummaryLabel(int item);
    static std::string SummaryValue(int item);

    void Resize() override;
    void Draw() override;
    void DrawGrid();
    void DrawLines();
    void DrawKeys();
    void DrawKey(const std::string& name, LibColor colour, float y);
    // The money values up the left edge and the turns under the markers.
    void DrawScales();
    // The money at the chart's top edge: the series of debt, income and spending are drawn as
    // parts of it (income and spending as a year's worth, four quarters).
    static float ScaleTop();

    RECT GraphRect{0, 0, 0, 0};
    GUI_BaseElement GraphArea; // where the graph stands, named for the tutorial
    std::string LineNames[NUM_LINES];
    CTexturedSprite KeySprite;
    BaseSprite Swatch;
    Line Lines[NUM_LINES];
    GUI_TimelineCollection* Popups[POPUPS] = {}; // children
    std::string SummaryCells[2 * SUMMARY_ITEMS];
    std::string SummaryLabels[SUMMARY_ITEMS];
    std::string SummaryValues[SUMMARY_ITEMS]; // whole, as taken when the window opened
    int PairLeft[3] = {}, LabelWidth[3] = {}; // the summary's label-and-value pairs: start, label
    std::vector<float> ScaleValues;           // the money values marked up the left edge
    int MarkerSize = POPUP_SIZE;              // the side of a turn's markers, no wider than a turn's step
    bool BFirstDraw = true;

    // The chart's left edge leaves SCALE_LEFT and the widest value of the scale; under its
    // bottom stand the markers (MARKER_DROP down, at most POPUP_SIZE and MARKER_SPACE narrower
    // than a turn's step) and below them the turns' numbers, in at least BELOW_ROOM.
    static constexpr int SCALE_LEFT = 20, GRAPH_TOP = 90, GRAPH_BOTTOM_BASE = 75, LEGEND_ROOM = 210;
    static constexpr int GRID_STEP = 10, BELOW_ROOM = 90, WIDTH_ROOM = 250;
    static constexpr int HEIGHT_ROOM = GRAPH_BOTTOM_BASE + BELOW_ROOM;
    static constexpr int POPUP_SIZE = 56, MARKER_DROP = 4, MARKER_SPACE = 4, MIN_MARKER = 16, TURNS_DROP = 2;
    static constexpr int SCALE_STEPS = 5;
    static constexpr const char* GRAPH_NAME = "FINANCE_HISTORY_GRAPH";
    static constexpr int KEY_TOP = 115, KEY_STEP = 40, KEY_TEXT_X = 160, KEY_SWATCH_X = 180, KEY_TEXT_LIFT = 10, KEY_TEXT_MARGIN = 20;
    static constexpr float KEY_FRAME = 36, KEY_SWATCH = 32, LINE_WIDTH = 3;
    // A value's ink runs a few pixels past its measured width (the measure leaves out kerning):
    // the gap after it keeps it off the next label.
    static constexpr int SUMMARY_LEFT = 20, SUMMARY_MARGIN = 30, SUMMARY_PAIRS = 3, SUMMARY_GAP = 12, LABEL_GAP = 6;
    // The summary's three rows, a little more than the semibold font's 24-pixel line apart and
    // above the graph.
    static constexpr int SUMMARY_ROW1 = 6, SUMMARY_ROW_STEP = 26, SUMMARY_ROW2 = SUMMARY_ROW1 + SUMMARY_ROW_STEP,
                         SUMMARY_ROW3 = SUMMARY_ROW2 + SUMMARY_ROW_STEP;
    static constexpr unsigned FADED_ALPHA = 0x40;
    static constexpr float INTEREST_HEADROOM = 1.2f;
    // The money lines' scale reaches this far above the highest figure of the history.
    static constexpr float MONEY_HEADROOM = 1.1f;
};
