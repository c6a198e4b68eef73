#pragma once
// The full-screen list of the policies not yet introduced, by department. Its own issue builds
// the window; until then it is an empty window that is never shown: opening it and choosing
// its department only note the request (GUI_PendingWindows).

#include "GUI_WindowBase.h"

class SIM_PolicyGroup;

class GUI_NewPolicies : public GUI_WindowBase
{
  public:
    // Replaces an open window.
    static void Create();
    static void Close(unsigned long);
    ~GUI_NewPolicies() override;

    // Shows the department's policies.
    void SetCurrentGroup(SIM_PolicyGroup* group);

    SIM_PolicyGroup* PCurrentGroup = nullptr; // not owned

    static inline GUI_NewPolicies* PTheWindow = nullptr; // the open window, or null
};
