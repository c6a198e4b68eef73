/*
 * Drives the vote count and draws it as three columns. Initialise has to come first, as it makes
 * the columns and resets the model; StartCount then sets the clock and the model going together,
 * and Process passes on the time that has gone by since its last call. The tallies stay in the
 * shared election results, which Draw reads afresh, so the picture keeps no count of its own.
 */
#include "GUI_ResultsGraph.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_ElectionColumn.h"
#include "GUI_ElectionResults.h"
#include "GUI_GraphBase.h"
#include "LibTextEngine.h"
#include "SIM_ElectionResults.h"
#include "SIM_Format.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_VoterManager.h"
#include "Utilities.h"

#include <algorithm>
#include <cmath>

const LibColor GUI_ResultsGraph::PLAYER_TINT(32, 200, 32, 255);
const LibColor GUI_ResultsGraph::OPPOSITION_TINT(200, 32, 32, 255);
const LibColor GUI_ResultsGraph::ABSENT_TINT(200, 200, 200, 255);

GUI_ResultsGraph::GUI_ResultsGraph()
{
    PTheWindow = this;
    BSolid = false;
}

GUI_ResultsGraph::~GUI_ResultsGraph()
{
    LeaveTheWindow();
}

void GUI_ResultsGraph::Initialise()
{
    PPlayerColumn =
        new GUI_ElectionColumn(GTranslation::GetString("ELECTION_RESULTS_PLAYER"), BAR_TEXTURE, PLAYER_TINT);
    AddChild(PPlayerColumn);
    POppositionColumn = new GUI_ElectionColumn(GTranslation::GetString("ELECTION_RESULTS_OPPOSITION"),
                                               BAR_TEXTURE, OPPOSITION_TINT);
    AddChild(POppositionColumn);
    PAbsentColumn =
        new GUI_ElectionColumn(GTranslation::GetString("ELECTION_RESULTS_ABSENT"), BAR_TEXTURE, ABSENT_TINT);
    AddChild(PAbsentColumn);
    SIM_GetElectionResults().Reset();
}

void GUI_ResultsGraph::StartCount()
{
    CountClock.StartTimer();
    // Cleared along with the clock, so that the first step is measured from the start of the
    // count.
    ClockCounted = 0;
    SIM_GetElectionResults().StartCount();
}

void GUI_ResultsGraph::Process()
{
    GUI_ResultsGraph* graph = PTheWindow;
    // Before the start the clock is paused, so nobody is counted however long the wait.
    if (!graph || graph->CountClock.BPaused)
        return;
    graph->CountClock.Update();
    const double now = graph->CountClock.GetTotalTime();
    // The model takes time differences, not totals: calls at 100 and 130 ms pass on 100 and then
    // 30.
    const double step = now - graph->ClockCounted;
    graph->ClockCounted = now;
    // AdvanceCount stands first in the condition so that the model moves on even when no results
    // window exists.
    if (SIM_GetElectionResults().AdvanceCount(step) && GUI_ElectionResults::PTheWindow)
        GUI_ElectionResults::PTheWindow->FinishCount();
}

void GUI_ResultsGraph::Resize()
{
    // The area is a whole number of grid steps each way.
    const int step = int(GRID_STEP);
    // A width of 637 leaves 607, which is 60 whole steps, so half is 300 and the area 600 wide. A
    // panel smaller than the reserved room gives an empty area, not a negative one.
    const int half = std::max(0, (Width - SIDE_ROOM) / step) * (step / 2);
    const int rows = std::max(0, (Height - BOTTOM_ROOM) / step);
    const float cx = float(Rect.left + Rect.right) * 0.5f;
    GraphArea = RECT{int(cx - float(half)), Rect.top + AREA_TOP, int(cx + float(half)),
                     Rect.top + rows * step + AREA_TOP};
    const int c = (GraphArea.right - GraphArea.left) / COLUMNS;
    const float top = float(GraphArea.top), bottom = float(GraphArea.bottom);
    const float left = float(GraphArea.left);
    // Before Initialise there are no columns, but the grid's area is still set. The three are made
    // together, so testing one is enough.
    if (PPlayerColumn)
    {
        PPlayerColumn->SetPosition(left, top, left + float(c), bottom);
        POppositionColumn->SetPosition(left + float(c), top, left + float(2 * c), bottom);
        PAbsentColumn->SetPosition(left + float(2 * c), top, left + float(3 * c), bottom);
    }
    GUI_WindowBase::Resize();
}

void GUI_ResultsGraph::Draw()
{
    const SIM_ElectionResults& results = SIM_GetElectionResults();
    GUI_GraphBase::DrawGrid(GraphArea, GRID_STEP);
    if (!PPlayerColumn)
        return;
    const size_t voters = SIM_GetVoterManager().Voters.size();
    const float usable = float(GraphArea.bottom - GraphArea.top - NUMBER_ROOM);
    // Each simulated voter stands for this many people; without a mission the plain number of
    // votes is shown.
    float population = 1;
    if (SIM_Mission* mission = SIM_GetMissions().GetCurrent())
        population = mission->Population;
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    auto fill = [&](GUI_ElectionColumn* column, int32_t votes)
    {
        const float share = voters > 0 ? float(votes) / float(voters) : 0.0f;
        // An area lower than NUMBER_ROOM makes usable negative, hence the floor at zero.
        column->BarHeight = std::max(0.0f, usable * share);
        const std::string number = NumToDelimitedChar(long(float(votes) * population));
        // The share is added once counting is over: 50 of 200 voters at a population of 1000 give
        // 50000, delimited, followed by (25%).
        column->NumberText =
            results.IsCounting() ? number : SIM_Format("%s (%.0f%%)", number.c_str(), share * 100);
    };
    fill(PPlayerColumn, results.PlayerVotes);
    fill(POppositionColumn, results.OppositionVotes);
    fill(PAbsentColumn, results.Abstentions);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
