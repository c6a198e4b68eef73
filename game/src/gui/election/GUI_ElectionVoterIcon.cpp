/*
 * Carries one figure through waiting, sliding, dropping and finished, with State deciding what
 * each method may do. The constructor settles the picture and the vote once, and Place and Shuffle
 * work on the cell while the figure waits. After the last shuffle Draw takes over: it reads
 * FlightClock, moves the figure and advances State itself. The cell's position comes from the
 * queue window and the landing point from the graph window, both looked up afresh at each use.
 */
#include "GUI_ElectionVoterIcon.h"

#include "GInterfaceRandom.h"
#include "GUI_ElectionColumn.h"
#include "GUI_ElectionVoterQueue.h"
#include "GUI_ResultsGraph.h"
#include "SIM_Voter.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <cmath>

// The loop only proves that some group other than "_All_" has a membership above zero; the group
// returned is the strongest one, which need not be the one the loop stopped at.
SIM_VoterType* GUI_ElectionVoterIcon::FigureGroup(const SIM_Voter* voter)
{
    if (!voter)
        return nullptr;
    // The strongest group asserts when there is none to choose; ask only when there is one.
    for (SIM_VoterType* group : voter->Groups)
        if (group->Name != "_All_" && voter->GetMembership(group) > 0)
            return voter->GetStrongestGroup();
    return nullptr;
}

// A null voter is accepted: it gets no picture and counts as abstained. The queue's inner area,
// margins and column count must already be set, because the closing Resize places the figure from
// them.
GUI_ElectionVoterIcon::GUI_ElectionVoterIcon(int row, int column, SIM_Voter* voter)
    : PVoter(voter), Row(row), Column(column)
{
    BSolid = false;
    BCaptureMouse = false;
    if (SIM_VoterType* group = FigureGroup(voter); group && !group->Picture.empty())
        Figure.SetTexture(group->Picture);
    Figure.width = FIGURE_WIDTH;
    Figure.height = FIGURE_HEIGHT;
    // A ballot of its own, by the count's rule, from the interface's stream.
    Vote = voter ? voter->VoteForDraw(GInterfaceRandom::UnitFloat()) : SIM_Voter::VOTE_ABSTAINED;
    Resize();
}

// The x offset is half the figure's width, not half the cell's, so the figure's left edge sits on
// its cell's left edge and its 21 units reach 5.25 into the next 15.75-wide cell.
void GUI_ElectionVoterIcon::Place()
{
    const GUI_ElectionVoterQueue* queue = GUI_ElectionVoterQueue::PTheWindow;
    if (!queue)
        return;
    using Q = GUI_ElectionVoterQueue;
    Figure.PlaceLocal(
        float(queue->Inner.left) + queue->MarginX + float(Column) * Q::CELL_WIDTH + FIGURE_WIDTH / 2,
        float(queue->Inner.top) + queue->MarginY + float(Row) * Q::CELL_HEIGHT + Q::CELL_HEIGHT / 2);
}

// Changes only the cell numbers, so a figure still waiting has to be placed again by the caller.
// Cells run along a row and then back to the end of the row before: with 40 columns, row 1 column
// 0 moves to row 0 column 39 and takes flight on its 41st shuffle.
void GUI_ElectionVoterIcon::Shuffle()
{
    if (Column > 0)
    {
        --Column;
        return;
    }
    const GUI_ElectionVoterQueue* queue = GUI_ElectionVoterQueue::PTheWindow;
    Column = queue ? queue->Columns - 1 : 0;
    if (Row > 0)
    {
        --Row;
        return;
    }
    State = STATE_FLYING;
    StartX = Figure.GetCenterX();
    StartY = Figure.GetCenterY();
    FlightClock.StartTimer();
}

// Without a graph the figure keeps its own x and falls straight down.
float GUI_ElectionVoterIcon::GetDestX() const
{
    const GUI_ResultsGraph* graph = GUI_ResultsGraph::PTheWindow;
    if (!graph || !graph->PPlayerColumn)
        return StartX;
    const GUI_ElectionColumn* column = Vote == SIM_Voter::VOTE_PLAYER       ? graph->PPlayerColumn
                                       : Vote == SIM_Voter::VOTE_OPPOSITION ? graph->POppositionColumn
                                                                            : graph->PAbsentColumn;
    return float(column->Rect.left + column->Rect.right) * 0.5f;
}

