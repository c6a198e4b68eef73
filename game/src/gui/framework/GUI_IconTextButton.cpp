/*
 * Draws a button with an icon at its left and a centred label. Resize crops FullText into Text,
 * and Draw shows that cropped text, so a change of width or wording needs another Resize.
 */
#include "GUI_IconTextButton.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "LibTextEngine.h"

namespace
{
// The icon as drawn, and faded on a disabled button.
constexpr uint32_t ENABLED_TINT = 0xFFFFFFFFu;
const LibColor DISABLED_TINT(255, 255, 255, 64);
} // namespace

GUI_IconTextButton::GUI_IconTextButton(const char* key, const char* icon, const char* hoverIcon,
                                       void (*callback)(unsigned long), int userData)
    : GUI_ButtonText(key, callback, static_cast<unsigned long>(userData))
{
    Icon.SetTexture(icon);
    HoverIcon.SetTexture(hoverIcon);
    for (CTexturedSprite* sprite : {&Icon, &HoverIcon})
    {
        sprite->SetUV(0.0f, 0.0f, ICON_UV, ICON_UV);
        sprite->width = sprite->height = ICON_SIZE;
    }
}

void GUI_IconTextButton::Resize()
{
    // The label is measured in the font that Draw uses; another font would crop it at the wrong
    // place.
    GetGame().SetFont(APP_Game::FONT_BOLD);
    Text = GetTextEngine().GetCroppedToDots(Width - CROP_ROOM, FullText);
}

void GUI_IconTextButton::Draw()
{
    UpdateColors();
    DrawBG();
    GEngine* engine = GEngine::GetEngine();
    // Point filtering is for the icon alone; linear is set again before the label.
    engine->SetPointFilter();
    CTexturedSprite& icon = State == 1 ? HoverIcon : Icon;
    // Only the normal icon is tinted, afresh each time, so the fading goes once the button is
    // enabled.
    if (State != 1)
        icon.SetVertexColor(BEnabled ? ENABLED_TINT : DISABLED_TINT.Packed());
    // Half the icon's size turns its left edge into the centre that PlaceLocal takes.
    icon.PlaceLocal(float(Rect.left + ICON_LEFT) + ICON_SIZE / 2, float(Rect.top + Rect.bottom) / 2);
    icon.ClampTexelsToPixels();
    icon.Draw();
    engine->SetLinearFilter();
    GetGame().SetFont(APP_Game::FONT_BOLD);
    GetTextEngine().AddQueueString(Text, float(Rect.left + LABEL_LEFT),
                                   float((Rect.top + Rect.bottom) / 2 - LABEL_RAISE), TextColor,
                                   float(Width - LABEL_ROOM), LibTextEngine::ALIGN_CENTER);
    GetTextEngine().ProcessTextQueue(-1);
    GUI_ButtonBase::Draw();
}
