#include "GUI_Finance.h"

#include "GUI_PendingWindows.h"

void GUI_Finance::Create()
{
    GUI_PendingWindows::Note("GUI_Finance::Create");
}

void GUI_Finance::Close(unsigned long)
{
    GUI_PendingWindows::Note("GUI_Finance::Close");
}

void GUI_Finance::Refresh()
{
    GUI_PendingWindows::Note("GUI_Finance::Refresh");
}

void GUI_Finance::SetTab(unsigned long tab)
{
    GUI_PendingWindows::Note("GUI_Finance::SetTab " + std::to_string(tab));
}
