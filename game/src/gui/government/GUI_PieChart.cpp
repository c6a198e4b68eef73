/*
 * Builds a pie from segments laid clockwise from the top and turns the pointer's place into
 * tooltips, highlights and clicks. Each added segment starts at TotalAngle, where the last one
 * ended, so the order of the calls is the order round the pie; AddFiller takes what is left of the
 * circle, and Clear starts over. ProcessInput sets the highlight flags that Draw reads. Both
 * drawing passes fill the same Vertices array, so each must submit it before the next segment
 * overwrites it.
 */
#include "GUI_PieChart.h"

#include "GDeleteAll.h"
#include "GEngine.h"
#include "GUI_Finance.h"
#include "GUI_InputManager.h"
#include "GUI_PieSegment.h"
#include "GUI_PolicyDetails.h"
#include "GUI_SituationDetails.h"
#include "GUI_Tooltip.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "Utilities.h"

#include <algorithm>
#include <cmath>

namespace
{
// The thirty colours of the segments, each drawn at PALETTE_ALPHA; the second thirty repeat them.
constexpr int PALETTE[GUI_PieChart::PALETTE_COLOURS][3] = {
    {128, 0, 0},     {128, 128, 0},  {128, 0, 128},  {128, 64, 64},  {32, 32, 255}, {0, 88, 0},
    {0, 128, 128},   {128, 32, 64},  {0, 64, 128},   {64, 128, 32},  {200, 0, 0},   {188, 77, 77},
    {32, 0, 200},    {32, 64, 4},    {32, 200, 4},   {221, 64, 67},  {0, 200, 32},  {32, 32, 64},
    {122, 255, 222}, {200, 32, 200}, {32, 200, 200}, {200, 200, 32}, {64, 32, 128}, {32, 64, 255},
    {96, 32, 220},   {16, 166, 64},  {255, 64, 255}, {128, 128, 64}, {54, 32, 222}, {155, 100, 50},
};
constexpr int PALETTE_ALPHA = 160;
} // namespace

GUI_PieChart::GUI_PieChart()
{
    for (int k = 0; k < PALETTE_SIZE; ++k)
    {
        const int* rgb = PALETTE[k % PALETTE_COLOURS];
        Colours[k][0] = rgb[0];
        Colours[k][1] = rgb[1];
        Colours[k][2] = rgb[2];
        Colours[k][3] = PALETTE_ALPHA;
    }
    Texture.SetTexture(TEXTURE);
}

GUI_PieChart::~GUI_PieChart()
{
    Clear();
}

// The colour follows from the number of segments already held, so this must run before the new one
// is pushed. The caller pushes it into Segments, which owns it from then on. Segments past
// PALETTE_SIZE all share the overflow colour.
GUI_PieSegment* GUI_PieChart::NewSegment()
{
    auto* segment = new GUI_PieSegment;
    const size_t k = Segments.size();
    if (k < size_t(PALETTE_SIZE))
    {
        segment->Red = Colours[k][0];
        segment->Green = Colours[k][1];
        segment->Blue = Colours[k][2];
        segment->Alpha = Colours[k][3];
    }
    else
    {
        segment->Red = OVERFLOW_RED;
        segment->Green = OVERFLOW_GREEN;
        segment->Blue = OVERFLOW_BLUE;
        segment->Alpha = OVERFLOW_ALPHA;
    }
    return segment;
}

GUI_PieSegment* GUI_PieChart::AddSegment(void* userData, float fraction, const char* name,
                                         const char* tooltipText, SIM_Neuron* neuron)
{
    // A NaN or infinite share would spread through TotalAngle to every later segment; as 0 it
    // merely takes no room.
    if (!std::isfinite(fraction))
        fraction = 0;
    GUI_PieSegment* segment = NewSegment();
    segment->UserData = userData;
    segment->StartAngle = TotalAngle;
    // With TotalAngle at 90, a fraction of 0.25 gives a segment from 90 to 180.
    TotalAngle += 360.0f * fraction;
    segment->EndAngle = TotalAngle;
    segment->Fraction = fraction;
    segment->Sweep = segment->EndAngle - segment->StartAngle;
    segment->Name = name ? name : "";
    // Hit requires a tooltip, so a segment too thin to get one can be neither highlighted nor
    // clicked.
    if (segment->Sweep > GUI_PieSegment::MIN_TOOLTIP_SWEEP)
        segment->PTooltip = new GUI_Tooltip(tooltipText ? tooltipText : "", 0);
    segment->PNeuron = neuron;
    Segments.push_back(segment);
    return segment;
}

