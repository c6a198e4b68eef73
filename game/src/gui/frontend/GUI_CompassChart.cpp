/*
 * Lays out and draws a chart with two crossing axes, and turns socialism and liberalism values
 * into points and percentage texts. PlaceChart has to come first, as the points, labels and
 * drawing work from the rectangle it stores. The text lines need no chart.
 */
#include "GUI_CompassChart.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_GraphBase.h"
#include "LibTextEngine.h"

#include <cmath>
#include <cstdio>

GUI_CompassChart::GUI_CompassChart()
{
    SocialistLabel = GTranslation::GetString("COMPASS_SOCIALIST");
    CapitalistLabel = GTranslation::GetString("COMPASS_CAPITALIST");
    LiberalLabel = GTranslation::GetString("COMPASS_LIBERAL");
    ConservativeLabel = GTranslation::GetString("COMPASS_CONSERVATIVE");
}

void GUI_CompassChart::PlaceChart(RECT chart)
{
    ChartRect = chart;
    // Whole-number division keeps the centre on a pixel, so each axis is exactly two pixels thick
    // around it.
    ChartCentreX = float((chart.left + chart.right) / 2);
    ChartCentreY = float((chart.top + chart.bottom) / 2);
    const int cx = int(ChartCentreX), cy = int(ChartCentreY);
    HorizontalAxis = RECT{chart.left, cy - 1, chart.right, cy + 1};
    VerticalAxis = RECT{cx - 1, chart.top, cx + 1, chart.bottom};
}

// Runs right to left: 0 lies on the right edge, and more socialism moves towards the label on the
// left.
float GUI_CompassChart::PointX(float socialism) const
{
    return float(ChartRect.right) - float(ChartSide()) * socialism;
}

// 0 lies on the top edge, and more liberalism moves down towards the label below.
float GUI_CompassChart::PointY(float liberalism) const
{
    return float(ChartRect.top) + float(ChartSide()) * liberalism;
}

void GUI_CompassChart::QueueLabels(int leftBound) const
{
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const float half = float(LABEL_SPAN / 2);
    text.AddQueueString(ConservativeLabel, ChartCentreX - half, float(ChartRect.top - TOP_LABEL_ABOVE),
                        game.ColorBlack, float(LABEL_SPAN), LibTextEngine::ALIGN_CENTER);
    text.AddQueueString(LiberalLabel, ChartCentreX - half, float(ChartRect.bottom + BOTTOM_LABEL_BELOW),
                        game.ColorBlack, float(LABEL_SPAN), LibTextEngine::ALIGN_CENTER);
    // The space between leftBound and the chart, less the gaps; the left label is fitted to it so
    // that a long translation stays inside.
    const float room = float(ChartRect.left - SIDE_LABEL_GAP - leftBound - LABEL_MARGIN);
    text.AddQueueStringFitted(SocialistLabel, float(ChartRect.left - SIDE_LABEL_REACH),
                              ChartCentreY - SIDE_LABEL_RAISE, game.ColorBlack, float(SIDE_LABEL_WIDTH),
                              LibTextEngine::ALIGN_RIGHT, room);
    text.AddQueueString(CapitalistLabel, float(ChartRect.right + SIDE_LABEL_GAP),
                        ChartCentreY - SIDE_LABEL_RAISE, game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
}

void GUI_CompassChart::DrawChart() const
{
    GUI_GraphBase::DrawGrid(ChartRect, float(GRID_STEP));
    GEngine* engine = GEngine::GetEngine();
    engine->SetTexture(nullptr);
    // The axes and frame go over the grid, so its lines do not cross them.
    engine->FillRect(&HorizontalAxis, AXIS_COLOUR);
    engine->FillRect(&VerticalAxis, AXIS_COLOUR);
    engine->FrameRect(&ChartRect, AXIS_COLOUR);
}

namespace
{
// Only the number passes through the fixed buffer, so a translation of any length stays whole.
std::string ShareLine(const char* key, float share)
{
    char line[64];
    std::snprintf(line, sizeof line, " %.2f%%", double(share));
    return GTranslation::GetString(key) + line;
}
} // namespace

// The distance from the middle, scaled so that either end reads 100%: 0.75 gives 50.00% socialism
// and 0.25 gives 50.00% capitalism. Exactly 0.5 reads as 0.00% capitalism.
std::string GUI_CompassChart::SocialismLine(float socialism)
{
    if (socialism > 0.5f)
        return ShareLine("COMPASS_SOCIALISM", (socialism - 0.5f) * 200.0f);
    return ShareLine("COMPASS_CAPITALISM", (0.5f - socialism) * 200.0f);
}

// Works as SocialismLine does: 0.9 gives 80.00% liberalism, and 0.5 falls to conservatism with
// 0.00%.
std::string GUI_CompassChart::LiberalismLine(float liberalism)
{
    if (liberalism > 0.5f)
        return ShareLine("COMPASS_LIBERALISM", (liberalism - 0.5f) * 200.0f);
    return ShareLine("COMPASS_CONSERVATISM", (0.5f - liberalism) * 200.0f);
}
