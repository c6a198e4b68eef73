#include "GUI_SituationDetails.h"

#include "GUI_PendingWindows.h"
#include "SIM_Situation.h"

void GUI_SituationDetails::Create(SIM_Situation* situation)
{
    GUI_PendingWindows::Note("GUI_SituationDetails::Create " +
                             (situation ? situation->Name : std::string("null")));
}

void GUI_SituationDetails::Close(unsigned long)
{
    GUI_PendingWindows::Note("GUI_SituationDetails::Close");
}
