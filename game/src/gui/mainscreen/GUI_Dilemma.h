#pragma once
// The dialog of a dilemma: its description and a panel for each option with a button that
// chooses it. Opened by the next-turn button while a dilemma waits and by the dilemma's card
// of the quarterly report; at most one is open. Closing it without a choice leaves the
// dilemma waiting.

#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

#include <vector>

class GUI_DilemmaOption;
class SIM_Dilemma;

class GUI_Dilemma : public GUI_Dialog, public GUI_SingleWindow<GUI_Dilemma>
{
  public:
    explicit GUI_Dilemma(SIM_Dilemma* dilemma);
    ~GUI_Dilemma() override;

    // Replaces an open dialog.
    static void Create(SIM_Dilemma* dilemma);

    void Draw() override;
    // Sizes the dialog to its texts and stacks the option panels.
    void Resize() override;

    SIM_Dilemma* PDilemma = nullptr;         // not owned
    std::vector<GUI_DilemmaOption*> Options; // children, in the dilemma's order

    // At least WIDTH; wider for a title that needs it, to the screen's width less SCREEN_MARGIN
    // on both sides.
    static constexpr int WIDTH = 750, SCREEN_MARGIN = 20;
    // Room below the description and above the first option, and the panels' own rows.
    static constexpr int DESCRIPTION_ROOM = 30, OPTIONS_TOP = 20, OPTION_ROOM = 60, OPTION_SIDES = 40;
    // The description stands TEXT_INSET inside the client area on the left and right, and as far
    // below its top unless the close button reaches lower.
    static constexpr int TEXT_INSET = 10;
};
