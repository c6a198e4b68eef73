/*
 * Fills a grid with voter figures and moves them forward in timed steps. Resize works out Inner
 * and has Populate rebuild the figures in it; StartCounting starts the clock from which Draw
 * decides when to call ShuffleVoters. The figures read Inner, the margins and Columns through
 * PTheWindow, so Populate sets these before it makes any figure.
 */
#include "GUI_ElectionVoterQueue.h"

#include "GEngine.h"
#include "GUI_ElectionVoterIcon.h"
#include "SIM_ElectionResults.h"
#include "SIM_VoterManager.h"

#include <algorithm>

GUI_ElectionVoterQueue::GUI_ElectionVoterQueue()
{
    PTheWindow = this;
    BSolid = false;
}

GUI_ElectionVoterQueue::~GUI_ElectionVoterQueue()
{
    LeaveTheWindow();
}

void GUI_ElectionVoterQueue::Populate()
{
    for (GUI_ElectionVoterIcon* icon : Icons)
        delete icon; // leaves the children itself
    Icons.clear();
    const float width = float(Inner.right - Inner.left), height = float(Inner.bottom - Inner.top);
    Columns = int(width / CELL_WIDTH);
    Rows = int(height / CELL_HEIGHT);
    if (Columns <= 0 || Rows <= 0)
    {
        Columns = Rows = 0;
        return;
    }
    MarginX = (width - float(Columns) * CELL_WIDTH) * 0.5f;
    MarginY = (height - float(Rows) * CELL_HEIGHT) * 0.5f;
    const std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
    const size_t cells = size_t(Rows) * size_t(Columns);
    // With fewer voters than cells every voter shows once, rather than the first one everywhere.
    const size_t step = std::max<size_t>(1, voters.size() / cells);
    // k counts down each column in turn. With 1000 voters and 200 cells step is 5, so the last
    // cell shows voter 995.
    size_t k = 0;
    for (int column = 0; column < Columns; ++column)
        for (int row = 0; row < Rows; ++row, ++k)
        {
            const size_t index = k * step;
            if (index >= voters.size())
                continue;
            if (!GUI_ElectionVoterIcon::FigureGroup(voters[index]))
                continue; // no group to picture: the cell stays empty
            auto* icon = new GUI_ElectionVoterIcon(row, column, voters[index]);
            Icons.push_back(icon);
            AddChild(icon);
        }
    // For a count of 8000 ms and 99 cells this gives 75 ms: the 99th shuffle falls due at 7425 ms
    // and its 500 ms flight ends at 7925.
    ShuffleInterval = (SIM_GetElectionResults().CountDuration - LAST_LANDING) / float(cells + 1);
}

void GUI_ElectionVoterQueue::ShuffleVoters()
{
    for (GUI_ElectionVoterIcon* icon : Icons)
    {
        if (icon->State != GUI_ElectionVoterIcon::STATE_WAITING)
            continue;
        icon->Shuffle();
        // A figure that has just taken flight must not be placed, as its Column has already
        // wrapped to the last one.
        if (icon->State == GUI_ElectionVoterIcon::STATE_WAITING)
            icon->Place();
    }
}

void GUI_ElectionVoterQueue::StartCounting()
{
    ShuffleClock.StartTimer();
    Shuffled = 0;
}

void GUI_ElectionVoterQueue::Resize()
{
    Inner = RECT{Rect.left + INSET, Rect.top + INSET, Rect.right - INSET, Rect.bottom - INSET};
    Populate();
    GUI_WindowBase::Resize();
}

void GUI_ElectionVoterQueue::Draw()
{
    GEngine::GetEngine()->FillRect(&Inner, FILL);
    DrawChildren();
    if (ShuffleClock.BPaused)
        return;
    ShuffleClock.Update();
    // At most one shuffle a frame; the rest of the time carries over.
    if (ShuffleInterval > 0 && ShuffleClock.GetTotalTime() - Shuffled > double(ShuffleInterval))
    {
        ShuffleVoters();
        // Adding the interval rather than storing the current time keeps late frames from slowing
        // the queue.
        Shuffled += double(ShuffleInterval);
    }
}
