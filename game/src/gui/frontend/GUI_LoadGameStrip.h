#pragma once
// A saved game on the load screen: its name and date with a Load and a Delete button.

#include "GUI_SaveStripBase.h"

class GUI_IconButton;

class GUI_LoadGameStrip : public GUI_SaveStripBase
{
  public:
    explicit GUI_LoadGameStrip(const std::string& path);

    void Resize() override;

    // The buttons' actions, with the strip as argument. Load hands the full save name to the
    // reader, whatever part of it is shown; Delete removes the file at once, without a question,
    // and rebuilds the list (this strip with it).
    static void Load(unsigned long strip);
    static void Delete(unsigned long strip);

    GUI_IconButton* PLoadButton = nullptr;   // in the button list
    GUI_IconButton* PDeleteButton = nullptr; // in the button list

    static constexpr int LOAD_CELL = 36, LOAD_HIGHLIGHT_CELL = 37;
    // From the strip's right edge.
    static constexpr int LOAD_LEFT = 140, DELETE_LEFT = 80, DELETE_RIGHT = 20;
    static constexpr int TEXT_RESERVE = 160; // the width less the text room
};
