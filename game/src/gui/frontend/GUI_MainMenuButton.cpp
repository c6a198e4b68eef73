/*
 * Draws one of two pictures according to pointer, modal windows and enabled state, and queues a
 * caption fitted to its column.
 */
#include "GUI_MainMenuButton.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

GUI_MainMenuButton::GUI_MainMenuButton(const std::string& key, void (*callback)(unsigned long),
                                       const std::string& normalTexture, const std::string& hoverTexture,
                                       unsigned long userData)
    : GUI_ButtonBase(callback, userData)
{
    Caption = GTranslation::GetString(key);
    Normal.SetTexture(normalTexture);
    Hover.SetTexture(hoverTexture);
}

void GUI_MainMenuButton::Draw()
{
    // A button that is switched off keeps its normal picture, faded, and a grey caption.
    const bool hovered = BEnabled && MouseInside() && GUI_GetWindowManager().Modals.empty();
    CTexturedSprite& picture = hovered ? Hover : Normal;
    // Set on every draw, since BEnabled can change between frames and the sprite would otherwise
    // keep its last tint.
    picture.SetVertexColor(BEnabled ? 0xFFFFFFFFu : DISABLED_PICTURE);
    picture.width = float(Width);
    picture.height = float(Height);
    // PlaceLocal takes the centre, hence the mean of opposite edges.
    picture.PlaceLocal(float(Rect.left + Rect.right) * 0.5f, float(Rect.top + Rect.bottom) * 0.5f);
    picture.Draw();
    // The caption is centred on the full 128 of the button but shrinks to fit CaptionRoom, about
    // 107.8 on the menu.
    GetTextEngine().AddQueueStringFitted(Caption, float(Rect.left), float(Rect.bottom - CAPTION_ABOVE_BOTTOM),
                                         BEnabled ? GetGame().ColorBlack : GetGame().ColorMidGrey,
                                         float(Width), LibTextEngine::ALIGN_CENTER,
                                         CaptionRoom > 0 ? CaptionRoom : float(Width));
    GUI_ButtonBase::Draw();
}
