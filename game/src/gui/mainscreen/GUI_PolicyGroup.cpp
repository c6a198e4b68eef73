#include "GUI_PolicyGroup.h"

#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GInterfaceRandom.h"
#include "GUI_IconManager.h"
#include "GUI_IconsList.h"
#include "GUI_InputManager.h"
#include "GUI_PolicyGroupManager.h"
#include "GUI_PolicyIcon.h"
#include "GUI_SimValueIcon.h"
#include "GUI_SituationIcon.h"
#include "GUI_VoterTypeCluster.h"
#include "SIM_Neuron.h"
#include "SIM_PolicyGroup.h"
#include "Utilities.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float FULL_TURN = 360.0f;
// The sampler's address modes: the slice repeats its tile; everything else is clamped at its edge.
constexpr unsigned ADDRESS_WRAP = 1, ADDRESS_CLAMP = 3;

// One step of a full turn either way.
float Normalised(float angle)
{
    if (angle < 0)
        return angle + FULL_TURN;
    if (angle >= FULL_TURN)
        return angle - FULL_TURN;
    return angle;
}
} // namespace

GUI_PolicyGroup::GUI_PolicyGroup(SIM_PolicyGroup* group) : PGroup(group)
{
    GAssert(group != nullptr, __FILE__, __LINE__, "%s", "pgroup");
    if (group)
    {
        StartAngle = Normalised(group->StartAngle);
        EndAngle = Normalised(group->EndAngle);
    }
    PIconsList = new GUI_IconsList(this);
    Resize();
    // Icons that come back at their kept places keep their kept size too.
    if (const auto* kept = group ? GUI_PolicyGroupManager::KeptPlaces(group->Name) : nullptr)
    {
        IconSpacing = kept->Spacing;
        PIconsList->Spacing = kept->Spacing;
    }
    if (group)
        Texture.SetTexture(group->Texture);
    BuildIcons();
}

GUI_PolicyGroup::~GUI_PolicyGroup()
{
    ClearIcons();
    delete PIconsList;
}

void GUI_PolicyGroup::ClearIcons()
{
    GDeleteAll(Icons);
    PIconsList->ClearIcons();
}

void GUI_PolicyGroup::AddIcon(GUI_IconBase* icon)
{
    Icons.push_back(icon);
    PIconsList->AddIcon(icon);
    const auto* kept = PGroup ? GUI_PolicyGroupManager::KeptPlaces(PGroup->Name) : nullptr;
    if (kept && icon->PNeuron)
    {
        const auto found = kept->Centres.find(icon->PNeuron->Name);
        if (found != kept->Centres.end())
        {
            const V2 p = found->second;
            const float s = kept->Spacing;
            icon->SetPosition(p.x - s, p.y - s, p.x + s, p.y + s);
            return;
        }
    }
    const V2 p = GetRandomPosition();
    icon->SetPosition(p.x - IconSpacing, p.y - IconSpacing, p.x + IconSpacing, p.y + IconSpacing);
}

void GUI_PolicyGroup::RemoveIcon(GUI_IconBase* icon)
{
    PIconsList->RemoveIcon(icon);
    BNeedsLayout = true;
}

void GUI_PolicyGroup::BuildIcons()
{
    GAssert(PGroup != nullptr, __FILE__, __LINE__, "%s", "PGroup");
    ClearIcons();
    if (!PGroup)
        return;
    for (SIM_Situation* situation : PGroup->Situations)
        AddIcon(new GUI_SituationIcon(situation));
    for (SIM_Policy* policy : PGroup->Policies)
        AddIcon(new GUI_PolicyIcon(policy));
    for (SIM_SimValue* value : PGroup->SimValues)
        AddIcon(new GUI_SimValueIcon(value));
}

V2 GUI_PolicyGroup::GetRandomPosition()
{
    V2 p{0, 0};
    int accepted = 0;
    for (int i = 1; i <= RANDOM_TRIES; ++i)
    {
        // Drawn in this order from the screens' own stream.
        const float angle = Normalised(StartAngle + GInterfaceRandom::Real(0, RANDOM_ARC));
        const float radius = GInterfaceRandom::Real(RANDOM_MIN_RADIUS, RANDOM_MAX_RADIUS);
        p = GUI_IconsList::GetPosition(angle, radius);
        if (PIconsList->PosValid(p.x, p.y) && PIconsList->AngleValid(p.x, p.y))
        {
            accepted = i;
            break;
        }
    }
    if (accepted == 0 || accepted == RANDOM_TRIES)
        GetDebug().DebugOut("Randomization of Position got stuck in loop");
    return p;
}

