#pragma once
// The policy's popularity as a coloured bar and percentage: red below 0.4, green above 0.6,
// grey between. For a policy not in force it is the model's estimate, and says so.

#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>

class GUI_RoundedValueBar;
class SIM_Policy;

class GUI_PolicyPopularity : public GUI_WindowBase
{
  public:
    explicit GUI_PolicyPopularity(SIM_Policy* policy);

    // Places the bar and crops the label to the room beside the figure.
    void Resize() override;
    void Draw() override;

    SIM_Policy* PPolicy; // not owned
    std::string Label;
    std::string ShownLabel;
    std::string ValueText;
    float Popularity = 0;
    GUI_RoundedValueBar* PBar = nullptr; // a child
    LibColor TextColour;

    static constexpr float LOW = 0.4f, HIGH = 0.6f;
    // The bar starts below the label's descenders.
    static constexpr int BAR_TOP = 30, BAR_BOTTOM = 2, LABEL_GAP = 10;
    static inline const LibColor LOW_TOP{234, 39, 39, 255}, LOW_BOTTOM{157, 32, 32, 255},
        LOW_TEXT{170, 15, 15, 255};
    static inline const LibColor HIGH_TOP{39, 234, 39, 255}, HIGH_BOTTOM{32, 157, 32, 255},
        HIGH_TEXT{15, 170, 15, 255};
    static inline const LibColor MID_TOP{128, 128, 128, 255}, MID_BOTTOM{88, 88, 88, 255},
        MID_TEXT{70, 70, 70, 255};
};
