/*
 * Plots seven series over the recent turns, with turn markers, scales, a legend and a table of
 * summary figures. LineValue brings a series to a share of the height from 0 to 1, BuildLineData
 * turns the shares into screen points, and DrawLines just reads those points. Resize is the hub:
 * it settles GraphRect from the scale's texts, places the markers, fits the summary columns and
 * rebuilds the points. Initialise therefore fills the summary texts before calling Resize, which
 * measures them.
 */
#include "GUI_FinanceChart.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ChartScale.h"
#include "GUI_GraphBase.h"
#include "GUI_SpriteLine.h"
#include "GUI_TimelineCollection.h"
#include "GUI_Tutorial.h"
#include "LibTextEngine.h"
#include "SIM_FinanceManager.h"
#include "SIM_Format.h"
#include "SIM_Gameplay.h"
#include "SIM_MoneyText.h"
#include "SIM_Neuron.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Simulation.h"

#include <algorithm>
#include <cmath>

namespace
{
// The translation key of a series' name and the colour shared by its line and its legend swatch.
struct LineStyle
{
    const char* Key;
    LibColor Colour;
};

// Ordered as the LINES enumerators, because the constructor copies by index and LineValue picks
// the series by the same number; a swapped row would put a wrong name and colour on a line.
const LineStyle LINE_STYLES[GUI_FinanceChart::NUM_LINES] = {
    {"FIN_DEBT", {24, 24, 200, 255}},          {"FIN_RESERVES", {200, 200, 200, 255}},
    {"FIN_INCOME", {24, 200, 24, 255}},        {"FIN_EXPENDITURE", {200, 24, 24, 255}},
    {"FIN_GLOBALECONOMY", {24, 200, 200, 255}}, {"FIN_INTEREST_RATE", {24, 24, 24, 255}},
    {"FIN_GDP", {200, 154, 24, 255}},
};

// Indexed by summary item, for the labels whose wording is fixed. Balance and debt are left out
// because SummaryLabel words them by sign.
const char* const SUMMARY_KEYS[GUI_FinanceChart::SUMMARY_FIXED_LABELS] = {
    "FIN_CREDITRATING", "FIN_INTERESTRATE", "FIN_RATIO", "FINANCE_SUMMARY_INCOME",
    "FINANCE_SUMMARY_EXPENDITURE"};

// A value of the chart as a share of its height, with what is not a number on the bottom edge.
float Clamped(float v)
{
    // The finite test has to come first, as std::clamp would hand a NaN back; infinity also ends
    // at 0, not at the top.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

float History(const SIM_Neuron* neuron, int n)
{
    return neuron && n >= 0 && n < SIM_Neuron::HISTORY_SIZE ? neuron->History[n] : 0.0f;
}
} // namespace

GUI_FinanceChart::GUI_FinanceChart()
{
    GraphArea.SetName(GRAPH_NAME);
    for (int i = 0; i < NUM_LINES; ++i)
    {
        LineNames[i] = GTranslation::GetString(LINE_STYLES[i].Key);
        Lines[i].Colour = LINE_STYLES[i].Colour;
    }
    KeySprite.SetTexture("chartkey.dds");
    KeySprite.width = KeySprite.height = KEY_FRAME;
    Swatch.width = Swatch.height = KEY_SWATCH;
    for (int k = 0; k < SUMMARY_FIXED_LABELS; ++k)
        SummaryLabels[k] = GTranslation::GetString(SUMMARY_KEYS[k]);
}

void GUI_FinanceChart::InitPopups()
{
    // Popups[0] stands for the current turn and higher indices go back a turn at a time, which is
    // why Resize places them from the right edge leftwards.
    const int turn = SIM_GetGameplay().CurrentTurn;
    for (int i = 0; i < POPUPS; ++i)
    {
        Popups[i] = new GUI_TimelineCollection;
        AddChild(Popups[i]);
        Popups[i]->Initialise(turn - i, nullptr);
    }
}

std::string GUI_FinanceChart::SummaryLabel(int item)
{
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    if (item == SUMMARY_BALANCE)
        // A balance of exactly 0 reads as a surplus, as in the top strip.
        return GTranslation::GetString(finance.Income - finance.Expenditure >= 0 ? "FINANCE_SUMMARY_SURPLUS"
                                                                                 : "FINANCE_SUMMARY_DEFICIT");
    if (item == SUMMARY_DEBT)
        return GTranslation::GetString(finance.Debt > 0 ? "FINANCE_SUMMARY_DEBT" : "FINANCE_SUMMARY_RESERVES");
    return item >= 0 && item < SUMMARY_FIXED_LABELS ? GTranslation::GetString(SUMMARY_KEYS[item])
                                                    : std::string();
}

std::string GUI_FinanceChart::SummaryValue(int item)
{
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    const std::string quarter = GTranslation::GetString("QTR");
    switch (item)
    {
    case SUMMARY_RATING:
        return finance.GetCreditRatingName();
    case SUMMARY_INTEREST:
        return SIM_Format("%.2f%%", double(finance.InterestRate) * 100.0);
    case SUMMARY_DEBT_RATIO:
        return SIM_Format("%.2f%%", double(finance.DebtRatio) * 100.0);
    case SUMMARY_INCOME:
        return SIM_Format("%s/%s", SIM_MoneyText(finance.Income).c_str(), quarter.c_str());
    case SUMMARY_SPENDING:
        return SIM_Format("-%s/%s", SIM_MoneyText(finance.Expenditure).c_str(), quarter.c_str());
    case SUMMARY_BALANCE:
    {
        // The sign is dropped because SummaryLabel already carries it: income 90 against spending
        // 100 shows 10 under the deficit label.
        const float balance = finance.Income - finance.Expenditure;
        return SIM_Format("%s/%s", SIM_MoneyText(balance >= 0 ? balance : -balance).c_str(), quarter.c_str());
    }
    case SUMMARY_DEBT:
        return SIM_MoneyText(finance.Debt > 0 ? finance.Debt : -finance.Debt);
    default:
        return std::string();
    }
}

void GUI_FinanceChart::Initialise()
{
    InitPopups();
    for (int item : {SUMMARY_INTEREST, SUMMARY_RATING, SUMMARY_DEBT_RATIO, SUMMARY_INCOME, SUMMARY_SPENDING})
        SummaryValues[item] = SummaryValue(item);
    for (int item : {SUMMARY_DEBT, SUMMARY_BALANCE})
    {
        SummaryLabels[item] = SummaryLabel(item);
        SummaryValues[item] = SummaryValue(item);
    }
    Resize();
}

void GUI_FinanceChart::Populate()
{
    for (int line = 0; line < NUM_LINES; ++line)
        BuildLineData(LINES(line));
}

float GUI_FinanceChart::LineValue(LINES line, int n)
{
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    // n counts turns back from the newest. Past the end of the finance histories the last entry
    // repeats, whereas History, given the unclamped n, returns 0.
    const int q = std::clamp(n, 0, SIM_FinanceManager::HISTORY_SIZE - 1);
    switch (line)
    {
    case LINE_DEBT:
        return Clamped(finance.Scale(finance.DebtHistory[q]));
    case LINE_RESERVES:
        return Clamped(finance.Scale(-finance.DebtHistory[q]));
    case LINE_INCOME:
        // Quarterly sums are taken four times over to stand as a yearly rate beside the debt.
        return Clamped(finance.Scale(4 * finance.IncomeHistory[q]));
    case LINE_EXPENDITURE:
        return Clamped(finance.Scale(4 * finance.ExpenditureHistory[q]));
    case LINE_GLOBALECONOMY:
        // Moves -1 to 1 onto 0 to 1, so 0.2 lands at 0.6 and a missing history in the middle, at
        // 0.5.
        return Clamped((History(SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_ECONOMY], n) + 1) * 0.5f);
    case LINE_INTERESTRATE:
    {
        // Without a maximum there is no scale: the series lies on the bottom edge.
        const float scale = SIM_GetSimConfig().Get("INTEREST_RATE_MAX") * INTEREST_HEADROOM;
        return scale > 0 ? Clamped(finance.InterestRateHistory[q] / scale) : 0.0f;
    }
    case LINE_GDP:
        return Clamped(History(SIM_GetSimValueManager().GetSimValue("GDP"), n));
    default:
        return 0;
    }
}

