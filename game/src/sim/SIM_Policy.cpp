#include "SIM_Policy.h"

SIM_Policy::SIM_Policy()
{
    Type = NEURON_POLICY;
}

float SIM_Policy::GetMinisterialEffect() const
{
    // No policy belongs to a department with a minister yet.
    return 0.8f;
}
