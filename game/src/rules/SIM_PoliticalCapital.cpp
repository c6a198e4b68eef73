#include "SIM_PoliticalCapital.h"

#include "APP_Options.h"
#include "GDebugEngine.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_SimulationConfig.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
bool CapitalEnabled()
{
    return APP_GetOptions().GetBool("OPTIONS_POLITICAL_CAPITAL");
}

// Cut toward zero into the int range; a non-finite number (which the data can produce) is 0.
int32_t WholePoints(double value)
{
    if (!std::isfinite(value))
    {
        GetDebug().Error("Political capital: %s is not a finite number; 0 is used", "an amount");
        return 0;
    }
    value = std::trunc(value);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t Clamp(int64_t value)
{
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, value)));
}
} // namespace

int SIM_PoliticalCapital::CalcNewPoints() const
{
    float sum = 0;
    for (const SIM_Minister* minister : SIM_GetMinisters().Ministers)
    {
        if (minister->PCurrentJob)
            sum += minister->GetPoliticalCapital();
    }
    return WholePoints(sum);
}

void SIM_PoliticalCapital::Initialise()
{
    CurrentPoints = CalcNewPoints();
    if (!CapitalEnabled())
        CurrentPoints = UNLIMITED_POINTS;
}

int SIM_PoliticalCapital::NextTurn()
{
    const int32_t income = CalcNewPoints();
    Maximum = WholePoints(static_cast<double>(static_cast<float>(income) *
                                            SIM_GetSimConfig().Get("POLITICAL_CAPITAL_MAX_MULTIPLIER")));
    if (!CapitalEnabled())
    {
        // The ceiling of a turn can be 0 (no minister in office, or no multiplier in the
        // data); with capital switched off it must never lock the player out.
        CurrentPoints = UNLIMITED_POINTS;
        return Maximum;
    }
    CurrentPoints = Clamp(static_cast<int64_t>(CurrentPoints) + income);
    if (CurrentPoints > Maximum)
        CurrentPoints = Maximum;
    return Maximum;
}

bool SIM_PoliticalCapital::CanAfford(int cost) const
{
    return !CapitalEnabled() || CurrentPoints >= cost;
}

void SIM_PoliticalCapital::SpendPoints(int cost)
{
    if (!CapitalEnabled())
        return;
    CurrentPoints = Clamp(static_cast<int64_t>(CurrentPoints) - cost);
    GAssert(CurrentPoints >= 0, __FILE__, __LINE__, "%s", "CurrentPoints >= 0");
}

SIM_PoliticalCapital& SIM_GetPoliticalCapital()
{
    static SIM_PoliticalCapital instance;
    return instance;
}
