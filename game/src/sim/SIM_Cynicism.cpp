#include "SIM_Cynicism.h"

void SIM_Cynicism::ApplyCynicism(SIM_NeuralEffect*) {}

SIM_Cynicism& SIM_GetCynicism()
{
    static SIM_Cynicism instance;
    return instance;
}
