#include "GUI_Guide.h"

namespace
{
GUI_Guide* PInstalledGuide = nullptr;
}

GUI_Guide& GUI_GetGuide()
{
    static GUI_Guide silent;
    return PInstalledGuide ? *PInstalledGuide : silent;
}

void GUI_SetGuide(GUI_Guide* guide)
{
    PInstalledGuide = guide;
}
