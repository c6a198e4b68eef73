#include "GUI_Intel.h"

#include "GUI_PendingWindows.h"

void GUI_Intel::Create()
{
    GUI_PendingWindows::Note("GUI_Intel::Create");
}
