/*
 * Sets base and limits first, because the value and then the noisy history follow from them.
 */
#include "SIM_Perception.h"

SIM_Perception::SIM_Perception()
{
    Type = NEURON_PERCEPTION;
    BHidden = false;
    BActive = true;
    Base = 0.5f;
    Min = 0;
    Max = 1;
    CalculateValue();
    BackProjectHistory(0.02f);
}

float SIM_Perception::CalculateValue()
{
    return SIM_Neuron::CalculateValue();
}
