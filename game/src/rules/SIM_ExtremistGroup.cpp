/*
 * Fills an extremist group from one comma-separated row and rates its threat as the share of a
 * strength limit it has reached, times its base threat level.
 */
#include "SIM_ExtremistGroup.h"

#include "CSV.h"
#include "SIM_SimulationConfig.h"

#include <algorithm>
#include <cmath>

void SIM_ExtremistGroup::Initialise(const std::string& row)
{
    CSV csv;
    csv.Initialise(row, ',');
    // The cells are taken one after another, so these calls must follow the order of the columns.
    ReadCommonCells(csv);
    RadicalisationToJoin = csv.GetNextFloat();
    RadicalisationToLeave = csv.GetNextFloat();
    ParentGroup = csv.GetNextString();
    SetMaximumStrength();
}

void SIM_ExtremistGroup::NextTurn()
{
    SIM_PressureGroupBase::NextTurn();
    RecalculateThreat();
}

void SIM_ExtremistGroup::RecalculateThreat()
{
    const float limit = SIM_GetSimConfig().Get("EXTREMIST_GROUP_THREAT_STRENGTH_LIMIT");
    // Without a limit any strength at all is the full threat.
    float share = limit > 0 ? Strength / limit : (Strength > 0 ? 1.0f : 0.0f);
    // Strength 30 against a limit of 40 gives 0.75 of the base level; strength above the limit
    // counts as 1.
    share = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0;
    Threat = share * BaseThreatLevel;
}
