#pragma once
// The election's result broken down by voter group: one box per group of the voter manager, in
// its order, in rows of three. Seven rows fit the panel; further boxes fall below it.

#include "GUI_WindowBase.h"

#include <vector>

class GUI_VoterTypeResults;

class GUI_ResultsByType : public GUI_WindowBase
{
  public:
    // A box for each voter group, then Resize.
    void Initialise();

    void Draw() override;
    void Resize() override;

    std::vector<GUI_VoterTypeResults*> Boxes; // children, owned through the child list

    static constexpr int COLUMNS = 3, ROWS = 7, SIDE = 20, GAP = 5;
};
