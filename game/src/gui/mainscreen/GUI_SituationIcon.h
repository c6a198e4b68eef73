#pragma once
// The icon of a situation in force: a green disc for a good situation, a red one otherwise; a
// click opens the situation's details.

#include "GUI_IconBase.h"

class SIM_Situation;

class GUI_SituationIcon : public GUI_IconBase
{
  public:
    explicit GUI_SituationIcon(SIM_Situation* situation);

    // The button's click (gate and tutorial), the click sound, then the details.
    void Click() override;

    SIM_Situation* PSituation = nullptr; // not owned

    static constexpr const char* NAME = "SITICON";
};
