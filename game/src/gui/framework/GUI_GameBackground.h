#pragma once
// The plain backdrop picture behind the front-end screens and the full-screen windows.

#include "CTexturedSprite.h"

class GUI_GameBackground
{
  public:
    GUI_GameBackground();
    virtual ~GUI_GameBackground() = default;

    // 2048 pixels square, or as wide as a wider screen; centred, overflowing the screen.
    void Resize();
    // Clears to white, then draws the picture.
    void Draw();

    static constexpr int MIN_SIDE = 2048;

    CTexturedSprite Sprite;
};

GUI_GameBackground& GUI_GetGameBackground();
