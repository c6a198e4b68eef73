/*
 * Keeps the strength and threat that protest and extremist groups build from their members. A
 * derived Initialise calls ReadCommonCells and then SetMaximumStrength, which needs the militancy
 * just read. Each turn NextTurn adds strength, caps it, and derives threat and trend from the
 * result.
 */
#include "SIM_PressureGroupBase.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "SIM_MembershipTrend.h"
#include "SIM_SimulationConfig.h"
#include "SIM_VoterManager.h"

#include <algorithm>
#include <cmath>

namespace
{
float ClampFinite01(float x)
{
    // The finite test comes first because std::clamp would pass NaN through. Infinity gives 0
    // here, not 1.
    return std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 0;
}
} // namespace

void SIM_PressureGroupBase::Initialise(const std::string&) {}

float SIM_PressureGroupBase::ReadCommonCells(CSV& csv)
{
    csv.SkipNextToken(); // the row marker
    Name = csv.GetNextString();
    csv.SkipNextToken(); // the type, already read by the manager
    GUIName = csv.GetNextString();
    csv.SkipNextToken(); // a number no rule reads
    const float cell5 = csv.GetNextFloat();
    MilitancyThreshold = csv.GetNextFloat();
    BaseThreatLevel = csv.GetNextFloat();
    for (std::string& text : ThreatTexts)
        text = csv.GetNextString();
    const std::string base = csv.GetNextString();
    // An unknown name is reported and leaves BaseGroup null, so users of the pointer must test it.
    BaseGroup = SIM_GetVoterManager().GetVoterTypeByName(base);
    GAssert(BaseGroup != nullptr, __FILE__, __LINE__, "PBaseGroup (pressure group %s, voter group %s)",
            Name.c_str(), base.c_str());
    return cell5;
}

void SIM_PressureGroupBase::SetMaximumStrength()
{
    // With 200 voters and a militancy of 0.75 this is 50. A militancy of 1 or more gives no
    // positive maximum, and the threat calculated here is then 0.
    MaximumStrength = static_cast<float>(SIM_GetVoterManager().VoterCount) * (1 - MilitancyThreshold);
}

void SIM_PressureGroupBase::NextTurn()
{
    SIM_SimulationConfig& config = SIM_GetSimConfig();
    const float multiplier = config.Get("PRESSURE_GROUP_STRENGTH_MULTIPLIER");
    const float cap = config.Get("PRESSURE_GROUP_STRENGTH_CAP");
    const uint32_t count = static_cast<uint32_t>(Members.size());
    const float members = static_cast<float>(count);
    Strength += multiplier * members;
    // The cap follows the current membership, so strength drops at once when members leave.
    if (Strength > cap * members)
        Strength = cap * members;
    // NaN compares false with the cap and would otherwise stay in Strength on every later turn.
    if (!std::isfinite(Strength))
        Strength = 0;
    RecalculateThreat();
    SIM_FollowMembership(*this, count);
}

void SIM_PressureGroupBase::RecalculateThreat()
{
    // A group that no voter could join has no maximum to measure against.
    const float share = MaximumStrength > 0 ? ClampFinite01(Strength / MaximumStrength) : 0;
    Threat = share * BaseThreatLevel;
}

void SIM_PressureGroupBase::Join(SIM_Voter* voter)
{
    // Appends without looking for the voter, so one who joins twice counts twice until Leave
    // removes both entries.
    Members.push_back(voter);
}

void SIM_PressureGroupBase::Leave(SIM_Voter* voter)
{
    Members.erase(std::remove(Members.begin(), Members.end(), voter), Members.end());
}

void SIM_PressureGroupBase::SpendStrength(float amount)
{
    // Spending 500 from 70 leaves 0. A negative amount adds strength, which is not capped until
    // the next turn.
    Strength = std::max(0.0f, Strength - amount);
    if (!std::isfinite(Strength))
        Strength = 0;
    RecalculateThreat();
}
