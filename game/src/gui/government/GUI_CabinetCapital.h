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
    // The height a panel of that width needs with its description beside the title and figures.
    int HeightBeside(int width) const;

    std::string Title, Description, PerTurnLabel, CurrentLabel;
    std::string PerTurnValue, CurrentValue;
    std::string MaximumLabel, MaximumValue;
    // The description stands in a column right of the title and the figures, which then stand
    // one under the other: the panel is shorter, for the cabinet above a tutorial page's band.
    bool BBeside = false;

    // The description starts below the large title's ink; the figures' rows are a little more
    // than the semibold font's 24-pixel line apart.
    static constexpr int TEXT_LEFT = 20, TITLE_TOP = 10, DESCRIPTION_TOP = 52, DESCRIPTION_GAP = 15, ROW = 26;
    // The columns of the figures, from the panel's left edge.
    static constexpr int LABEL_X = 50, VALUE_X = 350, MAXIMUM_LABEL_X = 500, MAXIMUM_VALUE_X = 800;
    // Beside: the figures' values from the panel's left, the description's column, and the
    // room kept under the lower of the two columns.
    static constexpr int BESIDE_VALUE_X = 260, BESIDE_TEXT_X = 340, BESIDE_BELOW = 10;
};
