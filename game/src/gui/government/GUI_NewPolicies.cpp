#include "GUI_NewPolicies.h"

#include "GUI_PendingWindows.h"
#include "SIM_PolicyGroup.h"

void GUI_NewPolicies::Create()
{
    delete PTheWindow;
    PTheWindow = new GUI_NewPolicies;
    GUI_PendingWindows::Note("GUI_NewPolicies::Create");
}

void GUI_NewPolicies::Close(unsigned long)
{
    delete PTheWindow;
}

GUI_NewPolicies::~GUI_NewPolicies()
{
    if (PTheWindow == this)
        PTheWindow = nullptr;
}

void GUI_NewPolicies::SetCurrentGroup(SIM_PolicyGroup* group)
{
    PCurrentGroup = group;
    GUI_PendingWindows::Note("GUI_NewPolicies::SetCurrentGroup " + (group ? group->Name : std::string("null")));
}
