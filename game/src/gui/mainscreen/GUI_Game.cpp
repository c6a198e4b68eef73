#include "GUI_Game.h"

GUI_Game& GUI_GetGame()
{
    static GUI_Game mode;
    return mode;
}
