#pragma once
// What the budget and cabinet windows share: the close button of a full-screen panel (a
// picture of the interface atlas in its top-right corner), the atlas cell of the capital
// icon, and the panel's frame.

#include "GUI_AtlasCloseButton.h"
#include "GUI_CloseButton.h"
#include "GUI_IconButton.h"
#include "GUI_WindowBackground.h"
#include "Utilities.h"

namespace GUI_GovernmentStyle
{
constexpr const char* ATLAS = "ui_atlas1.dds";
constexpr int ATLAS_ROWS = 4, ATLAS_COLUMNS = 8;
constexpr int CAPITAL_CELL = 22;
constexpr const char* BACKGROUND = GUI_WindowBackground::PANEL;
constexpr float BORDER = GUI_WindowBackground::PANEL_BORDER;

inline GUI_IconButton* MakeCloseButton(void (*action)(unsigned long))
{
    return new GUI_AtlasCloseButton(action, nullptr);
}

inline void PlaceCloseButton(GUI_IconButton* button, const RECT& panel)
{
    GUI_CloseButton::PlaceAtCorner(*button, panel);
}

// A panel of that size centred on a screen of W x H: (W/2 - w/2, H/2 - h/2) to (W/2 + w/2, H/2 + h/2).
inline RECT CentredPanel(int screenWidth, int screenHeight, int width, int height)
{
    return RECT{screenWidth / 2 - width / 2, screenHeight / 2 - height / 2, screenWidth / 2 + width / 2,
                screenHeight / 2 + height / 2};
}
} // namespace GUI_GovernmentStyle
