#include "GUI_Flag.h"

GUI_Flag& GUI_GetFlag()
{
    static GUI_Flag flag;
    return flag;
}
