#pragma once
// The dialogs' close button: a click deletes the window that owns it, running no action.

#include "GUI_IconButton.h"

class GUI_CloseButton : public GUI_IconButton
{
  public:
    GUI_CloseButton();

    // Deletes the owner at once; this button goes with it. Neither gated nor notified.
    void Click() override;

    // Its cells in the interface atlas (4 rows of 8).
    static constexpr int ATLAS_ROWS = 4, ATLAS_COLUMNS = 8, CELL = 27, HIGHLIGHT_CELL = 28;
};
