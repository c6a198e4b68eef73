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
    // The player's answer, as the dilemma window, the headless player and the tests give it: the
    // option is implemented and the choice logged. False, with nothing done, when its dilemma
    // has no notice waiting in the report (already answered, or never fired).
    bool Choose();

    std::string Description;
    std::string Name;
    std::string DilemmaName;
    std::string DilemmaGUIName;
    std::string OnImplement;        // script run when the option is chosen
    SIM_Dilemma* PParent = nullptr; // not owned
};
