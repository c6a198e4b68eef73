#include "GUI_MinisterWarning.h"

#include "GUI_PendingWindows.h"
#include "SIM_Minister.h"

void GUI_MinisterWarning::Create(SIM_Minister* minister)
{
    GUI_PendingWindows::Note("GUI_MinisterWarning::Create " + (minister ? minister->FullName : std::string("null")));
}
