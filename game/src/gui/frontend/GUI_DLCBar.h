#pragma once
// The main menu's bar of content packs. Its own content comes later; until then the menu
// makes and deletes one that shows nothing.

class GUI_DLCBar
{
  public:
    GUI_DLCBar() = default;
    virtual ~GUI_DLCBar() = default;
    GUI_DLCBar(const GUI_DLCBar&) = delete;
    GUI_DLCBar& operator=(const GUI_DLCBar&) = delete;
};
