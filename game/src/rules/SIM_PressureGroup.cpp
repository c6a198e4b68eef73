#include "SIM_PressureGroup.h"

#include "SIM_SimulationConfig.h"
#include "SIM_Voter.h"

bool SIM_PressureGroup::IsSuitableForJoining(SIM_Voter* voter) const
{
    if (!voter)
        return false;
    float score = 0;
    for (const Influence& influence : Influences)
    {
        if (influence.PType && voter->IsInGroup(influence.PType))
            score += voter->GetMembership(influence.PType) * influence.Weight;
    }
    return score > SIM_GetSimConfig().Get("PRESSUREGROUP_JOIN_THRESHHOLD");
}
