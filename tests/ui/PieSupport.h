#pragma once
// The budget's pie as the screen tests click it: a point inside a slice, and a click on the first
// slice of a policy that a player can point at.

#include "GUI_PieChart.h"
#include "GUI_PieSegment.h"
#include "SIM_Policy.h"
#include "UIHarness.h"

#include <cmath>

namespace uitest
{
// The pie's point `out` of the way from the centre to the rim, along the middle of the slice.
inline POINT Inside(const GUI_PieChart* pie, const GUI_PieSegment* s, float out = 0.5f)
{
    const V2 p = pie->PointAt((s->StartAngle + s->EndAngle) * 0.5f, pie->Radius * out);
    return POINT{int(std::lround(p.x)), int(std::lround(p.y))};
}

// The middle of the first slice that stands for a policy and shows a tooltip clicked: the
// policy; null, and nothing clicked, when there is no such slice.
inline const SIM_Policy* ClickFirstPolicySlice(UIHarness& ui, const GUI_PieChart* pie)
{
    for (const GUI_PieSegment* s : pie->Segments)
        if (s->PNeuron && s->PNeuron->Type == NEURON_POLICY && s->PTooltip)
        {
            const POINT inside = Inside(pie, s);
            ui.Click(inside.x, inside.y);
            return static_cast<const SIM_Policy*>(s->PNeuron);
        }
    return nullptr;
}
} // namespace uitest
