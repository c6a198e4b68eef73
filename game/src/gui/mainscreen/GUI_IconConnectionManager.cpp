#include "GUI_IconConnectionManager.h"

GUI_IconConnectionManager& GUI_GetIconConnectionManager()
{
    static GUI_IconConnectionManager manager;
    return manager;
}