void GUI_FinanceChart::BuildLineData(LINES line)
{
    if (line == LINE_GDP)
        GAssert(SIM_GetSimValueManager().GetSimValue("GDP") != nullptr, "game/src/GUI_FinanceChart", __LINE__, "%s",
                "pgdp");
    const float width = float(GraphRect.right - GraphRect.left);
    const float height = float(GraphRect.bottom - GraphRect.top);
    const float step = width / float(POPUPS);
    for (int n = 0; n < POINTS; ++n)
    {
        const float v = LineValue(line, n);
        // Points run from left to right while n runs back in time, so n = 0 fills the last slot,
        // at the right edge. Screen y grows downwards: with the bottom at 500 and a height of 400,
        // a value of 0.25 lies at y = 400.
        Lines[line].Points[POINTS - 1 - n] = V2{float(GraphRect.right) - float(n) * step, float(GraphRect.bottom) - v * height};
    }
}

float GUI_FinanceChart::ScaleTop()
{
    const float top = SIM_GetFinanceManager().HistoryPeak * MONEY_HEADROOM;
    return std::isfinite(top) && top > 0 ? top : 0.0f;
}

void GUI_FinanceChart::Resize()
{
    const int l = Rect.left, t = Rect.top, r = Rect.right;
    const int w = r - l, h = Rect.bottom - t;
    // The chart's width stays whole cells of the grid, right of the widest value of its scale.
    ScaleValues = GUI_ChartScale::Values(ScaleTop(), SCALE_STEPS);
    const int right = r - LEGEND_ROOM - ((w - WIDTH_ROOM) % GRID_STEP);
    const int leftmost =
        l + SCALE_LEFT + GUI_ChartScale::WidestValue(ScaleValues, SIM_MoneyText) + GUI_ChartScale::GAP;
    // Rounds down to whole cells, so room for 4.7 cells gives 4, and too narrow a panel gives a
    // graph of no width instead of a reversed one.
    GraphRect = RECT{right - GRID_STEP * std::max(0, (right - leftmost) / GRID_STEP), t + GRAPH_TOP, right,
                     t + GRAPH_BOTTOM_BASE + GRID_STEP * int(float(h - HEIGHT_ROOM) / float(GRID_STEP))};
    // The tutorial's page leaves the markers and the turns' numbers under the graph clear too.
    GraphArea.SetPosition(float(GraphRect.left), float(GraphRect.top), float(GraphRect.right),
                          float(std::min(int(Rect.bottom), int(GraphRect.bottom) + BELOW_ROOM)));
    const float step = float(GraphRect.right - GraphRect.left) / float(POPUPS);
    // Each turn's markers keep to their own turn's width, so that no two stacks meet.
    MarkerSize = std::clamp(int(step) - MARKER_SPACE, MIN_MARKER, POPUP_SIZE);
    for (int i = 0; i < POPUPS; ++i)
    {
        if (!Popups[i])
            continue;
        const float x = float(GraphRect.right) - float(i) * step, y = float(GraphRect.bottom + MARKER_DROP);
        // The right edge is counted from the left one so that an odd size survives halving: 15
        // runs from x - 7 to x + 8.
        Popups[i]->SetPosition(x - float(MarkerSize / 2), y, x - float(MarkerSize / 2) + float(MarkerSize),
                               y + float(MarkerSize));
    }
    // Three label-and-value pairs to a row, in columns as wide as their texts need, so that a
    // money value and its unit keep clear of the next label; only when the row cannot hold
    // them all are the values cut short.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const int room = w - SUMMARY_MARGIN;
    int labelWidth[SUMMARY_PAIRS] = {}, valueWidth[SUMMARY_PAIRS] = {};
    for (int k = 0; k < SUMMARY_ITEMS; ++k)
    {
        const int column = k % SUMMARY_PAIRS;
        labelWidth[column] = std::max(labelWidth[column], text.GetStringLength(SummaryLabels[k]) + LABEL_GAP);
        valueWidth[column] = std::max(valueWidth[column], text.GetStringLength(SummaryValues[k]));
    }
    int total = (SUMMARY_PAIRS - 1) * SUMMARY_GAP;
    for (int k = 0; k < SUMMARY_PAIRS; ++k)
    {
        // Labels together get at most half the row: with a room of 600 a label column stops at
        // 100.
        labelWidth[k] = std::min(labelWidth[k], room / (2 * SUMMARY_PAIRS));
        total += labelWidth[k] + valueWidth[k];
    }
    // The overflow is shared out rounded up: a total of 610 in a room of 600 gives (10 + 2) / 3 =
    // 4 off a value column, 12 over the three.
    const int cut = total > room ? (total - room + SUMMARY_PAIRS - 1) / SUMMARY_PAIRS : 0;
    int x = 0;
    for (int k = 0; k < SUMMARY_PAIRS; ++k)
    {
        valueWidth[k] = std::max(0, valueWidth[k] - cut);
        PairLeft[k] = x;
        LabelWidth[k] = labelWidth[k];
        x += labelWidth[k] + valueWidth[k] + SUMMARY_GAP;
    }
    for (int k = 0; k < SUMMARY_ITEMS; ++k)
    {
        const int column = k % SUMMARY_PAIRS;
        // Labels go to even cells and values to odd ones: item 4 fills cells 8 and 9. The gap
        // counted into the label's width above comes off again here.
        SummaryCells[2 * k] = text.GetCroppedToDots(labelWidth[column] - LABEL_GAP, SummaryLabels[k]);
        SummaryCells[2 * k + 1] = text.GetCroppedToDots(valueWidth[column], SummaryValues[k]);
    }
    Populate();
    GUI_WindowBase::Resize();
}

