#pragma once
// An extremist group: recruits the most radicalised members of one protest group, builds up
// strength like every pressure group, and commits the attacks that name it. Its threat grows
// with its strength alone.

#include "SIM_PressureGroupBase.h"

#include <string>

class SIM_ExtremistGroup : public SIM_PressureGroupBase
{
  public:
    SIM_ExtremistGroup() { OrganisationType = ORGANISATION_EXTREMIST; }

    // Reads an EXTREMIST row.
    void Initialise(const std::string& row) override;
    // The base step, then the threat once more.
    void NextTurn() override;
    // Threat from the strength against "EXTREMIST_GROUP_THREAT_STRENGTH_LIMIT".
    void RecalculateThreat() override;

    float RadicalisationToJoin = 0;
    float RadicalisationToLeave = 0;
    std::string ParentGroup; // internal name of the protest group it recruits from
};
