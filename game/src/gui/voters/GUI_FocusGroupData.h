#pragma once
// Who the focus group's current voter is: name, opinion of the government, party, chance of
// voting, income and pressure groups, as label and value pairs in four columns, each as wide
// as its texts need where the panel has the room.

#include "GUI_WindowBase.h"

#include <string>

class SIM_Voter;

class GUI_FocusGroupData : public GUI_WindowBase
{
  public:
    GUI_FocusGroupData();

    void Draw() override;
    // Sizes the label columns to their labels and crops each text to its column.
    void Resize() override;

    // The facts of the voter (none for null), then Resize.
    void SetVoter(SIM_Voter* voter);

    enum FACT
    {
        FACT_NAME,
        FACT_OPINION,
        FACT_PARTY,
        FACT_VOTECHANCE,
        FACT_INCOME,
        FACT_PRESSUREGROUP,
        FACT_COUNT
    };

    SIM_Voter* PVoter = nullptr; // not owned
    std::string Labels[FACT_COUNT];
    std::string Values[FACT_COUNT];
    std::string CroppedLabels[FACT_COUNT];
    std::string CroppedValues[FACT_COUNT];
    int ColumnLeft[4] = {0, 0, 0, 0}; // where each column starts, from the panel's left edge

    static constexpr const char* OPINION_SECTION = "opinion_of_government";
    static constexpr int LINE_HEIGHT = 25;
    static constexpr int CROP_MARGIN = 15; // a column's text keeps this far from the next column
    static constexpr int HALVES = 2;       // two pairs of columns, label and value
    // The labels are set smaller than the facts, on the same line, so that a voter's long name
    // keeps whole on the smallest screen.
    static constexpr float LABEL_SCALE = 0.75f;
    static constexpr int LABEL_SHARE = 4; // a label column takes a quarter of the width at most
    static constexpr int LABEL_DROP = 4;
    static constexpr uint32_t TEXT_COLOUR = 0xff3d3d3d;
};
