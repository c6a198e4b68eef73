/*
 * Turns the links of an icon's neuron into line objects owned here. CreateTargets discards the old
 * lines first, so no pointer taken from Effects survives it. Highlight sets a flag that Draw later
 * hands to each line.
 */
#include "GUI_IconConnector.h"

#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GUI_IconBase.h"
#include "GUI_IconConnectionManager.h"
#include "GUI_InputManager.h"
#include "GUI_NeuralEffect.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"

GUI_IconConnector::GUI_IconConnector(GUI_IconBase* icon) : PIcon(icon)
{
    GUI_GetIconConnectionManager().AddConnector(this);
}

GUI_IconConnector::~GUI_IconConnector()
{
    GUI_GetIconConnectionManager().RemoveConnector(this);
    Release();
}

void GUI_IconConnector::Release()
{
    GDeleteAll(Effects);
}

void GUI_IconConnector::CreateTargets()
{
    Release();
    SIM_Neuron* neuron = PIcon ? PIcon->PNeuron : nullptr;
    GAssert(neuron != nullptr, __FILE__, __LINE__, "%s", "pneuron");
    if (!neuron)
        return;
    // A link between two icons can get two lines, one owned at each end. The neuron's own active
    // flag is not tested, so a cancelled policy keeps its outputs.
    if (neuron->Type != NEURON_VOTERTYPE)
        for (SIM_NeuralEffect* link : neuron->Outputs)
            if (link && link->PTarget && link->PTarget->BActive && link->PTarget->PIcon && neuron->PIcon)
                Effects.push_back(new GUI_NeuralEffect(link));
    for (SIM_NeuralEffect* link : neuron->GetInputs())
        if (link && link->PHost && link->PHost->BActive && !link->PHost->BHidden && link->PHost->PIcon &&
            link->PTarget && link->PTarget->PIcon)
            Effects.push_back(new GUI_NeuralEffect(link));
}

void GUI_IconConnector::AddTarget(SIM_NeuralEffect* link)
{
    // A line reads both icons: one whose end has none is never built.
    if (link && link->PHost && link->PHost->PIcon && link->PTarget && link->PTarget->PIcon)
        Effects.push_back(new GUI_NeuralEffect(link));
}

void GUI_IconConnector::Draw()
{
    for (GUI_NeuralEffect* line : Effects)
    {
        // Called with false too, so that lines fade out after the pointer leaves.
        line->Update(BHighlight);
        line->Draw();
    }
}

void GUI_IconConnector::Highlight()
{
    // At 4 still frames this returns with the flag untouched; at 5 the lines light.
    if (GUI_GetInput().StillFrames < REST_FRAMES)
        return;
    for (GUI_NeuralEffect* line : Effects)
        line->Highlight();
    BHighlight = true;
}
