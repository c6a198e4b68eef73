#pragma once
// A screen mode; its own issue gives it its screen. Until then it draws nothing.

#include "GUI_GameModeBase.h"

class GUI_SplashScreen : public GUI_GameModeBase
{
};

GUI_SplashScreen& GUI_GetSplashScreen();
