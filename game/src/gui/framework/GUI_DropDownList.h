#pragma once
// An editable drop-down list: a one-line text box whose value is the widget's value, and a list
// of choices that unfolds below it as a modal window of its own when the field is clicked.
// Choosing a row copies its text into the box; the player may also type into the box.

#include "GUI_WindowBase.h"
#include "TextHelpers.h"

#include <string>

class GUI_DropDownListContainer;
class GUI_TextEditWindow;

class GUI_DropDownList : public GUI_WindowBase
{
  public:
    GUI_DropDownList();
    // Deletes the container (and its rows); the text box goes with the children.
    ~GUI_DropDownList() override;

    // The box gets the click (and the keyboard); a click inside the list also folds or unfolds
    // the choices.
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void ProcessInput() override;

    // A new row; the box shows its text too, so that after several the box shows the last.
    void AddEntry(const std::string& text);
    void SetText(const std::string& text);
    // Whatever the box holds, chosen or typed.
    std::string GetText() const;

    GUI_TextEditWindow* PTextField = nullptr;            // a child
    GUI_DropDownListContainer* PContainer = nullptr;     // owned
    void (*PSelectionCallback)(unsigned long) = nullptr; // called with 0 after a row is chosen

    // A party's name is typed here: the save's reader takes names no longer than this.
    static constexpr int MAX_LENGTH = static_cast<int>(TYPED_NAME_MAX_LENGTH);
    static constexpr unsigned FIELD_COLOUR = 0xFFC8C8C8; // also a row under the pointer
    static constexpr unsigned ROW_COLOUR = 0xFFFFFFFF;
    static constexpr unsigned FRAME_COLOUR = 0xFF808080;
    static constexpr int ROW_HEIGHT = 20;
    static constexpr int ROW_INDENT = 10; // rows start this far right of the field
};
