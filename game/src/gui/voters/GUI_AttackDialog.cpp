#include "GUI_AttackDialog.h"

#include "GUI_PendingWindows.h"

void GUI_AttackDialog::Create(SIM_Attack*)
{
    GUI_PendingWindows::Note("GUI_AttackDialog::Create");
}

void GUI_AttackDialog::Close(unsigned long)
{
    GUI_PendingWindows::Note("GUI_AttackDialog::Close");
}
