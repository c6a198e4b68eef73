#pragma once
// The icon of a simulated value: a blue disc; a click opens the value's details.

#include "GUI_IconBase.h"

class SIM_SimValue;

class GUI_SimValueIcon : public GUI_IconBase
{
  public:
    explicit GUI_SimValueIcon(SIM_SimValue* value);

    // The button's click (gate and tutorial), the click sound, then the details.
    void Click() override;

    SIM_SimValue* PSimValue = nullptr; // not owned

    static constexpr const char* NAME = "SIMICON";
    // The disc, top to bottom; every screen that shows a value's disc or badge takes it.
    static inline const LibColor DISC_TOP{94, 193, 255, 255}, DISC_BOTTOM{30, 142, 223, 255};
};
