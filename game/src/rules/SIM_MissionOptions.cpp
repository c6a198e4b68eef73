#include "SIM_MissionOptions.h"

SIM_MissionOptions& SIM_GetMissionOptions()
{
    static SIM_MissionOptions instance;
    return instance;
}
