#pragma once
// A protest group: recruits unhappy, militant members of one voter group.
// Only what the voters ask of it is here so far.

#include "SIM_PressureGroupBase.h"

#include <vector>

class SIM_PressureGroup : public SIM_PressureGroupBase
{
  public:
    struct Influence
    {
        SIM_VoterType* PType = nullptr; // not owned
        float Weight = 0;
    };

    SIM_PressureGroup() { OrganisationType = ORGANISATION_PROTEST; }

    // The voter's weighted membership of the influencing groups it belongs to is strictly
    // above "PRESSUREGROUP_JOIN_THRESHHOLD".
    bool IsSuitableForJoining(SIM_Voter* voter) const;

    float ApprovalThreshold = 0;
    std::vector<Influence> Influences;
    float RadicalisationRise = 0;
    float RadicalisationDecline = 0;
};
