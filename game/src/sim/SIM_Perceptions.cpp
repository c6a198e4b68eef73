#include "SIM_Perceptions.h"

void SIM_Perceptions::Initialise() {}

void SIM_Perceptions::Release() {}

SIM_Perceptions& SIM_GetPerceptions()
{
    static SIM_Perceptions instance;
    return instance;
}
