#include "GUI_PolicyDetails.h"

GUI_WindowBase* GUI_PolicyDetails::PTheWindow = nullptr;

void GUI_PolicyDetails::AttemptClose(unsigned long) {}
