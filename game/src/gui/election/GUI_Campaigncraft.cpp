#include "GUI_Campaigncraft.h"

#include "GUI_PendingWindows.h"

void GUI_Campaigncraft::Create()
{
    GUI_PendingWindows::Note("GUI_Campaigncraft::Create");
}

void GUI_Campaigncraft::Close()
{
    GUI_PendingWindows::Note("GUI_Campaigncraft::Close");
}

void GUI_Campaigncraft::SetTab(unsigned long tab)
{
    GUI_PendingWindows::Note("GUI_Campaigncraft::SetTab " + std::to_string(tab));
}
