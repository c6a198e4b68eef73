#include "GUI_Cabinet.h"

#include "GUI_PendingWindows.h"

void GUI_Cabinet::Create()
{
    GUI_PendingWindows::Note("GUI_Cabinet::Create");
}

void GUI_Cabinet::StaticCreate(unsigned long)
{
    Create();
}
