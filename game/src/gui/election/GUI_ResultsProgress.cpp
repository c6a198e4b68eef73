/*
 * Adapts a single results graph to the election progress interface, passing setup, the start of
 * the count and its own rectangle on to that child.
 */
#include "GUI_ResultsProgress.h"

#include "GUI_ResultsGraph.h"

GUI_ResultsProgress::GUI_ResultsProgress()
{
    PGraph = AddNewChild<GUI_ResultsGraph>();
}

void GUI_ResultsProgress::Initialise()
{
    PGraph->Initialise();
    Resize();
}

void GUI_ResultsProgress::StartCount()
{
    PGraph->StartCount();
}

void GUI_ResultsProgress::Resize()
{
    PGraph->SetPosition(float(Rect.left), float(Rect.top), float(Rect.right), float(Rect.bottom));
    GUI_WindowBase::Resize();
}

void GUI_ResultsProgress::Draw()
{
    DrawChildren();
}
