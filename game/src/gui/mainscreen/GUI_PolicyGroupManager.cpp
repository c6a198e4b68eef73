/*
 * Builds the ring of sectors and holds the store of icon places that outlives each manager. The
 * constructor makes one sector per department and joins their icon lists; after that, drawing,
 * resizing and refreshing go through the sectors in order. A sector writes its places with
 * KeepPlaces when a layout ends and reads them with KeptPlaces when it is built or laid out again.
 * Both calls use the screen size current at that moment.
 */
#include "GUI_PolicyGroupManager.h"

#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GUI_IconBase.h"
#include "GUI_IconConnectionManager.h"
#include "GUI_IconsList.h"
#include "GUI_InputManager.h"
#include "GUI_PolicyGroup.h"
#include "SIM_Neuron.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"

void GUI_PolicyGroupManager::Open()
{
    Replace();
}

GUI_PolicyGroupManager::GUI_PolicyGroupManager()
{
    PTheWindow = this;
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        Groups.push_back(new GUI_PolicyGroup(group));
    // Around the circle: the first sector's previous is the last, the last's next the first.
    const size_t count = Groups.size();
    // Adding count before taking 1 keeps the unsigned index from wrapping: with 7 sectors, i = 0
    // gives (0 + 7 - 1) % 7 = 6. A lone sector becomes its own neighbour.
    for (size_t i = 0; i < count; ++i)
        Groups[i]->PIconsList->SetAdjacent(Groups[(i + count - 1) % count]->PIconsList,
                                           Groups[(i + 1) % count]->PIconsList);
}

GUI_PolicyGroupManager::~GUI_PolicyGroupManager()
{
    GDeleteAll(Groups);
    LeaveTheWindow();
}

void GUI_PolicyGroupManager::Draw()
{
    // A sector with a layout pending does it inside its Draw, so this order is also the layout
    // order, which PlaceAroundKept relies on when it treats the front sector as the first.
    for (GUI_PolicyGroup* group : Groups)
        group->Draw();
}

void GUI_PolicyGroupManager::Resize()
{
    for (GUI_PolicyGroup* group : Groups)
        group->Resize();
    GUI_WindowBase::Resize();
}

GUI_PolicyGroup* GUI_PolicyGroupManager::GetGroup(const SIM_PolicyGroup* group) const
{
    for (GUI_PolicyGroup* sector : Groups)
        if (sector->PGroup == group)
            return sector;
    GError("Error getting policy group GUI", __FILE__, __LINE__);
    return nullptr;
}

GUI_PolicyGroup* GUI_PolicyGroupManager::GetGroupAtAngle(float angle) const
{
    // Slices include both edges, so on a shared border the earlier sector wins.
    for (GUI_PolicyGroup* sector : Groups)
        if (sector->ContainsAngle(angle))
            return sector;
    return nullptr;
}

GUI_PolicyGroup* GUI_PolicyGroupManager::GetGroupUnderMouse() const
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const GUI_InputManager& input = GUI_GetInput();
    return GetGroupAtAngle(
        AngleToObject(float(screen.Width / 2), float(screen.Height / 2), input.MouseX, input.MouseY));
}

void GUI_PolicyGroupManager::JiggleAll()
{
    for (GUI_PolicyGroup* group : Groups)
        group->Jiggle();
}

void GUI_PolicyGroupManager::ClearAllIcons()
{
    for (GUI_PolicyGroup* group : Groups)
        group->ClearIcons();
}

void GUI_PolicyGroupManager::Refresh()
{
    for (GUI_PolicyGroup* group : Groups)
        group->Refresh();
    // Jiggle ignores kept places and overwrites them, so a refresh also drops those of icons no
    // longer shown.
    for (int pass = 0; pass < REFRESH_JIGGLES; ++pass)
        for (GUI_PolicyGroup* group : Groups)
            group->Jiggle();
    GUI_GetIconConnectionManager().Open();
}

namespace
{
GUI_PolicyGroupManager::KeptKey KeyAtScreenSize(const std::string& group)
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    return GUI_PolicyGroupManager::KeptKey{group, screen.Width, screen.Height};
}
} // namespace

const GUI_PolicyGroupManager::KeptSector* GUI_PolicyGroupManager::KeptPlaces(const std::string& group)
{
    // The pointer stays good while other sectors add entries, since map nodes do not move, but not
    // past ForgetPlaces.
    const auto found = Kept.find(KeyAtScreenSize(group));
    return found == Kept.end() ? nullptr : &found->second;
}

void GUI_PolicyGroupManager::KeepPlaces(const GUI_PolicyGroup& sector, bool afresh)
{
    if (!sector.PGroup)
        return;
    KeptSector& kept = Kept[KeyAtScreenSize(sector.PGroup->Name)];
    // With A, B kept and A, C now shown, a fresh layout leaves centres A, C; otherwise B stays
    // too, and can return later.
    if (afresh)
        kept.Centres.clear();
    kept.Spacing = sector.IconSpacing;
    kept.Shown.clear();
    for (const GUI_IconBase* icon : sector.Icons)
        if (icon->PNeuron)
        {
            kept.Centres[icon->PNeuron->Name] = V2{icon->CentreX(), icon->CentreY()};
            kept.Shown.insert(icon->PNeuron->Name);
        }
}
