#include "GUI_SimValueDetails.h"

#include "GUI_PendingWindows.h"
#include "SIM_SimValue.h"

void GUI_SimValueDetails::Create(SIM_SimValue* value)
{
    GUI_PendingWindows::Note("GUI_SimValueDetails::Create " + (value ? value->Name : std::string("null")));
}

void GUI_SimValueDetails::Close(unsigned long)
{
    GUI_PendingWindows::Note("GUI_SimValueDetails::Close");
}
