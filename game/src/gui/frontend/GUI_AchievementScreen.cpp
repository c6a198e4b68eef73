#include "GUI_AchievementScreen.h"

GUI_AchievementScreen& GUI_GetAchievementsScreen()
{
    static GUI_AchievementScreen mode;
    return mode;
}
