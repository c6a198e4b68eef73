/*
 * Stacks three panels in its rectangle and passes the chosen voter on to the data panel and the
 * graph. Initialise creates the panels, and until then Resize returns early. Once they exist,
 * Resize also picks the first voter and hands it to SetCurrentVoter.
 */
#include "GUI_FocusGroup.h"

#include "GDebugEngine.h"
#include "GUI_FocusGroupData.h"
#include "GUI_FocusGroupGraph.h"
#include "GUI_FocusGroupPeople.h"

GUI_FocusGroup::GUI_FocusGroup(SIM_VoterType* group) : Group(group)
{
    BSolid = false;
    BRaiseOnClick = false;
}

void GUI_FocusGroup::Initialise(int rows)
{
    if (PPeople)
        return; // once per focus group
    Rows = rows;
    PData = new GUI_FocusGroupData;
    PGraph = new GUI_FocusGroupGraph;
    PPeople = new GUI_FocusGroupPeople(Group, rows);
    PPeople->Initialise(this);
    AddChild(PData);
    AddChild(PGraph);
    AddChild(PPeople);
    Resize();
}

void GUI_FocusGroup::Resize()
{
    if (!PPeople)
        return;
    const RECT& r = Rect;
    // Each part starts from the Rect of the one before, so the order matters. With top 0, bottom
    // 600 and two rows: data 40-140, graph 150-400, figures 410-600.
    PData->SetPosition(float(r.left), float(r.top + DATA_TOP), float(r.right), float(r.top + DATA_BOTTOM));
    PGraph->SetPosition(float(r.left), float(PData->Rect.bottom + GAP), float(r.right),
                        float(r.bottom - Rows * ROW_HEIGHT));
    PPeople->SetPosition(float(r.left), float(PGraph->Rect.bottom + GAP), float(r.right), float(r.bottom));
    // Later layouts keep the chosen voter; while none was found, each one looks again.
    if (!CurrentVoter)
    {
        PPeople->Resize();
        SIM_Voter* first = PPeople->GetFirstVoter();
        GAssert(first != nullptr, __FILE__, __LINE__, "%s", "pv");
        // An empty group leaves the facts and the graph empty rather than showing no one.
        if (first)
            SetCurrentVoter(first);
    }
    GUI_WindowBase::Resize();
}

void GUI_FocusGroup::SetCurrentVoter(SIM_Voter* voter)
{
    CurrentVoter = voter;
    if (PData)
        PData->SetVoter(voter);
    if (PGraph)
        PGraph->SetVoter(voter);
}

void GUI_FocusGroup::Draw()
{
    DrawChildren();
}
