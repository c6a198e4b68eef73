// The chart pieces on screen: the grid, the history line of a node, pie slices and sprite
// lines, checked with probes on the frames they draw.
#include "GUI_GraphBase.h"
#include "GUI_NeuronGraph.h"
#include "GUI_SimplePieChartSegment.h"
#include "GUI_SpriteLine.h"
#include "MotionTestMode.h"
#include "SIM_Neuron.h"

#include <gtest/gtest.h>

using namespace uitest;
using namespace motiontest;

namespace
{
// These repeat GRID_FILL (0xFFF3F3F3) and GRID_LINE (0xFFD3D3D3) channel by channel, so a change
// of either constant in GUI_GraphBase has to be made here too.
const Colour GridFill{0xF3, 0xF3, 0xF3};
const Colour GridLine{0xD3, 0xD3, 0xD3};

// Mode is declared before Ui and so is destroyed after it: the harness never outlives the mode
// installed for it. If the start fails, the fatal assertion in SetUp keeps the test body from
// running.
class Graphs : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Install(Mode);
        ASSERT_TRUE(Ui.Start());
    }
    FillMode Mode;
    UIHarness Ui{1024, 768};
};

TEST_F(Graphs, GridRowsRiseFromTheBottomAndColumnsRunEvery30Pixels)
{
    InFrame(Ui, Mode, UIHarness::Frames::Drawn,
            [] {
                GUI_GraphBase::DrawGrid(RECT{100, 100, 400, 200}, 30);
            });
    std::vector<Probe> probes;
    // Rows at the bottom and every 30 pixels up to the first at or above the top (y = 80).
    for (int y : {200, 170, 140, 110, 80})
        probes.push_back({250, y, GridLine});
    // x = 115 lies midway between the columns at 100 and 130, so only a misplaced row could darken
    // these points.
    for (int y : {185, 155, 125, 105})
        probes.push_back({115, y, GridFill});
    // y = 150 lies between the rows at 170 and 140. The column at 400 is there because the column
    // loop includes the right edge.
    for (int x : {100, 130, 160, 370, 400})
        probes.push_back({x, 150, GridLine});
    probes.push_back({145, 150, GridFill});
    // One pixel above the last row, and where the next column would have stood: nothing is drawn
    // at either.
    probes.push_back({250, 79, Rgb(BLACK)});
    probes.push_back({430, 150, Rgb(BLACK)});
    Ui.CheckProbes(probes);
}

TEST_F(Graphs, AHistoryLineSpacesItsTurnsAndClampsItsValues)
{
    SIM_Neuron neuron;
    // Every turn starts at the middle of the range, which falls halfway down the rectangle at y =
    // 200; the first two are then pushed out of range.
    for (int k = 0; k < SIM_Neuron::HISTORY_SIZE; ++k)
        neuron.History[k] = 0.5f;
    neuron.History[0] = 2.0f;  // above the maximum
    neuron.History[1] = -1.0f; // below the minimum
    GUI_NeuronGraph graph;
    graph.SetPosition(100, 100, 420, 300);
    graph.SetNeuron(&neuron, -1);
    EXPECT_EQ(GUI_NeuronGraph::HistoryLength, 33);
    std::vector<V2> points = graph.LinePoints(graph.Rect, &neuron);
    ASSERT_EQ(points.size(), 33u);
    // Turn 0 sits on the right edge and older ones run leftwards. 33 points make 32 gaps, and the
    // 320 pixels of width give 10 to each, so the last point lands on x = 100.
    for (size_t k = 0; k < points.size(); ++k)
        EXPECT_FLOAT_EQ(points[k].x, 420.0f - 10.0f * float(k)) << k;
    EXPECT_FLOAT_EQ(points[0].y, 100.0f) << "clamped to the top edge";
    EXPECT_FLOAT_EQ(points[1].y, 300.0f) << "clamped to the bottom edge";
    EXPECT_FLOAT_EQ(points[2].y, 200.0f);

    // The last SetNeuron decides for every graph, within 1 to 33.
    GUI_NeuronGraph other;
    struct Case
    {
        int Asked, Kept;
    };
    // Only -1 asks for the full history; another negative count, like zero, is raised to 1, and 40
    // is cut to 33.
    for (Case c : {Case{10, 10}, Case{0, 1}, Case{-5, 1}, Case{40, 33}, Case{-1, 33}})
    {
        other.SetNeuron(&neuron, c.Asked);
        EXPECT_EQ(GUI_NeuronGraph::HistoryLength, c.Kept) << c.Asked;
    }
    // HistoryLength is static, so asking through one graph also shortens the line of the other.
    other.SetNeuron(&neuron, 10);
    EXPECT_EQ(graph.LinePoints(graph.Rect, &neuron).size(), 10u);

    // A flat range draws on the bottom edge.
    graph.SetNeuron(&neuron, -1);
    // With equal limits the span is zero, and a value cannot be scaled by dividing by it.
    graph.Minimum = graph.Maximum = 0.5f;
    EXPECT_FLOAT_EQ(graph.LinePoints(graph.Rect, &neuron)[2].y, 300.0f);
}

