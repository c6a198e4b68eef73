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
    const bool hovered = MouseInside() && GUI_GetWindowManager().Modals.empty();
    CTexturedSprite& picture = hovered ? Hover : Normal;
    picture.width = float(Width);
    picture.height = float(Height);
    picture.PlaceLocal(float(Rect.left + Rect.right) * 0.5f, float(Rect.top + Rect.bottom) * 0.5f);
    picture.Draw();
    GetTextEngine().AddQueueString(Caption, float(Rect.left), float(Rect.bottom - CAPTION_ABOVE_BOTTOM),
                                   GetGame().ColorBlack, float(Width), LibTextEngine::ALIGN_CENTER);
    GUI_ButtonBase::Draw();
}
