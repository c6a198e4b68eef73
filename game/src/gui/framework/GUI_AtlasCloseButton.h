#pragma once
// A window's close cross from the interface atlas that runs the window's own close action (so
// the window can refuse, or close its way), under a name the tutorial and the tests find (none
// when null). GUI_CloseIcon::Add makes one and adds it to its window.
// GUI_CloseButton, by contrast, deletes its owner outright.

#include "GUI_IconButton.h"

class GUI_AtlasCloseButton : public GUI_IconButton
{
  public:
    GUI_AtlasCloseButton(void (*close)(unsigned long), const char* name);

    static constexpr const char* ATLAS = "ui_atlas1.dds";
};
