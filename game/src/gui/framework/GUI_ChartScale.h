#pragma once
// The scales drawn beside a chart's grid: round values up its left edge and the turns under its
// bottom edge, in the smaller text that charts share with their legends. The charts place and
// format them; this lays them out so that no two labels meet and none leaves its edge.

#include "RenderTypes.h"

#include <functional>
#include <string>
#include <vector>

class GUI_ChartScale
{
  public:
    // The charts' labels and legends: the semibold font at 20 of its 24 pixels, readable and
    // small enough for a budget item's name and amount to share one row.
    static constexpr float TEXT_SCALE = 20.0f / 24.0f;
    // The height of that text's line; its ink lies between INK_TOP and INK_BOTTOM below the
    // point it is drawn at (descenders included).
    static constexpr int LINE = 20, INK_TOP = 3, INK_BOTTOM = 24;
    // Space between neighbouring labels, and between a value and the grid.
    static constexpr int GAP = 8;

    // Selects the chart text; a later APP_Game::SetFont goes back to the full size. The
    // measurements below leave the semibold font at its full size; the queues leave the chart
    // text selected.
    static void UseFont();

    // Round values from 0 up to at most top, at steps of 1, 2, 2.5 or 5 times a power of ten,
    // no more than maxSteps steps; only 0 when top is not above 0.
    static std::vector<float> Values(float top, int maxSteps);
    // The widest of the values' texts in the chart text.
    static int WidestValue(const std::vector<float>& values, const std::function<std::string(float)>& format);
    // Queues each value's text right-aligned GAP left of the area, centred on its height in a
    // scale of 0 at the bottom edge to top at the top edge, but never above the top edge nor
    // below the bottom one. A text the same as the one below it is left out.
    static void QueueValues(const RECT& area, float top, const std::vector<float>& values,
                            const std::function<std::string(float)>& format, unsigned colour);
    // Queues the turn numbers at the height y, each centred under its turn: the latest at
    // x = area.right, each earlier one step pixels further left, count of them; every so many
    // turns as keeps the labels apart, counting back from the latest, and none before the first
    // turn (0). The text is the translation of "CHART_TURN" with the number in place of <TURN>.
    static void QueueTurns(const RECT& area, float step, int count, int latestTurn, float y, unsigned colour);
    // How many turns apart labels of texts up to this wide must stand at this step.
    static int TurnStride(int widest, float step);
    static std::string TurnText(int turn);
};
