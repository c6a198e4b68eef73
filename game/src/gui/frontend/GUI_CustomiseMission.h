#pragma once
// A screen mode; its own issue gives it its screen. Until then it draws nothing.

#include "GUI_GameModeBase.h"

class GUI_CustomiseMission : public GUI_GameModeBase
{
};

GUI_CustomiseMission& GUI_GetCustomiseMission();
