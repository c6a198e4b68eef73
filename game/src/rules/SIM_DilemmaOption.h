#pragma once
// One answer to a dilemma, with the script its choice runs.

#include <string>

class SIM_Dilemma;

class SIM_DilemmaOption
{
  public:
    explicit SIM_DilemmaOption(SIM_Dilemma* parent);

    // The player chose this option: its script runs, the dilemma's notice leaves the report
    // and the budget is recalculated.
    void Implement();

    std::string Description;
    std::string Name;
    std::string DilemmaName;
    std::string DilemmaGUIName;
    std::string OnImplement;        // script run when the option is chosen
    SIM_Dilemma* PParent = nullptr; // not owned
};
