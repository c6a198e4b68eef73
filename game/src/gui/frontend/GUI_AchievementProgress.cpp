/*
 * Turns the total progress into a bar and a text label. Initialise reads the share, fills both and
 * ends in Resize, which places the bar under the label's line; Draw only shows what was stored, so
 * a later change in progress needs another Initialise.
 */
#include "GUI_AchievementProgress.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_ValueBar.h"
#include "LibTextEngine.h"
#include "SIM_Achievements.h"

#include <cmath>
#include <cstdio>

void GUI_AchievementProgress::Initialise()
{
    float share = SIM_GetAchievements().GetTotalProgress();
    // The model answers 0 without achievements; a share that is not a number still reads 0 %.
    if (!std::isfinite(share))
        share = 0;
    // A repeated Initialise reuses the bar instead of adding a second child.
    if (!PBar)
    {
        PBar = AddNewChild<GUI_ValueBar>();
    }
    PBar->SetPercentage(share, false);
    PBar->ForceColors(LibColor(FILL_TOP, FILL_TOP, FILL_TOP, 255), LibColor(FILL_BOTTOM, FILL_BOTTOM, FILL_BOTTOM, 255));
    char percent[32];
    // A share of 0.256 reads " 26%"; the leading space parts it from the translated text.
    std::snprintf(percent, sizeof(percent), " %.0f%%", double(share) * 100.0);
    Label = GTranslation::GetString("ACHIEVEMENTS_PROGRESS") + percent;
    Resize();
}

void GUI_AchievementProgress::Resize()
{
    // A resize may come before Initialise has made the bar.
    if (PBar)
        PBar->SetPosition(float(Rect.left), float(Rect.top + BAR_TOP), float(Rect.right), float(Rect.bottom));
    GUI_WindowBase::Resize();
}

void GUI_AchievementProgress::Draw()
{
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddQueueString(Label, float(Rect.left + LABEL_LEFT), float(Rect.top), game.ColorBlack,
                                   float(Width - LABEL_LEFT), LibTextEngine::ALIGN_LEFT);
    GetTextEngine().ProcessTextQueue(-1);
    DrawChildren();
}
