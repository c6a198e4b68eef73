#pragma once
// The square chart that the compass window and the polls window's trail share: its place, the
// two axis bars through its centre, the four axis labels around it, and the grid, bars and
// frame drawn over it. A point (socialism, liberalism) lies right - socialism x side across and
// top + liberalism x side down, so fully socialist is the left edge and fully liberal the
// bottom.

#include "Utilities.h"

#include <string>

class GUI_CompassChart
{
  public:
    // Reads the four labels' texts.
    GUI_CompassChart();
    virtual ~GUI_CompassChart() = default;

    // Places the chart and derives its centre and axis bars.
    void PlaceChart(RECT chart);
    // The chart's side in pixels.
    int ChartSide() const { return ChartRect.right - ChartRect.left; }
    // The point of a position on the chart.
    float PointX(float socialism) const;
    float PointY(float liberalism) const;

    // The labels in font 0, queued (the caller flushes the text queue). The socialist label,
    // which ends 10 pixels left of the chart, is drawn smaller when it would otherwise pass the
    // left bound (a narrow window leaves it 90 pixels).
    void QueueLabels(int leftBound) const;
    // The grid, the two axis bars and the frame.
    void DrawChart() const;

    // The three lines a position's tooltip shows after its first: socialism or capitalism, then
    // liberalism or conservatism, each as a share of the way from the centre to the edge.
    static std::string SocialismLine(float socialism);
    static std::string LiberalismLine(float liberalism);

    RECT ChartRect{0, 0, 0, 0};
    float ChartCentreX = 0, ChartCentreY = 0; // whole pixels
    RECT HorizontalAxis{0, 0, 0, 0};
    RECT VerticalAxis{0, 0, 0, 0};
    std::string SocialistLabel, CapitalistLabel, LiberalLabel, ConservativeLabel;

    // Layout of the labels around the chart (the top one a few pixels clear of the grid), and
    // the colours.
    static constexpr int LABEL_SPAN = 600, TOP_LABEL_ABOVE = 30, BOTTOM_LABEL_BELOW = 10;
    static constexpr int SIDE_LABEL_REACH = 300, SIDE_LABEL_WIDTH = 290, SIDE_LABEL_GAP = 10,
                         SIDE_LABEL_RAISE = 10, LABEL_MARGIN = 8;
    static constexpr int GRID_STEP = 10;
    static constexpr unsigned AXIS_COLOUR = 0xff424242;
};