GUI_PieSegment* GUI_PieChart::AddFiller(const char* name)
{
    GUI_PieSegment* segment = NewSegment();
    // The filler is not in Segments yet and so does not count itself: sweeps of 90 and 180 leave
    // it 90, a fraction of 0.25.
    float used = 0;
    for (const GUI_PieSegment* s : Segments)
        used += s->Sweep;
    const float sweep = 360.0f - used;
    segment->StartAngle = TotalAngle;
    TotalAngle += sweep;
    segment->EndAngle = TotalAngle;
    segment->Sweep = sweep;
    segment->Fraction = sweep / 360.0f;
    segment->Name = name ? name : "";
    if (sweep > GUI_PieSegment::MIN_TOOLTIP_SWEEP)
        segment->PTooltip = new GUI_Tooltip(segment->Name.c_str(), 0);
    Segments.push_back(segment);
    return segment;
}

void GUI_PieChart::Clear()
{
    GDeleteAll(Segments);
    // Goes back with the segments, so that the next one added starts at the top again.
    TotalAngle = 0;
}

void GUI_PieChart::ReAnimate()
{
    for (GUI_PieSegment* segment : Segments)
    {
        // The timers are left paused on purpose: DrawSegment starts a paused timer, so the growth
        // runs from the next drawing and not from this call.
        segment->Timer.StartTimer();
        segment->Timer.PauseTimer();
    }
}

int GUI_PieChart::Steps(float sweep)
{
    // Long sweeps (live costs far past the stored totals) are drawn with wider steps rather
    // than past the vertices.
    const float steps = sweep / STEP_DEGREES;
    // Written as a negation so that NaN is caught along with zero, negative and short sweeps. The
    // result is at least 1, which lets the drawing divide by it.
    if (!(steps >= 1.0f))
        return 1;
    // Compared as floats before the cast, so a huge sweep cannot overflow the int. The fraction is
    // dropped, but the arc still ends exactly, because the drawing divides the whole sweep by this
    // count.
    return steps >= float(MAX_STEPS) ? MAX_STEPS : int(steps);
}

V2 GUI_PieChart::PointAt(float angle, float distance) const
{
    // Angle 0 points up and 90 points right, since y grows downwards on the screen.
    return V2{CentreX + std::sin(angle * RADIANS_PER_DEGREE) * distance,
              CentreY - std::cos(angle * RADIANS_PER_DEGREE) * distance};
}

void GUI_PieChart::Draw()
{
    for (GUI_PieSegment* segment : Segments)
        DrawSegment(segment);
    // A second pass, so that no neighbouring segment covers an outline.
    for (GUI_PieSegment* segment : Segments)
        DrawHighlighted(segment);
}

void GUI_PieChart::DrawSegment(GUI_PieSegment* segment)
{
    const int n = Steps(segment->Sweep);
    if (segment->Timer.BPaused)
        segment->Timer.StartTimer();
    segment->Timer.Update();
    // Half of GROWTH_MS gives half the radius; the clamp holds the segment at full size
    // afterwards.
    const float growth = std::clamp(float(segment->Timer.GetTotalTime()) / GROWTH_MS, 0.0f, 1.0f);
    const float r = Radius * growth * (segment->BHighlighted ? 1.0f : RESTING_SCALE);
    const unsigned colour = segment->Packed();
    const float size = 2.0f * Radius;
    auto vertex = [&](float x, float y)
    {
        _D3DTLVERTEX v;
        v.x = x;
        v.y = y;
        v.z = 0;
        v.rhw = 1;
        v.diffuse = colour;
        // Coordinates span the whole pie's square, so the segments together show one picture: the
        // centre is 0.5 and the right rim 1. A zero radius takes 0.5 instead of dividing by zero.
        v.u = size > 0 ? (x - (CentreX - Radius)) / size : 0.5f;
        v.v = size > 0 ? (y - (CentreY - Radius)) / size : 0.5f;
        return v;
    };
    Vertices[0] = vertex(CentreX, CentreY);
    Vertices[0].u = Vertices[0].v = 0.5f;
    float sumX = CentreX, sumY = CentreY;
    // n steps need n + 1 rim points, and the centre makes n + 2 vertices, so Vertices must hold at
    // least MAX_STEPS + 2.
    for (int i = 0; i <= n; ++i)
    {
        const V2 p = PointAt(segment->StartAngle + float(i) * segment->Sweep / float(n), r);
        Vertices[i + 1] = vertex(p.x, p.y);
        sumX += p.x;
        sumY += p.y;
    }
    // The mean of the centre and the rim points carries the tooltip, and it moves outwards while
    // the segment grows.
    segment->AnchorX = sumX / float(n + 2);
    segment->AnchorY = sumY / float(n + 2);
    Texture.Set();
    GEngine::GetEngine()->DrawPrimitiveUP(GEngine::PT_TRIANGLEFAN, unsigned(n), Vertices,
                                          sizeof(_D3DTLVERTEX));
    if (segment->PTooltip)
    {
        segment->PTooltip->SetPosition(segment->AnchorX, segment->AnchorY);
        segment->PTooltip->Draw();
    }
}

