#pragma once
// For the UI tests whose games unlock achievements (an election won or lost checks them): the
// pop-ups that then stand over the game, modal, closed one by one through their close buttons,
// as a player closes them.

#include "FrontEndSupport.h"
#include "GUI_AchievementUnlocked.h"
#include "GUI_IconButton.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

namespace uitest
{
// Closes every open pop-up, newest first; the number closed.
inline int CloseAchievementPopUps(UIHarness& ui)
{
    int closed = 0;
    while (!GUI_AchievementUnlocked::ActiveWindows.empty() && closed < 100)
    {
        // The newest sets its button up at its first draw.
        ui.StepFrames(1);
        GUI_AchievementUnlocked* top = GUI_AchievementUnlocked::ActiveWindows.back();
        EXPECT_NE(top->PCloseButtonIcon, nullptr);
        if (!top->PCloseButtonIcon)
            break;
        ClickCentre(ui, top->PCloseButtonIcon->Rect);
        ++closed;
    }
    return closed;
}
} // namespace uitest
