/*
 * Checks the input, interpolates between the two end amounts, scales the result and clamps it
 * last, so an overflow or a negative amount comes out as 0.
 */
#include "SIM_FinanceObject.h"

#include "GDebugEngine.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"

#include <cmath>

namespace
{
float PositiveFinite(float amount)
{
    if (!std::isfinite(amount) || amount < 0)
        return 0;
    return amount;
}
} // namespace

float SIM_FinanceObject::DifficultyShift()
{
    float difficulty = SIM_GetMissionOptions().Difficulty;
    if (!std::isfinite(difficulty))
        difficulty = 0.5f;
    return 0.2f - 0.4f * difficulty;
}

float SIM_FinanceObject::WealthFactor()
{
    SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    return mission ? mission->WealthMod : 1.0f;
}

// A finite value outside 0..1 is reported but still used, which extends the line past its ends; a
// non-finite one becomes 0.
float SIM_FinanceObject::CheckedFraction(float x)
{
    GAssert(x >= 0, __FILE__, __LINE__, "%s", "perc>=0");
    GAssert(x <= 1.0f, __FILE__, __LINE__, "%s", "perc<=1.0f");
    return std::isfinite(x) ? x : 0.0f;
}

float SIM_FinanceObject::GetQuarterlyIncome(float x)
{
    x = CheckedFraction(x);
    float base = IncomeAtZero + (IncomeAtOne - IncomeAtZero) * x;
    return PositiveFinite(IncomeMultiplier * (base + base * DifficultyShift()) * WealthFactor());
}

float SIM_FinanceObject::GetQuarterlyCost(float x)
{
    x = CheckedFraction(x);
    float base = CostAtZero + (CostAtOne - CostAtZero) * x;
    // The shift is subtracted here but added for income: at difficulty 1 a base of 200 becomes a
    // cost of 240 or an income of 160, before the other factors.
    return PositiveFinite(CostMultiplier * (base - base * DifficultyShift()) * WealthFactor());
}
