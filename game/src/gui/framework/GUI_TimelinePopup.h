#pragma once
// One change marker of a timeline: a round base with the changed object's icon on it and a
// tooltip naming the object.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

class GUI_Tooltip;
class SIM_ChangeEvent;

class GUI_TimelinePopup : public GUI_WindowBase
{
  public:
    static constexpr int TOOLTIP_DELAY = 20;
    static constexpr float BASE_GROWTH = 1.2f; // pixels beyond the marker's width
    static constexpr float ICON_SCALE = 0.75f;

    // An entry whose object no longer exists is reported and shown with the event icon and
    // the entry's own name, so that an old log never breaks a chart.
    explicit GUI_TimelinePopup(SIM_ChangeEvent* entry);
    ~GUI_TimelinePopup() override;

    void Draw() override;
    // Only pings the tooltip; the marker takes no clicks.
    void ProcessInput() override;

    GUI_Tooltip* PTooltip = nullptr; // owned; null without text
    CTexturedSprite BaseSprite;
    CTexturedSprite IconSprite;
};
