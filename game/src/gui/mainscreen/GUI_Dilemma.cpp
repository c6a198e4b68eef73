#include "GUI_Dilemma.h"

#include "GUI_PendingWindows.h"

void GUI_Dilemma::Create(SIM_Dilemma*)
{
    GUI_PendingWindows::Note("GUI_Dilemma::Create");
}
