#pragma once
// The campaign funds of both parties. Only the relative spend, a term of every voter's
// campaign approval, is here so far.

class SIM_Fundraising
{
  public:
    float RelativeSpend = 0; // -1..1 times "CAMPAIGN_FUNDS_TOTAL_IMPACT"
};

SIM_Fundraising& SIM_GetFundraising();
