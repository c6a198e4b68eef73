#include "SIM_Fundraising.h"

SIM_Fundraising& SIM_GetFundraising()
{
    static SIM_Fundraising instance;
    return instance;
}
