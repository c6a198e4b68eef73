#pragma once
// One bar of the pledge confirmation: a voter group's name and the predicted change of its
// feeling, growing from the centre mark to the right in green (a gain) or to the left in red
// (a loss) over two seconds, with the change in percent beside it. A change of 1.0 fills one
// half of the bar.

#include "GTimer.h"
#include "GUI_WindowBase.h"

#include <cstdint>
#include <string>

class GUI_PledgeEffect : public GUI_WindowBase
{
  public:
    GUI_PledgeEffect(std::string name, float start, float end);
    ~GUI_PledgeEffect() override;

    void Draw() override;
    void Resize() override;

    // Colour and text for a value.
    void SetLook(float value);

    bool BAnimating = true;
    GTimer Timer;
    float StartValue = 0, EndValue = 0, CurrentValue = 0;
    std::string Name;
    uint32_t Colour = GAIN;
    RECT BarArea{0, 0, 0, 0};
    RECT Fill{0, 0, 0, 0};
    RECT CentreMark{0, 0, 0, 0};
    std::string ValueText;

    static constexpr float ANIMATION_MS = 2000.0f;
    static constexpr uint32_t GAIN = 0xff06b54e, LOSS = 0xff0322c5;
    static constexpr uint32_t TRACK = 0x20000000, MARK = 0xff080808;
    static constexpr int BAR_LEFT = 170, BAR_TOP = 12, BAR_RIGHT = 90, BAR_BOTTOM = 8, MARK_OVERHANG = 4;
    static constexpr int VALUE_RIGHT = 10, VALUE_RAISE = 18, NAME_WIDTH = 160, NAME_RAISE = 12;
};
