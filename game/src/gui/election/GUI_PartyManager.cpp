#include "GUI_PartyManager.h"

#include "GUI_PendingWindows.h"

void GUI_PartyManager::Create()
{
    GUI_PendingWindows::Note("GUI_PartyManager::Create");
}
