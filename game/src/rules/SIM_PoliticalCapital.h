#pragma once
// The currency of government action. Only paying a cost is here so far.

#include <cstdint>

class SIM_PoliticalCapital
{
  public:
    virtual ~SIM_PoliticalCapital() = default;

    // Nothing happens while the option "OPTIONS_POLITICAL_CAPITAL" is off. Whether the player
    // can afford it is the caller's business: a negative result is reported and kept.
    void SpendPoints(int cost);

    int32_t CurrentPoints = 0;
    int32_t Maximum = 0;
};

SIM_PoliticalCapital& SIM_GetPoliticalCapital();
