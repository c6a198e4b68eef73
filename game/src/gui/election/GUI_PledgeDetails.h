#pragma once
// The box that describes a manifesto pledge beside a value's history. Its own issue fills it
// in; until then it is an empty child window that draws nothing.

#include "GUI_WindowBase.h"

class SIM_ManifestoPledge;

class GUI_PledgeDetails : public GUI_WindowBase
{
  public:
    explicit GUI_PledgeDetails(SIM_ManifestoPledge* pledge) : PPledge(pledge) {}
    // Lays the box out for its rectangle.
    void Initialise() {}

    SIM_ManifestoPledge* PPledge; // not owned
};
