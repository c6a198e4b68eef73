#pragma once
// The small "(n)" at the right end of a cause-and-effect strip: over how many turns the link
// averages its effect. Hovering it explains the number.

#include "GUI_WindowBase.h"

#include <string>

class GUI_Tooltip;

class GUI_Inertia : public GUI_WindowBase
{
  public:
    explicit GUI_Inertia(int turns);
    ~GUI_Inertia() override;

    void Draw() override;

    std::string Text;
    GUI_Tooltip* PTooltip; // owned

    static constexpr int TOOLTIP_DELAY = 20;
    // The text's drop from the top, that of the strip's own label.
    static constexpr int TEXT_TOP = 3;
    static constexpr const char* TOOLTIP_KEY = "GUI_INERTIA_TOOLTIP";
};
