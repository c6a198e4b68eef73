#pragma once
// A button of the control panel: a cell of the interface atlas, a light grey hover band (the
// next-turn button has none) and, above the tutorial's veil, an opaque backing so that a
// highlighted button stands out whole.

#include "GUI_IconButton.h"

#include <string>

class GUI_ControlPanelButton : public GUI_IconButton
{
  public:
    GUI_ControlPanelButton(const char* texture, void (*callback)(unsigned long), int userData);

    void Draw() override;
    // The atlas cells of the normal and the highlight picture.
    void SetCells(int normal, int highlight);
    // The tooltip of that translation key.
    void SetTooltipKey(const char* key, int delay);

    int NormalCell = -1, HighlightCell = -1;
    std::string TooltipKey;

    static constexpr int ATLAS_ROWS = 4, ATLAS_COLUMNS = 8;
    static constexpr unsigned HOVER_FILL = 0xFFD2D2D2, VEIL_BACKING = 0xFFFFFFFF;
    static constexpr int HOVER_INSET = 2;
};
