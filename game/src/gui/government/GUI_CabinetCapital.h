#pragma once
// The cabinet window's panel on political capital (shown only while capital counts): what it
// is for, what the cabinet earns each quarter, what the player holds and the most that can be
// held.

#include "GUI_WindowBase.h"

#include <string>

class GUI_CabinetCapital : public GUI_WindowBase
{
  public:
    GUI_CabinetCapital();

    // The three figures from the model.
    void Initialise();
    void Refresh() { Initialise(); }
    void Draw() override;

    std::string Title, Description, PerTurnLabel, CurrentLabel;
    std::string PerTurnValue, CurrentValue;
    std::string MaximumLabel, MaximumValue;

    // The description starts below the large title's ink; the figures' rows are a little more
    // than the semibold font's 24-pixel line apart.
    static constexpr int TEXT_LEFT = 20, TITLE_TOP = 10, DESCRIPTION_TOP = 52, DESCRIPTION_GAP = 15, ROW = 26;
    // The columns of the figures, from the panel's left edge.
    static constexpr int LABEL_X = 50, VALUE_X = 350, MAXIMUM_LABEL_X = 500, MAXIMUM_VALUE_X = 800;
};
