#include "GUI_IconsList.h"

#include "GDebugEngine.h"
#include "GEngine.h"
#include "GInterfaceRandom.h"
#include "GUI_IconBase.h"
#include "GUI_IconManager.h"
#include "GUI_PolicyGroup.h"
#include "GUI_TopStrip.h"
#include "Utilities.h"

#include <algorithm>
#include <cmath>

namespace
{
// Angles are in degrees, clockwise from the top; a sector's edge is kept clear by Spacing,
// measured at a right angle to it.
constexpr float RIGHT_ANGLE = 90.0f, FULL_TURN = 360.0f;

int ScreenWidth()
{
    return GEngine::GetEngine()->CurrentMode.Width;
}

int ScreenHeight()
{
    return GEngine::GetEngine()->CurrentMode.Height;
}

V2 Centre()
{
    return V2{float(ScreenWidth() / 2), float(ScreenHeight() / 2)};
}

// The point at distance along the angle from the centre, moved sideways by offset along the
// direction sideAngle.
V2 Moved(float angle, float distance, float sideAngle, float offset)
{
    const V2 c = Centre();
    return V2{c.x + distance * std::sin(angle * RADIANS_PER_DEGREE) + offset * std::sin(sideAngle * RADIANS_PER_DEGREE),
              c.y - distance * std::cos(angle * RADIANS_PER_DEGREE) - offset * std::cos(sideAngle * RADIANS_PER_DEGREE)};
}

float AngleFromCentre(V2 p)
{
    const V2 c = Centre();
    return AngleToObject(c.x, c.y, p.x, p.y);
}

V2 CentreOf(const GUI_IconBase* icon)
{
    return V2{icon->CentreX(), icon->CentreY()};
}

// The centres of the icons of a list but one, gathered once for the many points a search tries
// while they stay put.
void AddCentres(std::vector<V2>& centres, const std::vector<GUI_IconBase*>& icons, const GUI_IconBase* except)
{
    for (const GUI_IconBase* other : icons)
        if (other != except)
            centres.push_back(CentreOf(other));
}

// The squared distance from the point to the nearest of the centres (MAX_SEPARATION at most),
// the same sums as GetDistSq. A search that only asks whether a point beats floor stops at the
// first centre at or within it and gets that centre's distance: the point loses either way.
float NearestSq(V2 pos, const std::vector<V2>& centres, float floor = -1)
{
    float best = GUI_IconsList::MAX_SEPARATION;
    for (const V2& c : centres)
    {
        const float dx = c.x - pos.x;
        const float dy = c.y - pos.y;
        best = std::min(best, dx * dx + dy * dy);
        if (best <= floor)
            break;
    }
    return best;
}

std::vector<V2> AllCentres(const GUI_IconBase* except)
{
    std::vector<V2> centres;
    AddCentres(centres, GUI_GetIconManager().All, except);
    return centres;
}
} // namespace

GUI_IconsList::GUI_IconsList(GUI_PolicyGroup* group) : PPolicyGroup(group)
{
    Spacing = group ? group->IconSpacing : GUI_PolicyGroup::DEFAULT_ICON_SIZE;
}

void GUI_IconsList::SetPeoplesRect(RECT rect)
{
    PeoplesRect = rect;
    const int grow = static_cast<int>(GUI_PolicyGroup::DEFAULT_ICON_SIZE);
    InflateRect(&PeoplesRect, grow, grow);
}

void GUI_IconsList::SetAdjacent(GUI_IconsList* previous, GUI_IconsList* next)
{
    PPrevious = previous;
    PNext = next;
}

void GUI_IconsList::RemoveIcon(GUI_IconBase* icon)
{
    Icons.erase(std::remove(Icons.begin(), Icons.end(), icon), Icons.end());
}

V2 GUI_IconsList::GetPosition(float angle, float radius)
{
    return Moved(angle, radius, 0, 0);
}

bool GUI_IconsList::OnScreenAndClear(float x, float y) const
{
    // The icon's disc, wider than its square, lies wholly on the screen and below the strip.
    const float r = Spacing * GUI_IconBase::BASE_SCALE;
    if (x < r || x > float(ScreenWidth()) - r)
        return false;
    if (y < r + float(GUI_TopStrip::TOPSTRIPHEIGHT) || y > float(ScreenHeight()) - r)
        return false;
    POINT point{static_cast<int>(x), static_cast<int>(y)};
    return !PtInRect(&PeoplesRect, point);
}

bool GUI_IconsList::PosValid(float x, float y) const
{
    return OnScreenAndClear(x, y);
}

bool GUI_IconsList::AngleValid(float x, float y) const
{
    if (!PPolicyGroup)
        return false;
    const V2 p{x, y};
    const V2 c = Centre();
    const float theta = AngleFromCentre(p);
    const float d = GetDist(c.x, c.y, x, y);
    const float start = PPolicyGroup->StartAngle, end = PPolicyGroup->EndAngle;
    const float lo = AngleFromCentre(Moved(start, d, start + RIGHT_ANGLE, Spacing));
    const float hi = AngleFromCentre(Moved(end, d, end - RIGHT_ANGLE, Spacing));
    // An end angle of 0 is the full circle's 360: such a sector ends at the top without
    // running on past it.
    if (start <= end || end == 0)
        return lo <= theta && theta <= hi;
    return !(theta < lo && theta > hi);
}

