/*
 * Shows the current game's turns as dots on a chart. Initialise makes one dot per record and then
 * calls Resize, which places the chart first and the dots from it.
 */
#include "GUI_CompassProgress.h"

#include "GUI_CompassTurn.h"
#include "LibTextEngine.h"
#include "SIM_CompassProgress.h"

GUI_CompassProgress::~GUI_CompassProgress() = default;

void GUI_CompassProgress::Initialise()
{
    // Keeps a repeated call from adding every dot a second time.
    if (!Turns.empty())
        return;
    for (const SIM_CompassProgress::Entry& record : SIM_GetCompassProgress().Entries)
    {
        auto* dot = new GUI_CompassTurn(record.Turn, record.Socialism, record.Liberalism);
        AddChild(dot);
        Turns.push_back(dot);
    }
    Resize();
}

void GUI_CompassProgress::Resize()
{
    // Rounded to a multiple of 10 before halving: a height of 758 gives 618, then 610, then 305.
    const int half = (Height - CHART_ROOM) / CHART_STEP * CHART_STEP / 2;
    const int ax = (Rect.left + Rect.right) / 2, cy = (Rect.top + Rect.bottom) / 2 + CHART_DOWN;
    PlaceChart(RECT{ax - half, cy - half, ax + half, cy + half});
    for (GUI_CompassTurn* dot : Turns)
    {
        // Each dot keeps its own position values, so it can be moved here without being rebuilt.
        const float x = PointX(dot->Socialism), y = PointY(dot->Liberalism);
        const float r = float(GUI_CompassTurn::SIZE / 2);
        dot->SetPosition(x - r, y - r, x + r, y + r);
    }
    GUI_WindowBase::Resize();
}

void GUI_CompassProgress::Draw()
{
    QueueLabels(Rect.left);
    GetTextEngine().ProcessTextQueue(-1);
    DrawChart();
    DrawChildren();
}
