/*
 * Shows one perception's description, history graph and inputs in a modal dialog that grows with
 * the number of inputs. The constructor and Resize both take the height from CountInputs and
 * HeightFor, and Resize places the children. Hide closes the window but remembers its perception
 * by index, Recover opens it again from that index, and Forget drops the memory.
 */
#include "GUI_PerceptionInputs.h"

#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_EffectsList.h"
#include "GUI_NeuronGraph.h"
#include "GUI_TextContainer.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"

GUI_PerceptionInputs::GUI_PerceptionInputs(SIM_Perception* perception) : GUI_Dialog(true), PPerception(perception)
{
    PTheWindow = this;
    SetSize(float(WIDTH), float(HeightFor(CountInputs(), GEngine::GetEngine()->CurrentMode.Height)));
    PlaceCentral();
    AddToGUI();
    SetModal(true);
    PDescription = new GUI_TextContainer;
    PDescription->Colour = DESCRIPTION_COLOUR;
    PGraph = new GUI_NeuronGraph;
    PGraph->SetNeuron(perception, -1);
    PGraph->Minimum = perception->Min;
    PGraph->Maximum = perception->Max;
    PCauses = new GUI_EffectsList(perception);
    PCauses->Initialise(GTranslation::GetString("SIMVALUE_INFLUENCES"), GUI_EffectsList::TYPE_INPUTS);
    AddChild(PDescription);
    AddChild(PGraph);
    AddChild(PCauses);
    SetRawTitle(perception->GUIName + " " + GTranslation::GetString("PERCEPTION_HISTORY"));
    Resize();
}

GUI_PerceptionInputs::~GUI_PerceptionInputs()
{
    LeaveTheWindow();
}

// Adds a ROW for each input beyond FREE_INPUTS. The limit is tested before each addition, so the
// result can pass it by less than one ROW. A screen too low for more than MIN_HEIGHT still gets
// MIN_HEIGHT.
int GUI_PerceptionInputs::HeightFor(int inputs, int screenHeight)
{
    int height = MIN_HEIGHT;
    const int limit = screenHeight - SCREEN_SPARE;
    if (inputs > FREE_INPUTS && limit > MIN_HEIGHT)
        for (int k = FREE_INPUTS; k < inputs && height < limit; ++k)
            height += ROW;
    return height;
}

int GUI_PerceptionInputs::CountInputs() const
{
    int count = 0;
    if (!PPerception)
        return 0;
    for (SIM_NeuralEffect* link : PPerception->GetInputs())
    {
        if (!link->PHost || !link->PHost->BActive || link->PHost->BHidden)
            continue;
        // Either effect is enough: an input with none at present still counts if its predicted one
        // isn't zero.
        if (link->PredictFinalEffect() != 0.0f || link->GetEffect() != 0.0f)
            ++count;
    }
    return count;
}

void GUI_PerceptionInputs::Resize()
{
    SetSize(float(WIDTH), float(HeightFor(CountInputs(), GEngine::GetEngine()->CurrentMode.Height)));
    PlaceCentral();
    // Registering again raises the window above those opened since.
    AddToGUI();
    UpdateClientArea();
    const RECT& c = ClientArea;
    PDescription->Initialise(PPerception->Description,
                             RECT{c.left + SIDE, c.top + SIDE, c.right - SIDE, c.top + DESCRIPTION_HEIGHT});
    // The graph's width is cut to whole grid steps and centred.
    const int width = c.right - c.left;
    // Half of what is left over goes to each side: a width of 768 with a step of 25 would leave
    // 18, so 9 a side.
    const float f = float(width - GRAPH_GRID * (width / GRAPH_GRID)) * 0.5f;
    PGraph->SetPosition(float(c.left) + f, float(c.top + GRAPH_TOP), float(c.right) - f, float(c.top + GRAPH_BOTTOM));
    PCauses->SetPosition(float(c.left + LIST_SIDE), float(c.top + LIST_TOP), float(c.right - LIST_SIDE),
                         float(c.bottom - LIST_BOTTOM));
    GUI_WindowBase::Resize();
}

void GUI_PerceptionInputs::Draw()
{
    GUI_Dialog::Draw();
    DrawChildren();
    // The neutral value 0.5 across the middle of the graph.
    const RECT& g = PGraph->Rect;
    const int y = (g.top + g.bottom) / 2;
    const RECT line{g.left, y - NEUTRAL_WIDTH / 2, g.right, y + NEUTRAL_WIDTH / 2};
    // Painted after the children, or the graph would cover it.
    GEngine::GetEngine()->FillRect(&line, NEUTRAL_COLOUR);
}

// Null closes the open window instead, which keeps it from the constructor, where the perception
// is dereferenced unchecked.
void GUI_PerceptionInputs::Create(SIM_Perception* perception)
{
    if (perception)
        Replace(perception);
    else
        Close();
}

void GUI_PerceptionInputs::Hide()
{
    if (!PTheWindow)
        return;
    // Read before Close, which ends the window that holds it. An index of -1 records that there
    // was no perception.
    LastPerception = PTheWindow->PPerception ? PTheWindow->PPerception->Index : -1;
    BRecover = true;
    Close();
}

// Does nothing unless Hide closed a window before. Flag and index are cleared at the end, so a
// second call opens nothing.
void GUI_PerceptionInputs::Recover()
{
    if (!BRecover)
        return;
    GAssert(LastPerception >= 0, "game/src/GUI_PerceptionInputs", __LINE__, "%s", "PLastPerception");
    if (LastPerception >= 0)
        Create(SIM_GetPerceptions().GetPerception(LastPerception));
    BRecover = false;
    LastPerception = -1;
}

void GUI_PerceptionInputs::Forget()
{
    BRecover = false;
    LastPerception = -1;
}
