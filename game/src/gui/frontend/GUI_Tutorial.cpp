#include "GUI_Tutorial.h"

GUI_Tutorial& GUI_GetTutorial()
{
    static GUI_Tutorial tutorial;
    return tutorial;
}
