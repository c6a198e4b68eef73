/*
 * Draws one numbered dot of the trail. Colour, label and tooltip are settled in the constructor,
 * while the place comes from Rect, which the owner sets, and is read anew at each draw.
 */
#include "GUI_CompassTurn.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_CompassChart.h"
#include "GUI_Tooltip.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"

GUI_CompassTurn::GUI_CompassTurn(int turn, float socialism, float liberalism)
    : Socialism(socialism), Liberalism(liberalism), Turn(turn), Label(std::to_string(turn))
{
    Sprite.SetTexture(TEXTURE);
    Sprite.width = Sprite.height = float(SIZE);
    // Compared once, at construction, so the colour stays as it is if CurrentTurn changes later.
    if (turn == SIM_GetGameplay().CurrentTurn)
        Sprite.SetColorGradient(CURRENT_TOP, CURRENT_BOTTOM);
    else
        Sprite.SetColorGradient(PAST_TOP, PAST_BOTTOM);
    const std::string first = GTranslation::GetString("COMPASS_TURN") + ": " + Label;
    // The delay of 0 shows the tooltip without the wait that the compass window's badges have.
    PTooltip = std::make_unique<GUI_Tooltip>(first.c_str(), 0);
    PTooltip->AddText(GUI_CompassChart::SocialismLine(socialism));
    PTooltip->AddText(GUI_CompassChart::LiberalismLine(liberalism));
    PTooltip->BAutoPosition = 1;
}

GUI_CompassTurn::~GUI_CompassTurn() = default;

void GUI_CompassTurn::ProcessInput()
{
    if (MouseInside())
        PTooltip->Ping(false);
}

void GUI_CompassTurn::Draw()
{
    // Centred on Rect at each draw, so the sprite follows when the trail's Resize moves the dot.
    Sprite.PlaceLocal(float(Rect.left + Rect.right) / 2, float(Rect.top + Rect.bottom) / 2);
    Sprite.Draw();
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddQueueString(Label, float(Rect.left), float(Rect.top + LABEL_DOWN), game.ColorBlack,
                                   float(Rect.right - Rect.left), LibTextEngine::ALIGN_CENTER);
    // Flushed per dot, so that the number lies on its own dot and a later dot that overlaps covers
    // both.
    GetTextEngine().ProcessTextQueue(-1);
    PTooltip->Draw();
}
