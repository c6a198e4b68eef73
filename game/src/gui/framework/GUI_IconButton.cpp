/*
 * Draws a button from one of two sprites, chosen anew in each Draw by whether it is enabled and
 * under the pointer, then lets the base class draw.
 */
#include "GUI_IconButton.h"

#include "LibColor.h"

#include <cstring>

namespace
{
// A disabled icon half grey and half transparent; an enabled one as its picture is.
const LibColor DISABLED_ICON(128, 128, 128, 128);
const LibColor PLAIN_ICON(255, 255, 255, 255);
} // namespace

GUI_IconButton::GUI_IconButton(const char* texture, void (*callback)(unsigned long), unsigned long userData)
    : GUI_ButtonBase(callback, userData)
{
    if (texture && std::strlen(texture) >= 2)
    {
        Sprite.SetTexture(texture);
        HighlightSprite.SetTexture(texture);
    }
}

void GUI_IconButton::Draw()
{
    const float cx = float(Rect.left + Rect.right) / 2, cy = float(Rect.top + Rect.bottom) / 2;
    // Both are placed in every frame, so either can be shown at once after a move or resize.
    for (CTexturedSprite* sprite : {&Sprite, &HighlightSprite})
    {
        sprite->width = float(Width);
        sprite->height = float(Height);
        sprite->PlaceLocal(cx, cy);
    }
    // Tested before the pointer, so a disabled button never lights up.
    if (!BEnabled)
    {
        Sprite.SetVertexColor(DISABLED_ICON);
        Sprite.Draw();
    }
    else if (MouseInside())
    {
        HighlightSprite.SetVertexColor(PLAIN_ICON);
        HighlightSprite.Draw();
    }
    else
    {
        // Replaces the grey left on this sprite while the button was disabled.
        Sprite.SetVertexColor(PLAIN_ICON);
        Sprite.Draw();
    }
    GUI_ButtonBase::Draw();
}
