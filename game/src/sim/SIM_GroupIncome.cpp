/*
 * Updates the ordinary outputs first, then the group's voter links.
 */
#include "SIM_GroupIncome.h"

#include "SIM_VoterType.h"

void SIM_GroupIncome::UpdateOutputs()
{
    SIM_Neuron::UpdateOutputs();
    PGroup->PushVoterLinks(true);
}
