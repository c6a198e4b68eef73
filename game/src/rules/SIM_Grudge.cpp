/*
 * Builds a fading neuron that feeds its value into a named target through one link. The
 * constructor and destructor keep the manager's list in step with the object's life, and
 * Initialise has to run before NextTurn has a link to feed.
 */
#include "SIM_Grudge.h"

#include "GDebugEngine.h"
#include "SIM_GrudgeManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_Simulation.h"

SIM_Grudge::SIM_Grudge()
{
    Type = NEURON_GRUDGE;
    SIM_GetGrudgeManager().AddGrudge(this);
}

SIM_Grudge::~SIM_Grudge()
{
    SIM_GetGrudgeManager().RemoveGrudge(this);
}

void SIM_Grudge::Initialise(float decay, float value, const std::string& target)
{
    Value = Finite(value, "the grudge's value");
    Decay = Finite(decay, "the grudge's decay");
    Target = target;
    SIM_Neuron* neuron = SIM_GetSimulation().GetNeuronByName(target);
    GAssert(neuron != nullptr, __FILE__, __LINE__, "%s", "ptarget");
    // Value and Decay are already set here, so an unlinked grudge still fades and expires.
    if (!neuron)
        return;
    SIM_NeuralEffect* link = SIM_GetNeuralFactory().CreateEffect();
    link->Initialise(this, neuron, 1, Value);
    link->SetFunction("0+(1.0*x)");
    BActive = true;
    UpdateOutputs();
}

void SIM_Grudge::NextTurn()
{
    Value = Finite(Value * Decay, "the grudge's value");
    UpdateOutputs();
}
