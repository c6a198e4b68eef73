#include "SIM_ElectionResults.h"

SIM_ElectionResults& SIM_GetElectionResults()
{
    static SIM_ElectionResults instance;
    return instance;
}
