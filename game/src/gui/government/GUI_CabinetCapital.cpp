#include "GUI_CabinetCapital.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_PoliticalCapital.h"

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

void GUI_CabinetCapital::Draw()
{
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const float l = float(Rect.left), t = float(Rect.top);
    GUI_TitleBar::DrawTitle(Title, l + TEXT_LEFT, t + TITLE_TOP, game.ColorDarkGrey, 0,
                            LibTextEngine::ALIGN_LEFT);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const float y = text.AddWrappedString(Description, l + TEXT_LEFT, t + DESCRIPTION_TOP,
                                          float(Width - 2 * TEXT_LEFT), game.ColorMidGrey, -1) +
                    DESCRIPTION_GAP;
    const unsigned black = game.ColorBlack;
    text.AddQueueString(PerTurnLabel, l + LABEL_X, y, black, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(PerTurnValue, l + VALUE_X, y, black, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(MaximumLabel, l + MAXIMUM_LABEL_X, y, black, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(MaximumValue, l + MAXIMUM_VALUE_X, y, black, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(CurrentLabel, l + LABEL_X, y + ROW, black, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(CurrentValue, l + VALUE_X, y + ROW, black, 0, LibTextEngine::ALIGN_LEFT);
}
