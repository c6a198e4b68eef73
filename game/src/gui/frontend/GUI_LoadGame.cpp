#include "GUI_LoadGame.h"

GUI_LoadGame& GUI_GetLoadGame()
{
    static GUI_LoadGame mode;
    return mode;
}
