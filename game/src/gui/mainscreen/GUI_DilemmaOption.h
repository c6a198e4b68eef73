#pragma once
// One option's panel in the dilemma dialog: its name, its description and the button that
// chooses it.

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

class GUI_ButtonText;
class SIM_DilemmaOption;

class GUI_DilemmaOption : public GUI_WindowBase
{
  public:
    explicit GUI_DilemmaOption(SIM_DilemmaOption* option);

    void Draw() override;
    void Resize() override;

    // The select button's action: carries the option out, records it, closes the dialog and
    // refreshes the report and the top strip. The dialog, this panel and the button are gone
    // when it returns.
    static void Select(unsigned long optionWindow);

    SIM_DilemmaOption* POption = nullptr; // not owned
    GUI_ButtonText* PSelect = nullptr;    // the only own button
    RECT Frame{0, 0, 0, 0};
    GUI_WindowBackground Background;

    static constexpr float BORDER = 32;
    static constexpr int FRAME_LEFT = 5, FRAME_RIGHT = 1, FRAME_BOTTOM = 5;
    static constexpr int BUTTON_LEFT = 150, BUTTON_RIGHT = 20, BUTTON_TOP = 10, BUTTON_BOTTOM = 40;
    static constexpr int TEXT_LEFT = 20, NAME_TOP = 16, DESCRIPTION_TOP = 40, TEXT_SIDES = 40;
    static constexpr int TOOLTIP_DELAY = 60;
};
