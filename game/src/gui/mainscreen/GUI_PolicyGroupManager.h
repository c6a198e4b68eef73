#pragma once
// The sectors of the main screen, one per department in the model's order, each joined to its
// neighbours around the circle. A window that the game mode draws and resizes itself; it is
// never registered with the window manager.
//
// The manager is rebuilt after every turn and every load, but the places of the icons are kept
// here across those rebuilds (by department and by neuron name, never in a saved game), so that
// an icon still shown comes back where the player last saw it. A new game or another game
// loaded forgets them; 'j' and a new screen size lay out afresh.

#include "GUI_WindowBase.h"
#include "Utilities.h"

#include <map>
#include <string>
#include <vector>

class GUI_PolicyGroup;
class SIM_PolicyGroup;

class GUI_PolicyGroupManager : public GUI_WindowBase
{
  public:
    // Replaces an open manager (and with it every sector and icon).
    static void Open();
    static void Close();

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

    // One sector's layout as it was last laid out, on a screen of that size.
    struct KeptSector
    {
        int Width = 0, Height = 0;
        float Spacing = 0;
        std::map<std::string, V2> Centres; // by neuron name
    };
    // The department's kept layout when it was made on a screen of the current size; null
    // otherwise.
    static const KeptSector* KeptPlaces(const std::string& group);
    static void KeepPlaces(const GUI_PolicyGroup& sector);
    static void ForgetPlaces() { Kept.clear(); }
    static inline std::map<std::string, KeptSector> Kept; // by department name

    static inline GUI_PolicyGroupManager* PTheWindow = nullptr;

    static constexpr int REFRESH_JIGGLES = 10;
};
