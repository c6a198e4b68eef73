#include "SIM_Dilemma.h"

#include "SIM_DilemmaOption.h"
#include "SIM_Simulation.h"

SIM_Dilemma::SIM_Dilemma()
{
    Type = NEURON_DILEMMA;
    BActive = false;
    BHidden = true;
    SIM_GetSimulation().AddNeuron(this);
}

SIM_Dilemma::~SIM_Dilemma()
{
    for (SIM_DilemmaOption* option : Options)
        delete option;
}