// A figure in flight keeps its start point; only waiting ones are tied to a cell.
void GUI_ElectionVoterIcon::Resize()
{
    if (State == STATE_WAITING)
        Place();
    GUI_WindowBase::Resize();
}

void GUI_ElectionVoterIcon::Draw()
{
    if (State == STATE_FINISHED)
        return;
    if (State == STATE_FLYING || State == STATE_DROPPING)
    {
        FlightClock.Update();
        // u runs from 0 to 1 over the flight. At 125 ms it is 0.25 and the slide is half done; at
        // 375 ms it is 0.75, so w is 0.5 and the figure is halfway down with an alpha of 127.
        // State moves on by at most one stage per call, even after a long frame.
        const float u = float(FlightClock.GetTotalTime()) / FLIGHT_TIME;
        const float destX = GetDestX();
        if (State == STATE_FLYING)
        {
            if (2 * u > 1)
            {
                State = STATE_DROPPING;
                Figure.PlaceLocal(destX, StartY);
            }
            else
                Figure.PlaceLocal(StartX - 2 * u * (StartX - destX), StartY);
        }
        else
        {
            const float w = (u - 0.5f) * 2;
            if (w >= 1)
            {
                State = STATE_FINISHED;
                return;
            }
            const GUI_ResultsGraph* graph = GUI_ResultsGraph::PTheWindow;
            const float bottom =
                graph && graph->PPlayerColumn ? float(graph->PPlayerColumn->Rect.bottom) : StartY;
            Figure.PlaceLocal(destX, StartY + (bottom - StartY) * w);
            Figure.SetVertexColor(255, 255, 255, int((1 - w) * 255));
        }
        // On its way the figure passes behind the columns' numbers, which stay readable.
        const GUI_ResultsGraph* graph = GUI_ResultsGraph::PTheWindow;
        std::vector<RECT> holes;
        if (graph)
            for (const GUI_ElectionColumn* column : {graph->PPlayerColumn, graph->POppositionColumn, graph->PAbsentColumn})
                if (column && column->NumberBox.right > column->NumberBox.left)
                    holes.push_back(column->NumberBox);
        // Rounding outwards keeps fractional edges from being cut off: x from 10.3 to 31.3 becomes
        // 10 to 32.
        const RECT whole{int(std::floor(Figure.vertices[0].x)), int(std::floor(Figure.vertices[0].y)),
                         int(std::ceil(Figure.vertices[3].x)), int(std::ceil(Figure.vertices[3].y))};
        for (const RECT& piece : PiecesOutside(whole, holes))
            Figure.DrawClipped(piece);
        return;
    }
    Figure.Draw();
}

// Cuts every piece left so far by each hole in turn. A 21 by 42 rectangle at the origin with a
// hole from (10,10) to (40,20) leaves a strip above, a strip below and a 10 by 10 piece on the
// left. The pieces never overlap, so a half-faded figure is not blended twice anywhere; a hole
// covering everything leaves an empty list.
std::vector<RECT> GUI_ElectionVoterIcon::PiecesOutside(const RECT& whole, const std::vector<RECT>& holes)
{
    std::vector<RECT> pieces{whole};
    for (const RECT& hole : holes)
    {
        std::vector<RECT> next;
        for (const RECT& p : pieces)
        {
            if (hole.right <= p.left || hole.left >= p.right || hole.bottom <= p.top || hole.top >= p.bottom)
            {
                next.push_back(p);
                continue;
            }
            // Above and below the hole across the piece, then left and right of it beside the hole.
            const int32_t top = std::max(p.top, hole.top), bottom = std::min(p.bottom, hole.bottom);
            if (hole.top > p.top)
                next.push_back(RECT{p.left, p.top, p.right, hole.top});
            if (hole.bottom < p.bottom)
                next.push_back(RECT{p.left, hole.bottom, p.right, p.bottom});
            if (hole.left > p.left)
                next.push_back(RECT{p.left, top, hole.left, bottom});
            if (hole.right < p.right)
                next.push_back(RECT{hole.right, top, p.right, bottom});
        }
        pieces = std::move(next);
    }
    return pieces;
}
