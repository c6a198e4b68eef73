#include "SIM_Names.h"

void SIM_Names::Initialise() {}

SIM_Names& SIM_GetNames()
{
    static SIM_Names instance;
    return instance;
}
