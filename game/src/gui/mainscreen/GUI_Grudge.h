#pragma once
// One row of the grudge list: a grudge's name and target, and its value and decay as they were
// when the list was opened. Fixed English texts: the list is a developer's tool.

#include "GUI_WindowBase.h"

#include <string>

class SIM_Grudge;

class GUI_Grudge : public GUI_WindowBase
{
  public:
    explicit GUI_Grudge(SIM_Grudge* grudge);

    // Queues its texts in the font the list set; the list draws them.
    void Draw() override;

    SIM_Grudge* PGrudge; // not owned
    std::string NameLabel = "Name:";
    std::string TargetLabel = "Target:";
    std::string DecayLabel = "Decay:";
    std::string ValueLabel = "Value:";
    std::string DecayText;
    std::string ValueText;

    static constexpr unsigned FILL = 0x40000000;
    // Two lines of the 24-pixel font, each one's letters clear of the other's and of the row's
    // edges: the first starts a pixel above the row, where its ink begins. A text too long for
    // its column ends in dots COLUMN_GAP before the next.
    static constexpr int INSET = 2, LABEL_X = 10, TEXT_X = 150, RIGHT_LABEL_X = 550, RIGHT_TEXT_X = 700,
                         TOP = -1, LINE = 25, COLUMN_GAP = 10;
};
