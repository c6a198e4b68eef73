#pragma once
// The sectors of the main screen, one per department in the model's order, each joined to its
// neighbours around the circle. A window that the game mode draws and resizes itself; it is
// never registered with the window manager.
//
// The manager is rebuilt after every turn and every load, but the places of the icons are kept
// here across those rebuilds (by department, screen size and neuron name, never in a saved
// game), so that an icon still shown comes back where the player last saw it: after a turn, a
// load, a new policy, a window closed or a screen size left and come back to. A new game
// forgets them; 'j' and a screen size not laid out before lay out afresh.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBase.h"
#include "Utilities.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class GUI_PolicyGroup;
class SIM_PolicyGroup;

class GUI_PolicyGroupManager : public GUI_WindowBase, public GUI_SingleWindow<GUI_PolicyGroupManager>
{
  public:
    // Replaces an open manager (and with it every sector and icon).
    static void Open();

    GUI_PolicyGroupManager();
    ~GUI_PolicyGroupManager() override;

    void Draw() override;
    void Resize() override;

    // The sector of the department; null, reported, when there is none.
    GUI_PolicyGroup* GetGroup(const SIM_PolicyGroup* group) const;
    // The first sector whose slice holds the direction of the pointer from the centre.
    GUI_PolicyGroup* GetGroupUnderMouse() const;
    // The first sector whose slice holds the direction (degrees clockwise from up).
    GUI_PolicyGroup* GetGroupAtAngle(float angle) const;
    void JiggleAll();
    void ClearAllIcons();
    // Builds every sector's icons again, lays them out and rebuilds the lines.
    void Refresh();

    std::vector<GUI_PolicyGroup*> Groups; // owned

    // One sector's places on a screen of one size: those of its last layout, and those of icons
    // laid out before and not shown since, which come back to them when still clear.
    struct KeptSector
    {
        float Spacing = 0;
        std::map<std::string, V2> Centres; // by neuron name
        std::set<std::string> Shown;       // the names of the last layout
    };
    // The department's places kept on a screen of the current size; null when none were.
    static const KeptSector* KeptPlaces(const std::string& group);
    // The sector's layout as it now stands; a fresh layout forgets the places of icons it does
    // not show.
    static void KeepPlaces(const GUI_PolicyGroup& sector, bool afresh);
    static void ForgetPlaces() { Kept.clear(); }
    struct KeptKey
    {
        std::string Group;
        int Width = 0, Height = 0;
        auto operator<=>(const KeptKey&) const = default;
    };
    static inline std::map<KeptKey, KeptSector> Kept;

    static constexpr int REFRESH_JIGGLES = 10;
};
