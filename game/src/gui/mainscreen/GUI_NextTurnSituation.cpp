/*
 * Draws the card of a situation that began or ended, with its own badge layout in place of the
 * base card's picture and text box. The constructor picks the textures, sizes and colours once
 * from the issue's situation, and Draw places and paints them from the card's current Rect.
 */
#include "GUI_NextTurnSituation.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GUI_SituationIcon.h"
#include "LibTextEngine.h"
#include "SIM_Issue.h"
#include "SIM_Situation.h"

const LibColor GUI_NextTurnSituation::ICON_TINT(24, 24, 24, 255);

GUI_NextTurnSituation::GUI_NextTurnSituation(SIM_Issue* pissue) : GUI_Issue(pissue)
{
    GAssert(pissue != nullptr, __FILE__, __LINE__, "%s", "pissue");
    GAssert(pissue && (pissue->Type == ISSUE_SITUATION_START || pissue->Type == ISSUE_SITUATION_END),
            __FILE__, __LINE__, "%s", "pissue->Type == ISSUE_SITSTART || pissue->Type == ISSUE_SITEND");
    // The cast is unchecked and holds only for the two issue types asserted above.
    PSituation = pissue ? static_cast<SIM_Situation*>(pissue->PObject) : nullptr;
    Picture.SetTexture(BADGE_TEXTURE);
    BHasPicture = true;
    const bool good = PSituation && PSituation->BGood;
    using Disc = GUI_SituationIcon;
    Picture.SetColorGradient(good ? Disc::GOOD_TOP : Disc::BAD_TOP,
                             good ? Disc::GOOD_BOTTOM : Disc::BAD_BOTTOM);
    // 80 x 0.625 makes the icon 50 wide, and the ring below is 80 x 0.875 = 70, so both lie within
    // the 80 wide badge.
    Icon.width = Icon.height = PICTURE_SIZE * ICON_SCALE;
    if (PSituation && !PSituation->IconFile.empty())
        Icon.SetTexture(PSituation->IconFile);
    Icon.SetVertexColor(ICON_TINT);
    Ring.SetTexture(RING_TEXTURE);
    Ring.width = Ring.height = PICTURE_SIZE * RING_SCALE;
}

void GUI_NextTurnSituation::Draw()
{
    DrawBackground();
    const float x = float(Rect.left + BADGE_X) + PICTURE_SIZE / 2.0f;
    const float y = float(Rect.top + Rect.bottom) / 2.0f;
    // All three share one centre, and the order matters: the badge would cover the icon if drawn
    // later.
    for (CTexturedSprite* sprite : {&Picture, &Icon, &Ring})
    {
        sprite->PlaceLocal(x, y);
        sprite->Draw();
    }
    // The text starts 5 + 80 + 10 = 95 from the card's left.
    const float textX = x + PICTURE_SIZE / 2.0f + float(INSET);
    LibTextEngine& text = GetTextEngine();
    GetGame().SetFont(APP_Game::FONT_BOLD);
    text.AddQueueStringFitted(Title, textX, float(Rect.top + TITLE_TOP), GetGame().ColorBlack, 0,
                              LibTextEngine::ALIGN_LEFT, float(Rect.right - INSET) - textX);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddWrappedString(Text, textX, float(Rect.top + TEXT_TOP), float(Rect.right - INSET) - textX,
                          GetGame().ColorMidGrey, -1);
}
