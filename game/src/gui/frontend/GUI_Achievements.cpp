#include "GUI_Achievements.h"

#include "GUI_PendingWindows.h"

void GUI_Achievements::Create()
{
    GUI_PendingWindows::Note("GUI_Achievements::Create");
}
