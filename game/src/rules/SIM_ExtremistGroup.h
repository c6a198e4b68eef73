#pragma once
// An extremist group: recruits the most radicalised members of one protest group.
// Only what the voters ask of it is here so far.

#include "SIM_PressureGroupBase.h"

#include <string>

class SIM_ExtremistGroup : public SIM_PressureGroupBase
{
  public:
    SIM_ExtremistGroup() { OrganisationType = ORGANISATION_EXTREMIST; }

    float RadicalisationToJoin = 0;
    float RadicalisationToLeave = 0;
    std::string ParentGroup; // internal name of the protest group it recruits from
};