void GUI_PieChart::DrawHighlighted(GUI_PieSegment* segment)
{
    if (!segment->BHighlighted)
        return;
    const int n = Steps(segment->Sweep);
    auto vertex = [](V2 p)
    {
        _D3DTLVERTEX v;
        v.x = p.x;
        v.y = p.y;
        v.z = 0;
        v.rhw = 1;
        v.diffuse = OUTLINE;
        v.u = v.v = 0;
        return v;
    };
    Vertices[0] = vertex(V2{CentreX, CentreY});
    for (int i = 0; i <= n; ++i)
        Vertices[i + 1] = vertex(PointAt(segment->StartAngle + float(i) * segment->Sweep / float(n), Radius));
    GEngine* engine = GEngine::GetEngine();
    // DrawSegment leaves the pie's texture set; without this the lines would be drawn with it.
    engine->SetTexture(nullptr);
    // The centre, the rim, and back to the centre: the return is a line of its own, so that the
    // strip never needs more than the vertices hold.
    engine->DrawPrimitiveUP(GEngine::PT_LINESTRIP, unsigned(n + 1), Vertices, sizeof(_D3DTLVERTEX));
    engine->RenderLine(Vertices[n + 1].x, Vertices[n + 1].y, CentreX, CentreY, OUTLINE);
}

// The tooltip test also lets ProcessInput ping a hit segment without checking for null.
bool GUI_PieChart::Hit(const GUI_PieSegment* segment, float angle, float distance) const
{
    // Strict tests: the centre, the rim and the boundaries belong to no segment.
    return distance > 0 && distance < Radius && segment->PTooltip && segment->StartAngle < angle &&
           angle < segment->EndAngle;
}

GUI_PieSegment* GUI_PieChart::SegmentAt(float x, float y) const
{
    const float angle = AngleToObject(CentreX, CentreY, x, y);
    const float distance = GetDist(CentreX, CentreY, x, y);
    GUI_PieSegment* found = nullptr;
    // Does not stop at the first match, so where segments overlap the one added last wins.
    for (GUI_PieSegment* segment : Segments)
        if (Hit(segment, angle, distance))
            found = segment;
    return found;
}

void GUI_PieChart::ProcessInput()
{
    const GUI_InputManager& input = GUI_GetInput();
    const float angle = AngleToObject(CentreX, CentreY, input.MouseX, input.MouseY);
    const float distance = GetDist(CentreX, CentreY, input.MouseX, input.MouseY);
    for (GUI_PieSegment* segment : Segments)
    {
        // Read before the flag is cleared, because Ping is told whether the segment was already
        // highlighted at the last call.
        const bool was = segment->BHighlighted;
        segment->BHighlighted = false;
        if (!Hit(segment, angle, distance))
            continue;
        segment->PTooltip->Ping(was);
        segment->BHighlighted = true;
        // CheckClick asks for a neuron too, so the cursor changes only over segments that take a
        // click.
        if (segment->PNeuron)
            SetCursorClickable();
    }
}

// The arguments are ignored: the position comes from the input manager, as in ProcessInput, so
// highlight and click agree.
bool GUI_PieChart::CheckClick(float, float)
{
    if (Segments.empty())
        return false;
    const GUI_InputManager& input = GUI_GetInput();
    GUI_PieSegment* segment = SegmentAt(input.MouseX, input.MouseY);
    if (!segment || !segment->PNeuron)
        return false;
    // May delete the budget window, and this chart with it.
    OpenItem(segment->PNeuron);
    return true;
}

void GUI_PieChart::OpenItem(SIM_Neuron* neuron)
{
    if (!neuron)
        return;
    // The casts rely on Type alone to tell the object's class. Of the other neurons only the
    // effective debt global opens something, the finance window's tab 2.
    if (neuron->Type == NEURON_SITUATION)
        GUI_SituationDetails::Create(static_cast<SIM_Situation*>(neuron));
    else if (neuron->Type == NEURON_POLICY)
        GUI_PolicyDetails::Create(static_cast<SIM_Policy*>(neuron), false);
    else if (neuron == SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_EFFECTIVE_DEBT])
        GUI_Finance::SetTab(2);
}
