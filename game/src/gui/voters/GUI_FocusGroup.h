#pragma once
// A row or two of randomly drawn members of one voter group, with the facts and feelings of the chosen
// one. Its own work builds the widget; until then it draws nothing.

#include "GUI_WindowBase.h"

class SIM_Voter;
class SIM_VoterType;

class GUI_FocusGroup : public GUI_WindowBase
{
  public:
    explicit GUI_FocusGroup(SIM_VoterType* group) : Group(group) {}
    void Initialise(int rows) {}
    void SetCurrentVoter(SIM_Voter* voter) {}

  private:
    SIM_VoterType* Group = nullptr;
};
