#pragma once
// A saved game in the save dialog's list: its name and date with a Delete button. A click
// elsewhere on it does nothing (it does not copy the name into the name box).

#include "GUI_SaveStripBase.h"

class GUI_IconButton;

class GUI_SaveGameStrip : public GUI_SaveStripBase
{
  public:
    explicit GUI_SaveGameStrip(const std::string& path);

    void Resize() override;

    // The Delete button's action, with the strip as argument: the file removed at once, without
    // a question, then a fresh dialog (empty name box, list read again, at its top).
    static void Delete(unsigned long strip);

    GUI_IconButton* PDeleteButton = nullptr; // in the button list

    // From the strip's right edge.
    static constexpr int DELETE_LEFT = 70, DELETE_RIGHT = 10;
    static constexpr int TEXT_RESERVE = 100; // the width less the text room
};
