/*
 * Draws a translated label on a stretched button frame, coloured by the button's state. Draw picks
 * the colours first, then paints the frame, the label and last the base's tooltip. Text is what is
 * shown, while FullText keeps the label from construction so that cropping can be repeated at a
 * new width. Measuring and drawing share LABEL_FONT, and both leave it selected.
 */
#include "GUI_ButtonText.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GTranslation.h"
#include "GUI_TextureCache.h"
#include "LibTextEngine.h"

namespace
{
const LibColor TINT_HOVER(44, 158, 255, 255);
const LibColor TINT_SELECTED(149, 206, 255, 255);
const LibColor TINT_PLAIN(255, 255, 255, 255);
} // namespace

GUI_ButtonText::GUI_ButtonText(const std::string& key, void (*callback)(unsigned long),
                               unsigned long userData)
    : GUI_ButtonBase(callback, userData), LabelKey(key)
{
    FullText = Text = GTranslation::GetString(key);
    Background.SetTexture(GUI_TextureCache::TEXTURECACHE_BUTTON);
}

void GUI_ButtonText::SetText(const std::string& key)
{
    LabelKey = key;
    Text = GTranslation::GetString(key);
}

void GUI_ButtonText::CropTextToDots()
{
    GAssert(Width > 0, "GUI_ButtonTypes", 31, "%s", "Width > 0");
    // Measured as DrawText draws it, so a label that fits is never cut.
    GetGame().SetFont(LABEL_FONT);
    Text = GetTextEngine().GetCroppedToDots(LabelRoom(), FullText);
}

int GUI_ButtonText::WidthForLabel() const
{
    // Measures Text as it stands, so after a crop the answer is the width for the shortened label.
    // A text 100 pixels long needs 112.
    GetGame().SetFont(LABEL_FONT);
    return GetTextEngine().GetStringLength(Text) + 2 * LABEL_PADDING;
}

void GUI_ButtonText::UpdateColors()
{
    const uint32_t grey = GetGame().ColorDarkGrey;
    // The order sets the priority: disabled beats hover, and hover beats selected.
    if (!BEnabled)
    {
        Background.SetColor(TINT_PLAIN);
        TextColor = DISABLED_TEXT;
    }
    else if (State == 1)
    {
        Background.SetColor(TINT_HOVER);
        TextColor = HOVER_TEXT;
    }
    else if (BSelected)
    {
        Background.SetColor(TINT_SELECTED);
        TextColor = grey;
    }
    else
    {
        Background.SetColor(TINT_PLAIN);
        TextColor = grey;
    }
}

void GUI_ButtonText::DrawBG()
{
    // Placed again at every draw, so the frame follows Rect without SetPosition having to be
    // overridden.
    Background.SetPosition(Rect, FRAME_BORDER, true);
    Background.Draw();
}

void GUI_ButtonText::DrawText()
{
    GetGame().SetFont(LABEL_FONT);
    // A label wider than the button is drawn smaller rather than over its edges.
    GetTextEngine().AddQueueStringFitted(Text, float(Rect.left), float((Rect.top + Rect.bottom) / 2 - LABEL_RAISE),
                                         TextColor, float(Width), LibTextEngine::ALIGN_CENTER,
                                         float(LabelRoom()));
    GetTextEngine().ProcessTextQueue(-1);
}

void GUI_ButtonText::Draw()
{
    UpdateColors();
    DrawBG();
    DrawText();
    // The base may clear a stale hover here, after the colours were chosen, so the change shows at
    // the next draw.
    GUI_ButtonBase::Draw();
}

void GUI_ButtonText::Process()
{
    GUI_ButtonBase::Process();
}
