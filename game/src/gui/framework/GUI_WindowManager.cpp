#include "GUI_WindowManager.h"

GUI_WindowManager& GUI_GetWindowManager()
{
    static GUI_WindowManager manager;
    return manager;
}
