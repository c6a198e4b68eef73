/*
 * Makes a marker for each matching changelog entry and stacks the markers upwards from a base
 * rectangle, with a gap set by the open or closed state and a timer. Initialise fills Markers,
 * Resize stores the base rectangle and lays out, and each later Draw tests the pointer, may start
 * an opening or closing, and lays out again. Every layout rewrites the top of Rect, so BaseRect is
 * the fixed origin of the stack.
 */
#include "GUI_TimelineCollection.h"

#include "GUI_TimelinePopup.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_Neuron.h"

#include <algorithm>

GUI_TimelineCollection::GUI_TimelineCollection()
{
    AnimationTimer.StartTimer();
    // Far past any animation, so the first layout finds it finished.
    AnimationTimer.TotalTime = 99000;
}

GUI_TimelineCollection::~GUI_TimelineCollection()
{
    // Markers join the children at the first layout; any not laid out yet are still ours alone.
    for (GUI_TimelinePopup* marker : Markers)
        if (marker->PParent != this)
            delete marker;
}

void GUI_TimelineCollection::Initialise(int turn, SIM_Neuron* node)
{
    for (SIM_ChangeEvent& entry : SIM_GetChangelog().Entries)
    {
        if (entry.Turn != turn)
            continue;
        if (node && !entry.HasTarget(node->Name))
            continue;
        // The range test also drops values outside the enum, which the marker could not match to
        // an object.
        if (entry.Type == SIM_ChangeEvent::CHANGE_ATTACK || entry.Type < 0 ||
            entry.Type > SIM_ChangeEvent::CHANGE_SITUATION_ENDED)
            continue;
        Markers.push_back(new GUI_TimelinePopup(&entry));
    }
}

void GUI_TimelineCollection::Resize()
{
    // Rect must hold the plain cell here, not a stretched stack, because every later layout
    // measures from this copy.
    BaseRect = Rect;
    UpdateDisplay();
    GUI_WindowBase::Resize();
}

void GUI_TimelineCollection::UpdateDisplay()
{
    AnimationTimer.Update();
    // Clamped, so a timer far past the end still gives 1: 125 ms gives 0.5, 99000 ms gives 1.
    float p = std::clamp(float(AnimationTimer.GetTotalTime() / ANIMATION_MS), 0.0f, 1.0f);
    float b = float(Width) * OPEN_SPREAD;
    float spacing = CLOSED_SPACING;
    switch (State)
    {
    case STATE_OPENING:
        // For a width of 40, b is 28, so the gap runs from 4 through 18 at half time to 32. At p =
        // 1 it equals the open gap, so the change of state causes no jump.
        spacing = b * p + CLOSED_SPACING;
        if (p >= 1)
            State = STATE_OPEN;
        break;
    case STATE_OPEN:
        spacing = b + CLOSED_SPACING;
        break;
    case STATE_CLOSING:
        spacing = b * (1 - p) + CLOSED_SPACING;
        if (p >= 1)
            State = STATE_CLOSED;
        break;
    default:
        break;
    }
    // The collection grows to cover the whole stack, so the mouse test sees every marker.
    Rect.top = Rect.bottom;
    // Marker 0 stays on the base rectangle and marker k sits k gaps higher. Without markers Rect
    // is left with no height.
    for (size_t k = 0; k < Markers.size(); ++k)
    {
        GUI_TimelinePopup* marker = Markers[k];
        AddChild(marker);
        float lift = float(k) * spacing;
        marker->SetPosition(float(BaseRect.left), float(BaseRect.top) - lift, float(BaseRect.right),
                            float(BaseRect.bottom) - lift);
        Rect.top = std::min(Rect.top, marker->Rect.top);
    }
}

void GUI_TimelineCollection::Draw()
{
    if (Markers.empty())
        return;
    bool inside = MouseInside();
    // An animation starts only from a settled state, so a pointer that leaves during the opening
    // is noticed once the pile is open. The test uses the Rect of the previous layout.
    if (State == STATE_CLOSED && inside)
    {
        State = STATE_OPENING;
        AnimationTimer.StartTimer();
    }
    else if (State == STATE_OPEN && !inside)
    {
        State = STATE_CLOSING;
        AnimationTimer.StartTimer();
    }
    UpdateDisplay();
    DrawChildren();
}
