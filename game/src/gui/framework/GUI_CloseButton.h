#pragma once
// The dialogs' close button: a click deletes the window that owns it, running no action.

#include "GUI_IconButton.h"

class GUI_CloseButton : public GUI_IconButton
{
  public:
    GUI_CloseButton();

    // Deletes the owner at once; this button goes with it. Neither gated nor notified.
    void Click() override;

    // Where a panel's close button stands, whichever class the button is: SIZE square, INSET in
    // from the panel's top and right edges.
    static void PlaceAtCorner(GUI_BaseElement& button, const RECT& panel);

    // Its cells in the interface atlas (4 rows of 8).
    static constexpr int ATLAS_ROWS = 4, ATLAS_COLUMNS = 8, CELL = 27, HIGHLIGHT_CELL = 28;
    static constexpr int INSET = 10, SIZE = 64;
};
