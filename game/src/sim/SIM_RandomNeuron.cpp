#include "SIM_RandomNeuron.h"

#include "GRandom.h"
#include "SIM_Simulation.h"

SIM_RandomNeuron::SIM_RandomNeuron(float low, float high) : High(high), Low(low)
{
    Name = "random";
    GUIName = "random";
    Type = NEURON_RANDOM;
    BActive = true;
    BHidden = true;
    SIM_GetSimulation().AddRandomNeuron(this);
}

float SIM_RandomNeuron::CalculateValue()
{
    // The draw itself, with no inputs, base, prerequisites or clamp.
    Value = GRandom::RandReal(Low, High);
    UpdateOutputs();
    return Value;
}