TEST_F(Graphs, ACountDrawsOnlyTheLatestTurnsAtTheRight)
{
    SIM_Neuron neuron;
    for (float& value : neuron.History)
        value = 0.5f;
    GUI_NeuronGraph graph;
    graph.SetPosition(100, 100, 420, 300);
    // The length is shared by all graphs, so the full history is asked for here and not left to
    // whatever was set before.
    graph.SetNeuron(&neuron, -1);
    InFrame(Ui, Mode, UIHarness::Frames::Drawn,
            [&]
            {
                GUI_GraphBase::DrawGrid(graph.Rect, 10);
                graph.DrawLine(LibColor(255, 0, 0, 255), graph.Rect, &neuron, 3, 10);
            });
    // Ten points span 90 pixels from the right edge; the line stops there.
    Colour line = Ui.PixelAt(375, 200), beyond = Ui.PixelAt(300, 200);
    // Green tells the line from the grid: both grid colours have at least 0xD3 (211) of it, the
    // red line next to none.
    EXPECT_GT(line.R, 200);
    EXPECT_LT(line.G, 100) << "the line is drawn up to 90 pixels left of the edge";
    EXPECT_GT(beyond.G, 200) << "and no further";

    // Without a node only the grid.
    GUI_NeuronGraph empty;
    empty.SetPosition(500, 100, 820, 300);
    InFrame(Ui, Mode, UIHarness::Frames::Drawn, [&] { empty.Draw(); });
    // With rows and columns 10 pixels apart, x = 605 falls between two columns, y = 200 on a row
    // and y = 205 between two rows.
    Ui.CheckProbes({{605, 205, GridFill}, {605, 200, GridLine}});
}

TEST_F(Graphs, PieSlicesUseAboutOneTrianglePerFiveDegreesWithinTheirVertices)
{
    struct Case
    {
        float Start, End;
        int Triangles;
    };
    // 90 / 5 gives 18 triangles and 360 / 5 gives 72. A narrow or empty slice still gets one,
    // while 700 degrees would need 140 and is held at 126, as is any huge angle.
    for (Case c : {Case{0, 90, 18}, Case{0, 3, 1}, Case{0, 360, 72}, Case{90, 90, 1}, Case{0, 700, 126},
                   Case{0, 1e9f, 126}})
    {
        GUI_SimplePieChartSegment slice;
        slice.Init({200, 200}, c.Start, c.End, LibColor(255, 0, 0, 255), 50);
        EXPECT_EQ(slice.Triangles, c.Triangles) << c.End;
    }
    GUI_SimplePieChartSegment quarter;
    quarter.Init({300, 300}, 0, 90, LibColor(255, 0, 0, 255), 100);
    EXPECT_FLOAT_EQ(quarter.Vertices[1].x, 300.0f);
    EXPECT_FLOAT_EQ(quarter.Vertices[1].y, 200.0f) << "0 degrees is up";
    // Rim points start at index 1, and 18 triangles need 19 of them, so index 19 is the far end of
    // the quarter.
    EXPECT_NEAR(quarter.Vertices[19].x, 400.0f, 1e-3);
    EXPECT_NEAR(quarter.Vertices[19].y, 300.0f, 1e-3) << "90 degrees is right";
    GUI_SimplePieChartSegment wide;
    wide.Init({600, 300}, 0, 700, LibColor(0, 0, 255, 255), 100);
    InFrame(Ui, Mode, UIHarness::Frames::Drawn,
            [&]
            {
                quarter.Draw();
                wide.Draw();
            });
    // The quarter fills only the part up and to the right of its centre, so the points to the
    // upper left and lower right stay black. The capped slice must still cover both above and
    // below its centre.
    Ui.CheckProbes({{340, 260, Rgb(RED)}, {260, 260, Rgb(BLACK)}, {340, 340, Rgb(BLACK)}, {600, 250, Rgb(BLUE)},
                    {600, 350, Rgb(BLUE)}});
}

TEST_F(Graphs, ASpriteLineOfOnePointIsADotAndOfNoneNothing)
{
    V2 one[1] = {{200, 200}};
    V2 two[2] = {{400, 200}, {600, 200}};
    InFrame(Ui, Mode, UIHarness::Frames::Drawn,
            [&]
            {
                GUI_SpriteLine::Draw(one, 1, 0xFFFFFFFF, 4);
                // A count of zero has to draw nothing whether the array is null or holds points.
                GUI_SpriteLine::Draw(nullptr, 0, 0xFFFFFFFF, 4);
                GUI_SpriteLine::Draw(two, 0, 0xFFFFFFFF, 4);
                GUI_SpriteLine::Draw(two, 2, 0xFFFFFFFF, 4);
            });
    Colour dot = Ui.PixelAt(200, 200);
    EXPECT_GT(dot.R, 200);
    Ui.CheckProbes({{215, 200, Rgb(BLACK)}, {500, 200, {255, 255, 255}}, {500, 210, Rgb(BLACK)}});
}
} // namespace
