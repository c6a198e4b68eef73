#include "GUI_NewElectionScreen.h"

#include "GUI_ElectionSidebar.h"
#include "GUI_ElectionVoterQueue.h"
#include "GUI_ResultsGraph.h"

void GUI_NewElectionScreen::Initialise()
{
    PSidebar = AddNewChild<GUI_ElectionSidebar>();
    PGraph = AddNewChild<GUI_ResultsGraph>();
    PQueue = AddNewChild<GUI_ElectionVoterQueue>();
    // The sidebar reads the campaign before the graph resets the count.
    PSidebar->Initialise();
    PQueue->Initialise();
    PGraph->Initialise();
    Resize();
}

void GUI_NewElectionScreen::StartCount()
{
    if (!PGraph)
        return;
    PGraph->StartCount();
    PQueue->StartCounting();
}

void GUI_NewElectionScreen::Resize()
{
    const float l = float(Rect.left), t = float(Rect.top), r = float(Rect.right), b = float(Rect.bottom);
    if (PSidebar)
    {
        PSidebar->SetPosition(l, t, l + SIDEBAR_WIDTH, b);
        PGraph->SetPosition(l + SIDEBAR_WIDTH, t, r - QUEUE_LEFT, b);
        PQueue->SetPosition(r - QUEUE_LEFT, t, r - QUEUE_RIGHT, b);
    }
    GUI_WindowBase::Resize();
}

void GUI_NewElectionScreen::Draw()
{
    // Child order puts the queue last, so the flying figures pass over the columns.
    DrawChildren();
}
