#pragma once
// Who the focus group's current voter is: name, opinion of the government, party, chance of
// voting, income and pressure groups, as label and value pairs in four columns.

#include "GUI_WindowBase.h"

#include <string>

class SIM_Voter;

class GUI_FocusGroupData : public GUI_WindowBase
{
  public:
    GUI_FocusGroupData();

    void Draw() override;
    // Crops the twelve texts to a quarter of the width.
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

    static constexpr const char* OPINION_SECTION = "opinion_of_government";
    static constexpr int LINE_HEIGHT = 25;
    static constexpr int CROP_MARGIN = 15; // a column's text keeps this far from the next column
    static constexpr uint32_t TEXT_COLOUR = 0xff3d3d3d;
};
