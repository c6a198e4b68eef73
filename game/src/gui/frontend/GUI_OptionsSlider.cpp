/*
 * Turns drags and wheel turns into a value and reports each change through a callback. CheckClick
 * only begins a drag; Draw follows it, working out the value from the pointer each frame until the
 * button is up. With no drag, Draw goes the other way and places the knob from the value. Drags
 * and wheel turns both end in Changed.
 */
#include "GUI_OptionsSlider.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_InputManager.h"
#include "GUI_Tooltip.h"
#include "LibTextEngine.h"

#include <algorithm>

namespace
{
// The knob's blue gradient.
const LibColor KNOB_TOP(44, 158, 255, 255), KNOB_BOTTOM(4, 110, 160, 255);
} // namespace

// The starting value is taken as it is, without a callback. An empty name means no label, panel or
// tooltip.
GUI_OptionsSlider::GUI_OptionsSlider(float value, const std::string& name, void (*callback)(unsigned long))
    : Value(value), PCallback(callback)
{
    if (!name.empty())
    {
        Label = GTranslation::GetString(name);
        PTooltip = new GUI_Tooltip(GTranslation::GetString(name + "_TT").c_str(), TOOLTIP_DELAY);
        PTooltip->BAutoPosition = 1;
    }
    Knob.SetTexture(KNOB_TEXTURE);
    Knob.SetUV(0.0f, 0.0f, KNOB_U1, KNOB_V1);
    Knob.width = KNOB_WIDTH;
    Knob.height = KNOB_HEIGHT;
    Knob.SetColorGradient(KNOB_TOP, KNOB_BOTTOM);
    LabelPanel.SetTexture(GUI_TextureCache::TEXTURECACHE_HIGHLIGHT);
}

GUI_OptionsSlider::~GUI_OptionsSlider()
{
    delete PTooltip;
}

void GUI_OptionsSlider::SetMinMax(float min, float max)
{
    // A reversed range is reported and the old one kept. A valid one does not touch Value, even if
    // it now lies outside.
    if (max < min)
    {
        GAssert(false, "game/src/GUI_OptionsSlider", __LINE__, "%s", "MaxValue >= MinValue");
        return;
    }
    MinValue = min;
    MaxValue = max;
}

bool GUI_OptionsSlider::CheckClick(float x, float y)
{
    if (BDragging || !Knob.IsPointInside(x, y))
        return false;
    BDragging = true;
    // Keeps the knob from jumping to the pointer: grabbed 5 pixels right of its centre, the offset
    // is -5 and the centre stays 5 left of the pointer.
    GrabOffsetX = Knob.GetCenterX() - x;
    GrabOffsetY = Knob.GetCenterY() - y;
    return true;
}

void GUI_OptionsSlider::Draw()
{
    Track = RECT{Rect.left + TRACK_INSET, Rect.bottom - TRACK_TOP_ABOVE_BOTTOM, Rect.right - TRACK_INSET,
                 Rect.bottom - TRACK_BOTTOM_ABOVE_BOTTOM};
    // The knob's centre stops half a knob short of each end, so the knob never hangs over the
    // track.
    const float first = float(Track.left) + HALF_KNOB, last = float(Track.right) - HALF_KNOB;
    const float length = last - first;
    const float range = MaxValue - MinValue;
    // Also the place for an empty range, which could not be divided by below.
    float x = first;
    if (BDragging)
    {
        GUI_InputManager& input = GUI_GetInput();
        // Released: this frame's position still counts, then the drag is over.
        if (!input.BLeftDown)
            BDragging = false;
        // The max keeps the upper bound from falling below the lower one on a track shorter than
        // the knob, which std::clamp does not allow.
        x = std::clamp(input.MouseX + GrabOffsetX, first, std::max(first, last));
        const float before = Value;
        // A track no longer than the knob has nowhere to slide: the value stays at the start.
        const float share = length > 0 ? std::clamp((x - first) / length, 0.0f, 1.0f) : 0.0f;
        Value = MinValue + range * share;
        Changed(before);
    }
    else if (range != 0)
        x = length * (Value - MinValue) / range + first;
    Knob.PlaceLocal(x, float((Track.top + Track.bottom) / 2));

    APP_Game& game = GetGame();
    if (!Label.empty())
    {
        LabelPanel.SetPosition(Rect, PANEL_BORDER, true);
        LabelPanel.Draw();
    }
    GEngine::GetEngine()->FillRect(&Track, TRACK_COLOUR);
    Knob.Draw();
    if (!Label.empty())
    {
        game.SetFont(APP_Game::FONT_SEMIBOLD);
        LibTextEngine& text = GetTextEngine();
        text.AddQueueString(Label, float(Rect.left), float(Rect.top), game.ColorBlack, float(Width),
                            LibTextEngine::ALIGN_CENTER);
        text.ProcessTextQueue(-1);
    }
    if (PTooltip)
        PTooltip->Draw();
}

void GUI_OptionsSlider::ProcessInput()
{
    GUI_WindowBase::ProcessInput();
    if (PTooltip && MouseInside())
        PTooltip->Ping(false);
}

float GUI_OptionsSlider::WheelStep() const
{
    // The share of the range lets a value of 0 move at all. On a range of 0 to 1, a step is 0.0005
    // from 0 and 0.025 from 0.5.
    return std::max((MaxValue - MinValue) * WHEEL_RANGE_SHARE, WHEEL_VALUE_SHARE * Value);
}

void GUI_OptionsSlider::MouseWheelUp()
{
    // Up lowers the value and down raises it: from 0.5, up gives 0.475.
    if (MouseInside())
        Nudge(-WheelStep());
}

void GUI_OptionsSlider::MouseWheelDown()
{
    if (MouseInside())
        Nudge(WheelStep());
}

void GUI_OptionsSlider::Nudge(float step)
{
    const float before = Value;
    // At an end the clamp leaves the value as it was, and Changed then stays silent.
    Value = std::clamp(Value + step, MinValue, MaxValue);
    Changed(before);
}

void GUI_OptionsSlider::Changed(float before)
{
    // Value is already the new one here, so the callback can read it with GetValue.
    if (Value != before && PCallback)
        PCallback(0);
}