void GUI_PolicyGroup::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const float w = float(screen.Width);
    const float cx = float(screen.Width / 2), cy = float(screen.Height / 2);
    // Both far points lie a screen width away, well off the screen.
    const float xs[CORNERS] = {cx + w * std::sin(StartAngle * RADIANS_PER_DEGREE),
                               cx + w * std::sin(EndAngle * RADIANS_PER_DEGREE), cx};
    const float ys[CORNERS] = {cy - w * std::cos(StartAngle * RADIANS_PER_DEGREE),
                               cy - w * std::cos(EndAngle * RADIANS_PER_DEGREE), cy};
    const float tileWidth = PGroup && PGroup->TextureWidth > 0 ? float(PGroup->TextureWidth) : 1.0f;
    const float tileHeight = PGroup && PGroup->TextureHeight > 0 ? float(PGroup->TextureHeight) : 1.0f;
    for (int i = 0; i < CORNERS; ++i)
    {
        Vertices[i].x = xs[i];
        Vertices[i].y = ys[i];
        Vertices[i].z = 0;
        Vertices[i].rhw = 1;
        Vertices[i].diffuse = SLICE_COLOUR;
        Vertices[i].u = xs[i] / tileWidth;
        Vertices[i].v = ys[i] / tileHeight;
    }
    BNeedsLayout = true;
    GUI_VoterTypeCluster* panel = GUI_VoterTypeCluster::PTheWindow;
    GAssert(panel != nullptr, __FILE__, __LINE__, "%s", "GUI_VoterTypeCluster::PTheWindow");
    if (panel)
        PIconsList->SetPeoplesRect(panel->Rect);
}

void GUI_PolicyGroup::Jiggle()
{
    float s = DEFAULT_ICON_SIZE;
    for (;;)
    {
        IconSpacing = s;
        PIconsList->Spacing = s;
        PIconsList->RepositionAllIcons(StartAngle, EndAngle);
        PIconsList->JiggleAll();
        // At spacing 0 nothing can crowd, so the loop ends after at most 31 passes.
        if (PIconsList->GetOverlapCount(s) <= 0)
            break;
        s -= SPACING_STEP;
    }
    GUI_GetIconManager().BCacheValid = false;
    GUI_PolicyGroupManager::KeepPlaces(*this, true);
}

