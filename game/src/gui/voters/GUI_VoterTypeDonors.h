#pragma once
// A side panel of the voter-group details (campaign content): the portraits of the party's
// donors who sympathise with the group, in a centred row on the panel's foot.

#include "GUI_WindowBase.h"
#include "SIM_Fundraising.h"

#include <string>

class GUI_VoterTypeDonor;
class SIM_VoterType;

class GUI_VoterTypeDonors : public GUI_WindowBase
{
  public:
    explicit GUI_VoterTypeDonors(SIM_VoterType* group) : PGroup(group) {}

    void Initialise();
    void Draw() override;
    void Resize() override;

    SIM_VoterType* PGroup; // not owned
    std::string Title;
    // Per donor slot; children, null where the slot's donor does not sympathise with the group.
    GUI_VoterTypeDonor* PDonors[SIM_Fundraising::NUM_DONORS] = {};
};