void GUI_FinanceChart::DrawGrid()
{
    GUI_GraphBase::DrawGrid(GraphRect, float(GRID_STEP));
}

void GUI_FinanceChart::DrawLines()
{
    // The number of leading steps older than the turns played: 3 when the current turn is three
    // short of POPUPS, and 0 from POPUPS on.
    const int b = std::max(0, POPUPS - SIM_GetGameplay().CurrentTurn);
    for (Line& line : Lines)
    {
        const unsigned full = line.Colour.Packed();
        if (b > 0)
        {
            LibColor faded = line.Colour;
            faded.a = int(FADED_ALPHA);
            // Both parts include point b, so the faded stretch meets the full one: with b = 3 it
            // covers points 0 to 3, and the rest starts at 3.
            GUI_SpriteLine::Draw(line.Points, b + 1, faded.Packed(), LINE_WIDTH);
            GUI_SpriteLine::Draw(line.Points + b, POINTS - b, full, LINE_WIDTH);
        }
        else
            GUI_SpriteLine::Draw(line.Points, POINTS, full, LINE_WIDTH);
    }
}

void GUI_FinanceChart::DrawKey(const std::string& name, LibColor colour, float y)
{
    // A name longer than the legend's room ends in dots rather than past the panel.
    LibTextEngine& text = GetTextEngine();
    text.AddQueueString(text.GetCroppedToDots(KEY_TEXT_X - KEY_TEXT_MARGIN, name), float(Rect.right - KEY_TEXT_X),
                        y - float(KEY_TEXT_LIFT), GetGame().ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
    // One swatch and one frame serve the whole legend, so colour and place are set anew before
    // drawing. y is the swatch's centre.
    Swatch.SetVertexColor(colour);
    Swatch.PlaceLocal(float(Rect.right - KEY_SWATCH_X), y);
    KeySprite.PlaceLocal(Swatch.GetCenterX(), Swatch.GetCenterY());
    GEngine::GetEngine()->SetTexture(nullptr);
    Swatch.Draw();
    KeySprite.Draw();
}

void GUI_FinanceChart::DrawKeys()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    for (int i = 0; i < NUM_LINES; ++i)
        DrawKey(LineNames[i], Lines[i].Colour, float(Rect.top + KEY_TOP + KEY_STEP * i));
    GetTextEngine().ProcessTextQueue(-1);
}

