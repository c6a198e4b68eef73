#include "SIM_Gameplay.h"

SIM_Gameplay& SIM_GetGameplay()
{
    static SIM_Gameplay instance;
    return instance;
}
