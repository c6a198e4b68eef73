#pragma once
// The bar of one perception, centred on the neutral 0.5: green to the right of the centre mark
// when the public sees the government well, red to the left when badly, with the offset as a
// percentage beside it. It can glide from one value to another over two seconds (the spin
// results), and a click on it opens the window of what shapes the perception.

#include "GTimer.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <cstdint>
#include <string>

class SIM_Perception;

class GUI_PerceptionValue : public GUI_WindowBase
{
  public:
    explicit GUI_PerceptionValue(SIM_Perception* perception);

    bool CheckClick(float x, float y) override;
    void Draw() override;
    void Resize() override;
    void ProcessInput() override;

    // Shows a value at once.
    void Initialise(float value);
    // Shows the perception's current value at once.
    void Refresh();
    // Glides from one value to the other, starting now.
    void ShowChange(float from, float to);
    // Advances the glide; Draw calls it.
    void UpdateChange();

    GUI_WindowBackground Background;
    SIM_Perception* PPerception = nullptr; // not owned
    std::string Text;
    RECT Area{0, 0, 0, 0}, Bar{0, 0, 0, 0}, Centre{0, 0, 0, 0};
    uint32_t BarColour = GREEN;
    float Offset = 0; // the value shown less 0.5
    bool BAnimating = false;
    GTimer ChangeTimer;
    float From = 0, To = 0;

    static constexpr uint32_t RED = 0xff0322c5, GREEN = 0xff06b54e;
    static constexpr uint32_t AREA_COLOUR = 0x20000000, CENTRE_COLOUR = 0xff080808;
    static constexpr float BORDER = 11;
    static constexpr int AREA_SIDE = 90, AREA_TOP = 12, AREA_BOTTOM = 8, CENTRE_RISE = 4, TEXT_MARGIN = 10;
    static constexpr float TEXT_RISE = 18;
    static constexpr double CHANGE_MS = 2000.0;
};
