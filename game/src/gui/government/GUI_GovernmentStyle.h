#pragma once
// What the budget and cabinet windows share: the close button of a full-screen panel (a
// picture of the interface atlas in its top-right corner), the atlas cell of the capital
// icon, and the panel's frame.

#include "GUI_IconButton.h"
#include "Utilities.h"

namespace GUI_GovernmentStyle
{
constexpr const char* ATLAS = "ui_atlas1.dds";
constexpr int ATLAS_ROWS = 4, ATLAS_COLUMNS = 8;
constexpr int CLOSE_CELL = 27, CLOSE_HIGHLIGHT_CELL = 28, CAPITAL_CELL = 22;
// The close button: CLOSE_SIZE square, CLOSE_RIGHT from the panel's right edge, CLOSE_TOP down.
constexpr int CLOSE_SIZE = 64, CLOSE_RIGHT = 74, CLOSE_TOP = 10;
constexpr const char* BACKGROUND = "window_background.dds";
constexpr float BORDER = 32;

inline GUI_IconButton* MakeCloseButton(void (*action)(unsigned long))
{
    auto* button = new GUI_IconButton(ATLAS, action, 0);
    button->Sprite.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, CLOSE_CELL);
    button->HighlightSprite.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, CLOSE_HIGHLIGHT_CELL);
    button->BClosesWindow = true;
    return button;
}

inline void PlaceCloseButton(GUI_IconButton* button, const RECT& panel)
{
    button->SetPosition(float(panel.right - CLOSE_RIGHT), float(panel.top + CLOSE_TOP),
                        float(panel.right - CLOSE_RIGHT + CLOSE_SIZE), float(panel.top + CLOSE_TOP + CLOSE_SIZE));
}

// A panel of that size centred on a screen of W x H: (W/2 - w/2, H/2 - h/2) to (W/2 + w/2, H/2 + h/2).
inline RECT CentredPanel(int screenWidth, int screenHeight, int width, int height)
{
    return RECT{screenWidth / 2 - width / 2, screenHeight / 2 - height / 2, screenWidth / 2 + width / 2,
                screenHeight / 2 + height / 2};
}
} // namespace GUI_GovernmentStyle
