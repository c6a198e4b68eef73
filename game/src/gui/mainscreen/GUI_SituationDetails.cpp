/*
 * Builds one situation's window and stacks its parts from the top down. The constructor makes the
 * graph and the two lists, then runs Resize, which places the frame, the note, the graph and what
 * stands below the graph. Each step starts from the edge the one before it left, so their order
 * matters.
 */
#include "GUI_SituationDetails.h"

#include "GDebugEngine.h"
#include "GUI_NeuronGraph.h"
#include "GUI_SituationGraph.h"
#include "GUI_SituationIcon.h"
#include "GUI_TextContainer.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_Situation.h"

GUI_SituationDetails::GUI_SituationDetails(SIM_Situation* situation) : PSituation(situation)
{
    BuildFrame(Close, CLOSE_NAME);
    PTheWindow = this;

    PSituationGraph = AddNewChild<GUI_SituationGraph>(situation);
    PSituationGraph->Initialise();
    AddLists(situation, "SITUATION_INFLUENCES", "SITUATION_EFFECTS");
    // Comes after the graph is made, because Resize uses PSituationGraph without a null check.
    Resize();
}

GUI_SituationDetails::~GUI_SituationDetails()
{
    GUI_GetTransition().InitiateTransition();
    LeaveTheWindow();
    Popups.clear();
}

void GUI_SituationDetails::Create(SIM_Situation* situation)
{
    GAssert(situation != nullptr, "GUI_SituationDetails", 247, "%s", "pval");
    if (!situation)
        return;
    ReplaceWithTransition(situation);
}

void GUI_SituationDetails::UpdatePopups()
{
    // The markers follow the inner history graph, not the outer rectangle that also holds the
    // title and the key.
    PlaceMarkers(PSituationGraph->PGraph->Rect, PSituation);
}

void GUI_SituationDetails::Resize()
{
    PlaceFrame();
    const RECT& panel = PanelRect;
    if (BWide)
    {
        TextRect = RECT{panel.left + TEXT_LEFT_WIDE, panel.top + TEXT_TOP, panel.right - TEXT_RIGHT,
                        panel.top + TEXT_BOTTOM};
        // Only the wide layout places the icon, so the base's good or bad colours are set only
        // here.
        PlaceIcon(IconBase, IconSprite, PSituation->IconFile, float(panel.left + ICON_X), float(panel.top + ICON_Y));
        if (PSituation->BGood)
            IconBase.SetColorGradient(GUI_SituationIcon::GOOD_TOP, GUI_SituationIcon::GOOD_BOTTOM);
        else
            IconBase.SetColorGradient(GUI_SituationIcon::BAD_TOP, GUI_SituationIcon::BAD_BOTTOM);
    }
    else
        TextRect = RECT{panel.left + TEXT_LEFT, panel.top + NARROW_TEXT_TOP, panel.right - NARROW_TEXT_RIGHT,
                        panel.top + TEXT_BOTTOM};
    PText->Initialise(PSituation->Note, TextRect);

    const int height = BTall ? GRAPH_HEIGHT_TALL : GRAPH_HEIGHT;
    const int top = TextRect.bottom;
    PSituationGraph->SetPosition(float(panel.left + GRAPH_INSET), float(top), float(panel.right - GRAPH_INSET),
                                 float(top + height));
    // Lays out the inner graph and the key again from the rectangle just set.
    PSituationGraph->Resize();
    PlaceBelowGraph(PSituationGraph->Rect.bottom);
    GUI_WindowBase::Resize();
}

void GUI_SituationDetails::Draw()
{
    DrawFrame(PSituation->GUIName);
    DrawChildren();
    DrawButtons();
    GetTextEngine().ProcessTextQueue(-1);
}
