#include "GUI_VoterDetails.h"

#include "GUI_PendingWindows.h"
#include "SIM_VoterType.h"

void GUI_VoterDetails::Create(SIM_VoterType* group)
{
    GUI_PendingWindows::Note("GUI_VoterDetails::Create " + (group ? group->Name : std::string("null")));
}

void GUI_VoterDetails::Close(unsigned long)
{
    GUI_PendingWindows::Note("GUI_VoterDetails::Close");
}
