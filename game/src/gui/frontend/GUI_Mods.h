#pragma once
// A screen mode; its own issue gives it its screen. Until then it draws nothing.

#include "GUI_GameModeBase.h"

class GUI_Mods : public GUI_GameModeBase
{
};

GUI_Mods& GUI_GetMods();
