#pragma once
// A screen mode; its own issue gives it its screen. Until then it draws nothing.

#include "GUI_GameModeBase.h"

class GUI_AchievementScreen : public GUI_GameModeBase
{
};

GUI_AchievementScreen& GUI_GetAchievementsScreen();
