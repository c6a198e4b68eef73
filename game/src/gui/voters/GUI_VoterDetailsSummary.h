#pragma once
// The summary panel of the voter-group details window, with its tabs. Its own issue builds
// it; until then there is none.

#include "GUI_WindowBase.h"

class GUI_VoterDetailsSummary : public GUI_WindowBase
{
  public:
    // Tab 1 is the membership.
    void SetTab(unsigned long tab) {}

    static inline GUI_VoterDetailsSummary* PTheWindow = nullptr; // the open panel, or null
};
