/*
 * Runs the achievements mode by leaving on Escape, handing other keys straight to
 * GUI_GameModeBase, and opening and closing the window through GUI_Achievements' static calls.
 */
#include "GUI_AchievementScreen.h"

#include "GUI_Achievements.h"

void GUI_AchievementScreen::HandleKey(unsigned int scancode)
{
    if (scancode == SCANCODE_ESCAPE)
        Leave();
    else
        GUI_GameModeBase::HandleKey(scancode);
}

void GUI_AchievementScreen::OpenWindow()
{
    GUI_Achievements::CreateScreen();
}

void GUI_AchievementScreen::CloseWindow()
{
    GUI_Achievements::CloseScreen();
}

GUI_AchievementScreen& GUI_GetAchievementsScreen()
{
    static GUI_AchievementScreen mode;
    return mode;
}
