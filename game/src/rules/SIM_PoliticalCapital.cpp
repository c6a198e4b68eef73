#include "SIM_PoliticalCapital.h"

#include "APP_Options.h"
#include "GDebugEngine.h"

void SIM_PoliticalCapital::SpendPoints(int cost)
{
    if (!APP_GetOptions().GetBool("OPTIONS_POLITICAL_CAPITAL"))
        return;
    CurrentPoints -= cost;
    GAssert(CurrentPoints >= 0, __FILE__, __LINE__, "%s", "CurrentPoints >= 0");
}

SIM_PoliticalCapital& SIM_GetPoliticalCapital()
{
    static SIM_PoliticalCapital instance;
    return instance;
}
