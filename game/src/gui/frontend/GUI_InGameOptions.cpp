#include "GUI_InGameOptions.h"

#include "GUI_PendingWindows.h"

void GUI_InGameOptions::Create()
{
    GUI_PendingWindows::Note("GUI_InGameOptions::Create");
}
