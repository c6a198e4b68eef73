#include "GUI_PolicyDetails.h"

#include "GUI_PendingWindows.h"
#include "SIM_Policy.h"

GUI_WindowBase* GUI_PolicyDetails::PTheWindow = nullptr;

void GUI_PolicyDetails::Create(SIM_Policy* policy, bool newPolicy)
{
    GUI_PendingWindows::Note("GUI_PolicyDetails::Create " + (policy ? policy->Name : std::string("null")) +
                             (newPolicy ? " new" : " existing"));
}

void GUI_PolicyDetails::AttemptClose(unsigned long) {}

bool GUI_PolicyDetails::AttemptToClose()
{
    return true;
}