void GUI_FinanceChart::DrawScales()
{
    const unsigned black = GetGame().ColorBlack;
    GUI_ChartScale::QueueValues(GraphRect, ScaleTop(), ScaleValues, SIM_MoneyText, black);
    // The spacing is the step BuildLineData uses, which keeps a number under its turn's point.
    GUI_ChartScale::QueueTurns(GraphRect, float(GraphRect.right - GraphRect.left) / float(POPUPS), POINTS,
                               SIM_GetGameplay().CurrentTurn,
                               float(GraphRect.bottom + MARKER_DROP + MarkerSize + TURNS_DROP), black);
    GetTextEngine().ProcessTextQueue(-1);
}

void GUI_FinanceChart::Draw()
{
    // Waits for the first draw because GUI_Finance builds this tab hidden, before the player has
    // chosen it.
    if (BFirstDraw)
    {
        BFirstDraw = false;
        GUI_GetTutorial().StartTutorial("Charts");
    }
    DrawGrid();
    DrawLines();
    DrawScales();
    DrawChildren();
    DrawKeys();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const int rows[3] = {SUMMARY_ROW1, SUMMARY_ROW2, SUMMARY_ROW3};
    for (int j = 0; j < 2 * SUMMARY_ITEMS; ++j)
    {
        // Undoes the pairing made in Resize: cell 9 is row 9 / 6 = 1, pair (9 % 6) / 2 = 1, and
        // being odd it starts a label's width further right.
        const int row = j / (2 * SUMMARY_PAIRS), pair = (j % (2 * SUMMARY_PAIRS)) / 2;
        const int x = Rect.left + SUMMARY_LEFT + PairLeft[pair] + (j % 2 ? LabelWidth[pair] : 0);
        text.AddQueueString(SummaryCells[j], float(x), float(Rect.top + rows[row]), game.ColorBlack, 0,
                            LibTextEngine::ALIGN_LEFT);
    }
    text.ProcessTextQueue(-1);
}
