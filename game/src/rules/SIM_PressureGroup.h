#pragma once
// A protest group: recruits unhappy, militant members of one voter group, drawn the more by
// their membership of the groups that influence it, and radicalises its members while its
// voter group is unhappy, calming them while it is content.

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

    // Reads a PROTEST row.
    void Initialise(const std::string& row) override;
    // The base step, then the members' radicalisation.
    void NextTurn() override;

    // The voter's weighted membership of the influencing groups it belongs to is strictly
    // above "PRESSUREGROUP_JOIN_THRESHHOLD".
    bool IsSuitableForJoining(SIM_Voter* voter) const;

    float ApprovalThreshold = 0;
    std::vector<Influence> Influences;
    float RadicalisationRise = 0;
    float RadicalisationDecline = 0;
};
