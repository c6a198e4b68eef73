#pragma once
// The sectors of the main screen, one per department in the model's order, each joined to its
// neighbours around the circle. A window that the game mode draws and resizes itself; it is
// never registered with the window manager.

#include "GUI_WindowBase.h"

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

    static inline GUI_PolicyGroupManager* PTheWindow = nullptr;

    static constexpr int REFRESH_JIGGLES = 10;
};
