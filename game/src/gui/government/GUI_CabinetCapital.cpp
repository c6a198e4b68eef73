/*
 * Draws the political capital panel in one of two arrangements, chosen by BBeside. Initialise
 * turns the model's figures into strings and Draw queues those strings, so a change in the model
 * shows after the next Initialise or Refresh. HeightBeside measures the arrangement Draw uses with
 * BBeside set, so both must keep the same offsets, wrapping width and font.
 */
#include "GUI_CabinetCapital.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_PoliticalCapital.h"

#include <algorithm>
#include <cmath>
#include <string>

GUI_CabinetCapital::GUI_CabinetCapital()
    : Title(GTranslation::GetString("CABCAP_TITLE")), Description(GTranslation::GetString("CABCAP_DESC")),
      PerTurnLabel(GTranslation::GetString("CABCAP_PERTURN")), CurrentLabel(GTranslation::GetString("CABCAP_CURRENT")),
      MaximumLabel(GTranslation::GetString("CABCAP_MAX"))
{
}

void GUI_CabinetCapital::Initialise()
{
    const SIM_PoliticalCapital& capital = SIM_GetPoliticalCapital();
    PerTurnValue = std::to_string(capital.CalcNewPoints());
    CurrentValue = std::to_string(capital.CurrentPoints);
    MaximumValue = std::to_string(capital.Maximum);
}

int GUI_CabinetCapital::HeightBeside(int width) const
{
    // The wrapped height depends on the current font, so the description's font is set before
    // measuring.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const int description =
        TITLE_TOP + int(std::ceil(GetTextEngine().GetWrappedHeight(Description.c_str(),
                                                                    float(width - BESIDE_TEXT_X - TEXT_LEFT))));
    // The taller column decides. The figures end at 52 + 3 * 26 = 130, so a description ending
    // above that gives 130 + 10 = 140.
    return std::max(description, DESCRIPTION_TOP + 3 * ROW) + BESIDE_BELOW;
}

void GUI_CabinetCapital::Draw()
{
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const float l = float(Rect.left), t = float(Rect.top);
    GUI_TitleBar::DrawTitle(Title, l + TEXT_LEFT, t + TITLE_TOP, game.ColorDarkGrey, 0,
                            LibTextEngine::ALIGN_LEFT);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const unsigned black = game.ColorBlack;
    if (BBeside)
    {
        text.AddWrappedString(Description, l + BESIDE_TEXT_X, t + TITLE_TOP, float(Width - BESIDE_TEXT_X - TEXT_LEFT),
                              game.ColorMidGrey, -1);
        const float y = t + DESCRIPTION_TOP;
        // Pointers avoid copying the strings each frame. The rows stand 52, 78 and 104 below the
        // panel's top.
        const std::string* rows[][2] = {
            {&PerTurnLabel, &PerTurnValue}, {&CurrentLabel, &CurrentValue}, {&MaximumLabel, &MaximumValue}};
        for (int row = 0; row < 3; ++row)
        {
            text.AddQueueString(*rows[row][0], l + TEXT_LEFT, y + row * ROW, black, 0, LibTextEngine::ALIGN_LEFT);
            text.AddQueueString(*rows[row][1], l + BESIDE_VALUE_X, y + row * ROW, black, 0,
                                LibTextEngine::ALIGN_LEFT);
        }
        return;
    }
    // The figures start below the y that AddWrappedString returns, so a longer description pushes
    // both rows down.
    const float y = text.AddWrappedString(Description, l + TEXT_LEFT, t + DESCRIPTION_TOP,
                                          float(Width - 2 * TEXT_LEFT), game.ColorMidGrey, -1) +
                    DESCRIPTION_GAP;
    text.AddQueueString(PerTurnLabel, l + LABEL_X, y, black, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(PerTurnValue, l + VALUE_X, y, black, 0, LibTextEngine::ALIGN_LEFT);
    // The maximum shares the first row with the per-turn figure, and the current points go below.
    text.AddQueueString(MaximumLabel, l + MAXIMUM_LABEL_X, y, black, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(MaximumValue, l + MAXIMUM_VALUE_X, y, black, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(CurrentLabel, l + LABEL_X, y + ROW, black, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(CurrentValue, l + VALUE_X, y + ROW, black, 0, LibTextEngine::ALIGN_LEFT);
}
