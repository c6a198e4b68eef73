#include "GUI_NextTurn.h"

#include "GUI_PendingWindows.h"

void GUI_NextTurn::Create()
{
    GUI_PendingWindows::Note("GUI_NextTurn::Create");
}

void GUI_NextTurn::Close()
{
    GUI_PendingWindows::Note("GUI_NextTurn::Close");
}
