#include "GUI_IconButton.h"

#include <cstring>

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
    for (CTexturedSprite* sprite : {&Sprite, &HighlightSprite})
    {
        sprite->width = float(Width);
        sprite->height = float(Height);
        sprite->PlaceLocal(cx, cy);
    }
    if (!BEnabled)
    {
        Sprite.SetVertexColor(128, 128, 128, 128);
        Sprite.Draw();
    }
    else if (MouseInside())
    {
        HighlightSprite.SetVertexColor(255, 255, 255, 255);
        HighlightSprite.Draw();
    }
    else
    {
        Sprite.SetVertexColor(255, 255, 255, 255);
        Sprite.Draw();
    }
    GUI_ButtonBase::Draw();
}