bool GUI_PolicyGroup::PlaceAroundKept()
{
    const auto* kept = PGroup ? GUI_PolicyGroupManager::KeptPlaces(PGroup->Name) : nullptr;
    if (!kept)
        return false;
    // Held: the icons of the last layout, at their places. Returning: icons laid out here
    // before and gone since, back at their places when those are still clear. Fresh: new
    // icons, or icons shown while the screen had another size.
    std::vector<GUI_IconBase*> held, returning, fresh;
    for (GUI_IconBase* icon : Icons)
    {
        const std::string* name = icon->PNeuron ? &icon->PNeuron->Name : nullptr;
        if (name && kept->Shown.contains(*name))
            held.push_back(icon);
        else if (name && kept->Centres.contains(*name))
            returning.push_back(icon);
        else
            fresh.push_back(icon);
    }
    // Nothing kept to place around: the sector is laid out as a whole.
    if (!Icons.empty() && fresh.size() == Icons.size())
        return false;
    // A held icon stays where it was unless an icon of the sector laid out just before this one
    // (its previous neighbour, unless this sector comes first) has come within this sector's
    // spacing since: that sector may have placed new icons at a smaller size.
    const GUI_PolicyGroupManager* manager = GUI_PolicyGroupManager::PTheWindow;
    const GUI_IconsList* earlier = manager && !manager->Groups.empty() && manager->Groups.front() != this &&
                                           PIconsList->PPrevious != PIconsList
                                       ? PIconsList->PPrevious
                                       : nullptr;
    // The layout loop with the kept icons' centres held: the others are swept and nudged into
    // the room left, all icons shrinking step by step until none crowds another.
    for (float s = kept->Spacing;; s -= SPACING_STEP)
    {
        IconSpacing = s;
        PIconsList->Spacing = s;
        const float limit = (GUI_IconsList::CROWDING * s) * (GUI_IconsList::CROWDING * s);
        const auto placeAt = [s](GUI_IconBase* icon, V2 p)
        { icon->SetPosition(p.x - s, p.y - s, p.x + s, p.y + s); };
        const auto clearOf = [limit](V2 p, const auto& others)
        {
            for (const GUI_IconBase* other : others)
                if (GetDistSq(p.x, p.y, other->CentreX(), other->CentreY()) < limit)
                    return false;
            return true;
        };
        std::vector<const GUI_IconBase*> placed;
        for (const GUI_IconsList* neighbour : {PIconsList->PPrevious, PIconsList->PNext})
            if (neighbour && neighbour != PIconsList)
                placed.insert(placed.end(), neighbour->Icons.begin(), neighbour->Icons.end());
        std::vector<GUI_IconBase*> moving = fresh;
        for (GUI_IconBase* icon : held)
        {
            const V2 p = kept->Centres.at(icon->PNeuron->Name);
            if (!earlier || clearOf(p, earlier->Icons))
            {
                placeAt(icon, p);
                placed.push_back(icon);
            }
            else
                moving.push_back(icon);
        }
        for (GUI_IconBase* icon : returning)
        {
            const V2 p = kept->Centres.at(icon->PNeuron->Name);
            if (PIconsList->PosValid(p.x, p.y) && PIconsList->AngleValid(p.x, p.y) && clearOf(p, placed))
            {
                placeAt(icon, p);
                placed.push_back(icon);
            }
            else
                moving.push_back(icon);
        }
        PIconsList->RepositionIcons(moving, StartAngle, EndAngle);
        for (GUI_IconBase* icon : moving)
            PIconsList->JiggleIcon(icon);
        bool crowded = false;
        for (GUI_IconBase* icon : moving)
            crowded =
                crowded || PIconsList->GetSeparation(V2{icon->CentreX(), icon->CentreY()}, icon) < limit;
        // At spacing 0 nothing can crowd.
        if (!crowded || s <= 0)
            break;
    }
    GUI_GetIconManager().BCacheValid = false;
    GUI_PolicyGroupManager::KeepPlaces(*this, false);
    return true;
}

void GUI_PolicyGroup::LayOut()
{
    BNeedsLayout = false;
    if (!PlaceAroundKept())
        Jiggle();
}

bool GUI_PolicyGroup::ContainsAngle(float angle) const
{
    if (StartAngle <= EndAngle)
        return angle >= StartAngle && angle <= EndAngle;
    return angle >= StartAngle || angle <= EndAngle;
}

void GUI_PolicyGroup::Draw()
{
    if (BNeedsLayout)
        LayOut();
    GEngine* engine = GEngine::GetEngine();
    const GEngine::VideoMode& screen = engine->CurrentMode;
    const float cx = float(screen.Width / 2), cy = float(screen.Height / 2);
    const GUI_InputManager& input = GUI_GetInput();
    if (ContainsAngle(AngleToObject(cx, cy, input.MouseX, input.MouseY)))
    {
        engine->SetSamplerState(0, GEngine::SAMP_ADDRESSU, ADDRESS_WRAP);
        engine->SetSamplerState(0, GEngine::SAMP_ADDRESSV, ADDRESS_WRAP);
        Texture.Set();
        engine->DrawPrimitiveUP(GEngine::PT_TRIANGLESTRIP, 1, Vertices, sizeof(_D3DTLVERTEX));
        engine->SetSamplerState(0, GEngine::SAMP_ADDRESSU, ADDRESS_CLAMP);
        engine->SetSamplerState(0, GEngine::SAMP_ADDRESSV, ADDRESS_CLAMP);
    }
    const unsigned alpha = unsigned(static_cast<int>(GUI_GetIconManager().Fade * 255.0f));
    const unsigned colour = (alpha << 24) | EDGE_RGB;
    engine->RenderLine(cx, cy, Vertices[0].x, Vertices[0].y, colour);
    engine->RenderLine(cx, cy, Vertices[1].x, Vertices[1].y, colour);
}
