#include "SIM_Minister.h"

SIM_Minister::SIM_Minister()
{
    Type = NEURON_MINISTER;
    Min = 0;
    Max = 1;
    Base = 0.5f;
}
