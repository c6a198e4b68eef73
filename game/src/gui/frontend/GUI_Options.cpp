#include "GUI_Options.h"

GUI_Options& GUI_GetOptions()
{
    static GUI_Options mode;
    return mode;
}
