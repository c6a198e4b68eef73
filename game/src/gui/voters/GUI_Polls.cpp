#include "GUI_Polls.h"

#include "GUI_PendingWindows.h"

void GUI_Polls::RefreshPolicies()
{
    GUI_PendingWindows::Note("GUI_Polls::RefreshPolicies");
}

void GUI_Polls::Create()
{
    GUI_PendingWindows::Note("GUI_Polls::Create");
}
