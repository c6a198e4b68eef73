#pragma once
// One campaign indicator of the count's sidebar: a label, a value text and a bar, with a
// tooltip that shows beside the pointer at once. The sidebar may write new values every frame;
// the text and the bar take them at most four times a second, so that they stay readable.

#include "GTimer.h"
#include "GUI_ValueBar.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>

class GUI_Tooltip;
class GUI_ValueBar;

class GUI_SidebarIndicator : public GUI_WindowBase
{
  public:
    GUI_SidebarIndicator();
    ~GUI_SidebarIndicator() override;

    void Initialise(std::string label, std::string tooltip, std::string valueText, float value);
    // A value of -1..1 drawn from the bar's middle, with no fill at 0.
    void SetPlusMinus();
    // Shows the value text and the value now.
    void UpdateValue();
    void Draw() override;
    void Resize() override;
    // Fades the tooltip in while the pointer is over the indicator.
    void ProcessInput() override;

    std::string ValueText;           // written by the sidebar
    float Value = 0;                 // written by the sidebar
    GUI_ValueBar* PBar = nullptr;    // owned child
    GUI_Tooltip* PTooltip = nullptr; // owned
    std::string Label;
    RECT Inner{0, 0, 0, 0};
    GTimer RefreshClock;
    std::string ShownText;
    bool BSigned = false;

    static constexpr double REFRESH_TIME = 250; // milliseconds between refreshes
    static constexpr int INSET = 2;
    static constexpr int BAR_SIDE = 10, BAR_TOP = 20, BAR_BOTTOM = 20;
    static constexpr int TEXT_LEFT = 10, LABEL_TOP = 1, VALUE_RAISE = 24;
    static constexpr unsigned FILL = 0x10000000;
    static constexpr unsigned TEXT_COLOUR = 0xFF000000;
    // The value bar's own colours, held by reference so that no start-up order decides them.
    static inline const LibColor& PLAIN_TOP = GUI_ValueBar::BLUE_TOP;
    static inline const LibColor& PLAIN_BOTTOM = GUI_ValueBar::BLUE_BOTTOM;
    static inline const LibColor& GAIN_TOP = GUI_ValueBar::GREEN_TOP;
    static inline const LibColor& GAIN_BOTTOM = GUI_ValueBar::GREEN_BOTTOM;
    static inline const LibColor& LOSS_TOP = GUI_ValueBar::RED_TOP;
    static inline const LibColor& LOSS_BOTTOM = GUI_ValueBar::RED_BOTTOM;
};
