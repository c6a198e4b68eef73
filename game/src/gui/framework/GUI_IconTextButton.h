#pragma once
// A text button with a 40 x 40 icon at its left, swapped for a second icon while hovered.

#include "CTexturedSprite.h"
#include "GUI_ButtonText.h"

class GUI_IconTextButton : public GUI_ButtonText
{
  public:
    GUI_IconTextButton(const char* key, const char* icon, const char* hoverIcon,
                       void (*callback)(unsigned long), int userData);

    void Draw() override;
    // Crops the label to the room beside the icon.
    void Resize() override;

    CTexturedSprite Icon;
    CTexturedSprite HoverIcon;

    static constexpr float ICON_SIZE = 40.0f;
    static constexpr float ICON_UV = 5.0f / 8.0f; // the icon fills the top-left five eighths
    static constexpr int ICON_LEFT = 6, LABEL_LEFT = 12 + 40, LABEL_ROOM = 58, CROP_ROOM = 57;
};
