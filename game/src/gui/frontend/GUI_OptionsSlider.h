#pragma once
// A labelled horizontal slider: a knob on a thin track, dragged with the mouse or moved by the
// wheel, whose value runs from MinValue to MaxValue (0 to 1 unless set). The options screens
// and the mission customisation use it. The owner may rewrite the label at any time; an empty
// label draws neither text nor panel.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_Tooltip;

class GUI_OptionsSlider : public GUI_WindowBase
{
  public:
    // The label is the name's translation and the tooltip that of the name with "_TT"; an
    // empty name gives neither. The callback may be null.
    GUI_OptionsSlider(float value, const std::string& name, void (*callback)(unsigned long));
    ~GUI_OptionsSlider() override;

    // A press on the knob starts a drag; nothing else takes the click.
    bool CheckClick(float x, float y) override;
    // Follows the drag (ending it once the button is up, after this last update), then draws.
    void Draw() override;
    void ProcessInput() override;
    // Only while the pointer is over the slider: down by one step, or up.
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    // Neither clamped nor reported to the callback.
    void SetValue(float value) { Value = value; }
    float GetValue() const { return Value; }
    // Refused, with a report, when max is below min.
    void SetMinMax(float min, float max);
    // The wheel's step at the current value: the larger of a 2000th of the range and 5% of
    // the value.
    float WheelStep() const;

    float Value = 0;
    float MinValue = 0;
    float MaxValue = 1.0f;
    std::string Label;
    CTexturedSprite Knob;
    RECT Track{0, 0, 0, 0}; // recomputed at every draw
    bool BDragging = false;
    float GrabOffsetX = 0, GrabOffsetY = 0; // knob centre less the pointer at the grab
    GUI_WindowBackground LabelPanel;
    void (*PCallback)(unsigned long) = nullptr;
    GUI_Tooltip* PTooltip = nullptr; // owned; null for an unnamed slider

    static constexpr const char* KNOB_TEXTURE = "ui_policy_slider.dds";
    static constexpr float KNOB_U1 = 0.734375f, KNOB_V1 = 0.96875f;
    // Small enough to sit under the label in a slider 60 pixels high: the track lies 17 pixels
    // above the bottom and the knob reaches 15 above it, below the label's line.
    static constexpr float KNOB_WIDTH = 42, KNOB_HEIGHT = 30;
    static constexpr float HALF_KNOB = KNOB_WIDTH / 2;
    // The track, from the slider's rectangle: inset at the sides, 4 high near the bottom.
    static constexpr int TRACK_INSET = 10, TRACK_TOP_ABOVE_BOTTOM = 19, TRACK_BOTTOM_ABOVE_BOTTOM = 15;
    // The label's line: the knob keeps below it.
    static constexpr int LABEL_LINE = 28;
    static constexpr unsigned TRACK_COLOUR = 0xFF202020;
    static constexpr float PANEL_BORDER = 8;
    static constexpr int TOOLTIP_DELAY = 30; // frames
    static constexpr float WHEEL_RANGE_SHARE = 1.0f / 2000.0f, WHEEL_VALUE_SHARE = 0.05f;

  private:
    // Moves the value by the step, clamped to the range, telling the callback of a change.
    void Nudge(float step);
    void Changed(float before);
};
