#pragma once
// A picture button: a normal sprite and a highlight sprite shown while the pointer is over it.

#include "CTexturedSprite.h"
#include "GUI_ButtonBase.h"

class GUI_IconButton : public GUI_ButtonBase
{
  public:
    // A texture name shorter than two characters leaves both sprites untextured.
    GUI_IconButton(const char* texture, void (*callback)(unsigned long), unsigned long userData);

    void Draw() override;
    void SetHighlightTexture(const char* texture) { HighlightSprite.SetTexture(texture); }

    CTexturedSprite Sprite;
    CTexturedSprite HighlightSprite;
};
