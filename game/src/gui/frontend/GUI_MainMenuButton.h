#pragma once
// A main menu button: a picture that changes under the pointer, with its caption beneath. The
// hover picture stays off while a modal window is open, since the window takes every click.

#include "CTexturedSprite.h"
#include "GUI_ButtonBase.h"

#include <string>

class GUI_MainMenuButton : public GUI_ButtonBase
{
  public:
    // The caption is translated once, here.
    GUI_MainMenuButton(const std::string& key, void (*callback)(unsigned long),
                       const std::string& normalTexture, const std::string& hoverTexture,
                       unsigned long userData);

    // The picture over the whole button, the caption queued over its lower edge (centred, within
    // CaptionRoom), then the tooltip queued; the button list flushes the text after the last
    // button.
    void Draw() override;

    static constexpr int CAPTION_ABOVE_BOTTOM = 20;
    // A caption wider than CaptionRoom is drawn smaller: the buttons overlap, and the caption
    // keeps CAPTION_MARGIN from the column's spacers on the menu.
    // 3 leaves "Compass", the widest, whole at the font's size in a ninth of the art.
    static constexpr int CAPTION_MARGIN = 3;
    static constexpr unsigned int DISABLED_PICTURE = 0x50FFFFFF; // white at under a third

    CTexturedSprite Normal;
    CTexturedSprite Hover;
    std::string Caption;
    float CaptionRoom = 0; // 0: the button's width
};