float GUI_IconsList::GetSeparation(V2 pos, const GUI_IconBase* icon) const
{
    return NearestSq(pos, AllCentres(icon));
}

std::vector<V2> GUI_IconsList::NeighbourCentres(const GUI_IconBase* icon) const
{
    GAssert(PPrevious != nullptr, __FILE__, __LINE__, "%s", "PPrevious");
    GAssert(PNext != nullptr, __FILE__, __LINE__, "%s", "PNext");
    std::vector<V2> centres;
    for (const GUI_IconsList* list : std::initializer_list<const GUI_IconsList*>{PPrevious, this, PNext})
        if (list)
            AddCentres(centres, list->Icons, icon);
    return centres;
}

float GUI_IconsList::NewGetSeparation(V2 pos, const GUI_IconBase* icon) const
{
    return NearestSq(pos, NeighbourCentres(icon));
}

int GUI_IconsList::GetOverlapCount(float spacing) const
{
    const float limit = (CROWDING * spacing) * (CROWDING * spacing);
    // Closer than the limit is at or within the float just below it: the count may stop at the
    // first such centre.
    const float crowded = std::nextafter(limit, 0.0f);
    int count = 0;
    for (const GUI_IconBase* icon : Icons)
        if (NearestSq(CentreOf(icon), AllCentres(icon), crowded) < limit)
            ++count;
    return count;
}

std::vector<V2> GUI_IconsList::SweepPoints(float startAngle, float endAngle) const
{
    const int w = ScreenWidth(), h = ScreenHeight();
    // About half the screen's diagonal, with the integer steps of the layout's own sums.
    const int sum = (h * (h / 2)) / 2 + (w * (w / 2)) / 2;
    const float maxRadius = std::sqrt(float(sum));
    const float s = Spacing;
    std::vector<V2> points;
    for (float r = SWEEP_FIRST_RADIUS; r < maxRadius; r += SWEEP_RADIUS_STEP)
    {
        const float lo = AngleFromCentre(Moved(startAngle, r, startAngle + RIGHT_ANGLE, s));
        float hi = AngleFromCentre(Moved(endAngle, r, endAngle - RIGHT_ANGLE, s));
        if (hi < lo)
            hi += FULL_TURN;
        for (float t = lo; t < hi; t += SWEEP_ANGLE_STEP)
        {
            const V2 candidate = GetPosition(t > FULL_TURN ? t - FULL_TURN : t, r);
            if (OnScreenAndClear(candidate.x, candidate.y))
                points.push_back(candidate);
        }
    }
    return points;
}

void GUI_IconsList::RepositionIcons(const std::vector<GUI_IconBase*>& icons, float startAngle, float endAngle)
{
    // The points depend on the spacing and the sector alone, the same for every icon.
    const std::vector<V2> points = SweepPoints(startAngle, endAngle);
    const float s = Spacing;
    for (GUI_IconBase* icon : icons)
    {
        const std::vector<V2> neighbours = NeighbourCentres(icon);
        float best = 0;
        V2 place{0, 0};
        for (const V2& candidate : points)
        {
            // Strictly greater: among equals the first found, nearest the centre, wins.
            const float separation = NearestSq(candidate, neighbours, best);
            if (separation > best)
            {
                best = separation;
                place = candidate;
            }
        }
        icon->SetPosition(place.x - s, place.y - s, place.x + s, place.y + s);
    }
}

void GUI_IconsList::JiggleIcon(GUI_IconBase* icon)
{
    const V2 centre = CentreOf(icon);
    const std::vector<V2> others = AllCentres(icon);
    float best = NearestSq(centre, others);
    V2 place = centre;
    for (int i = 0; i < JIGGLE_TRIES; ++i)
    {
        // Drawn in this order from the screens' own stream.
        const float angle = GInterfaceRandom::Real(0, FULL_TURN);
        const float distance = GInterfaceRandom::Real(JIGGLE_MIN, JIGGLE_MAX);
        const V2 p{centre.x + std::sin(angle * RADIANS_PER_DEGREE) * distance, centre.y - std::cos(angle * RADIANS_PER_DEGREE) * distance};
        if (!OnScreenAndClear(p.x, p.y) || !AngleValid(p.x, p.y))
            continue;
        const float separation = NearestSq(p, others, best);
        if (separation > best)
        {
            best = separation;
            place = p;
        }
    }
    const float s = Spacing;
    icon->SetPosition(place.x - s, place.y - s, place.x + s, place.y + s);
}

void GUI_IconsList::JiggleAll()
{
    for (GUI_IconBase* icon : Icons)
        JiggleIcon(icon);
}
