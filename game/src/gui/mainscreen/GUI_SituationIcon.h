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
    // A good situation's disc, top to bottom, and a bad one's; every screen that shows a
    // situation's disc or badge takes these.
    static inline const LibColor GOOD_TOP{18, 218, 63, 255}, GOOD_BOTTOM{82, 157, 32, 255};
    static inline const LibColor BAD_TOP{234, 39, 39, 255}, BAD_BOTTOM{157, 32, 32, 255};
};
