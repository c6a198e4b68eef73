#pragma once
// The money curve of a policy or situation: cost and income per quarter, straight lines
// between their values at 0 and at 1 of the owner's value, scaled by the game's difficulty
// and the current mission's "wealth_mod". Amounts are millions of the mission's currency.

class SIM_FinanceObject
{
  public:
    SIM_FinanceObject() = default;

    // x is the owner's value, 0..1. Never negative and always finite.
    virtual float GetQuarterlyCost(float x);
    virtual float GetQuarterlyIncome(float x);

    float CostAtOne = 0;
    float IncomeAtOne = 0;
    float CostAtZero = 0;
    float IncomeAtZero = 0;
    float IncomeMultiplier = 1;
    float CostMultiplier = 1;

  private:
    // Difficulty 0 gives +0.2, 0.5 nothing, 1 gives -0.2.
    static float DifficultyShift();
    static float WealthFactor();
    static float CheckedFraction(float x);
};
