/*
 * Shows a message whose picture sits on a disc coloured by the kind of situation, with a ring over
 * it. The constructor sizes and centres the window, then fixes all three sprites on one point of
 * the client area. Draw paints them there and wraps the text to their right.
 */
#include "GUI_SituationMessage.h"

#include "APP_Game.h"
#include "GUI_NextTurnSituation.h"
#include "GUI_SituationIcon.h"
#include "LibTextEngine.h"
#include "SIM_Situation.h"

GUI_SituationMessage::GUI_SituationMessage(std::string picture, std::string title, std::string text,
                                           SIM_Situation* situation)
    : GUI_ImageMessage(std::move(picture), std::move(title), std::move(text), std::string(), nullptr)
{
    Badge.SetTexture(GUI_NextTurnSituation::BADGE_TEXTURE);
    Badge.width = Badge.height = BADGE_SIZE;
    // A null situation gets the bad colours.
    const bool good = situation && situation->BGood;
    Badge.SetColorGradient(good ? GUI_SituationIcon::GOOD_TOP : GUI_SituationIcon::BAD_TOP,
                           good ? GUI_SituationIcon::GOOD_BOTTOM : GUI_SituationIcon::BAD_BOTTOM);
    Ring.SetTexture(GUI_NextTurnSituation::RING_TEXTURE);
    Ring.width = Ring.height = RING_SIZE;
    Picture.width = Picture.height = ICON_SIZE;
    Picture.SetVertexColor(GUI_NextTurnSituation::ICON_TINT);
    SetSize(float(WIDTH), float(HEIGHT));
    PlaceCentral();
    // The sprites are placed from ClientArea, so it is updated after the size and position are
    // final.
    UpdateClientArea();
    const float x = float(ClientArea.left + CENTRE), y = float(ClientArea.top + CENTRE);
    for (CTexturedSprite* sprite : {&Badge, &Ring, &Picture})
        sprite->PlaceLocal(x, y);
}

void GUI_SituationMessage::Create(std::string picture, std::string title, std::string text,
                                  SIM_Situation* situation)
{
    GUI_ImageMessage::Close();
    new GUI_SituationMessage(std::move(picture), std::move(title), std::move(text), situation);
}

void GUI_SituationMessage::Draw()
{
    // GUI_ImageMessage is passed over here, because the text and picture are drawn below in this
    // window's own layout.
    GUI_Dialog::Draw();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const float x = Picture.GetCenterX() + ICON_SIZE / 2.0f + float(TEXT_GAP);
    GetTextEngine().AddWrappedString(Text, x, float(ClientArea.top + TEXT_TOP), float(ClientArea.right) - x,
                                     GetGame().ColorMidGrey, -1);
    // Back to front: the ring goes last, over the picture's edge.
    Badge.Draw();
    Picture.Draw();
    Ring.Draw();
    GetTextEngine().ProcessTextQueue(-1);
}
