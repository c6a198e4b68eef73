/*
 * Keeps three neuron graphs in one place under a row of tab buttons and shows one at a time. The
 * graphs are built once, in the constructor, and a tab change only turns their visibility. A click
 * does not switch the graph directly: it goes to the open summary, which calls back into
 * SetCurrentTab, so that the graph and the effects list change together.
 */
#include "GUI_VoterDetailsGraph.h"

#include "GUI_ButtonText.h"
#include "GUI_NeuronGraph.h"
#include "GUI_VoterDetailsSummary.h"
#include "SIM_VoterType.h"

#include <algorithm>

GUI_VoterDetailsGraph::GUI_VoterDetailsGraph(SIM_VoterType* group, SIM_Neuron* income) : PGroup(group)
{
    PTheWindow = this;
    struct Line
    {
        SIM_Neuron* Neuron;
        float Minimum, Maximum;
    };
    const Line lines[TABS] = {{group, -1, 1}, {&group->Percentage, 0, 1}, {income, -1, 1}};
    for (int i = 0; i < TABS; ++i)
    {
        auto* graph = new GUI_NeuronGraph;
        // Without a neuron the graph is still made and added, because SetCurrentTab and Resize use
        // every entry of PGraphs unchecked.
        if (lines[i].Neuron)
            graph->SetNeuron(lines[i].Neuron, HISTORY);
        graph->Minimum = lines[i].Minimum;
        graph->Maximum = lines[i].Maximum;
        graph->BVisible = i == 0;
        AddChild(graph);
        PGraphs[i] = graph;
        PButtons[i] = AddNewButton<GUI_ButtonText>(TAB_KEYS[i], SetTab, static_cast<unsigned long>(i));
    }
}

GUI_VoterDetailsGraph::~GUI_VoterDetailsGraph()
{
    LeaveTheWindow();
}

void GUI_VoterDetailsGraph::SetTab(unsigned long tab)
{
    if (GUI_VoterDetailsSummary::PTheWindow)
        GUI_VoterDetailsSummary::PTheWindow->SetTab(tab);
}

void GUI_VoterDetailsGraph::SetCurrentTab(unsigned long tab)
{
    if (tab >= TABS)
        return;
    for (unsigned long i = 0; i < TABS; ++i)
    {
        PGraphs[i]->BVisible = i == tab;
        PButtons[i]->BSelected = i == tab;
    }
}

void GUI_VoterDetailsGraph::Resize()
{
    const int w = Rect.right - Rect.left;
    const int h = Rect.bottom - Rect.top;
    // Rounded down to whole steps of 10: a 400 by 200 area gives a graph of 380 by 160.
    const int gh = (h - GRAPH_ROOM) / STEP * STEP;
    const int gw = (w - 2 * GRAPH_INSET) / STEP * STEP;
    for (GUI_NeuronGraph* graph : PGraphs)
        graph->SetPosition(float(Rect.left + GRAPH_INSET), float(Rect.bottom - GRAPH_INSET - gh),
                           float(Rect.left + GRAPH_INSET + gw), float(Rect.bottom - GRAPH_INSET));
    // Each tab is as wide as its label and shares what room is left, so that every label keeps
    // one size; short of room, the tabs share it in proportion to their labels.
    const float room = float((Rect.right - GRAPH_INSET) - (Rect.left + GRAPH_INSET));
    float wanted[TABS], total = 0;
    for (int i = 0; i < TABS; ++i)
        total += wanted[i] = float(std::max(1, PButtons[i]->WidthForLabel()));
    float x = float(Rect.left + GRAPH_INSET);
    for (int i = 0; i < TABS; ++i)
    {
        // With 380 of room, labels of 100, 120 and 100 leave 60 over, so the tabs become 120, 140
        // and 120. The minimum of 1 per label keeps the total above zero for the division.
        const float tab = total <= room ? wanted[i] + (room - total) / float(TABS) : room * wanted[i] / total;
        PButtons[i]->SetPosition(x, float(Rect.top), x + tab, float(Rect.top + BUTTON_HEIGHT));
        x += tab;
    }
    GUI_WindowBase::Resize();
}

void GUI_VoterDetailsGraph::Draw()
{
    if (!BVisible)
        return;
    DrawChildren();
    DrawButtons();
}
