#pragma once
// A framed row of check boxes under a centred title that act as one choice: each box stands
// for an integer value (its argument), and a click on one makes its value the group's. The
// mission customisation picks the term length and the term limit with these.

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_CheckButton;

class GUI_CheckBoxGroup : public GUI_WindowBase
{
  public:
    // The title is shown as given (callers translate it).
    explicit GUI_CheckBoxGroup(std::string title);

    // Checks the option that took the click and only that one, even when it was checked
    // already, and plays the heavy click.
    bool CheckClick(float x, float y) override;
    void Draw() override;
    // Centres the row of options in the group, each as wide as its label needs.
    void Resize() override;

    // A box labelled with the value, or with "NOLIMIT"'s text for -1.
    void AddOption(int value);
    // Checks the options of that value, none when no option has it; CurrentValue keeps it.
    void SetValue(int value);

    GUI_WindowBackground Frame;
    int CurrentValue = 0;
    std::vector<GUI_CheckButton*> Options; // owned by the button list
    std::string Title;

    static constexpr int NO_LIMIT = -1;
    static constexpr const char* FRAME_TEXTURE = "window_background.dds";
    static constexpr float FRAME_BORDER = 20;
    // An option's slot is its label's length plus the square's room and a gap.
    static constexpr int SLOT_EXTRA = 64 + 20;
    static constexpr int OPTIONS_TOP = 40, TITLE_Y = 10;
};
