#pragma once
// The registry of the icons' connectors. After the icons are rebuilt, or a policy is
// introduced or cancelled, every connector's lines are built again, so that no line points at
// a deleted icon and the lines follow the neurons' active flags. The game mode draws all lines
// before the icons, so they lie under them.

#include <vector>

class GUI_IconConnector;

class GUI_IconConnectionManager
{
  public:
    GUI_IconConnectionManager() = default;
    virtual ~GUI_IconConnectionManager() = default;
    GUI_IconConnectionManager(const GUI_IconConnectionManager&) = delete;
    GUI_IconConnectionManager& operator=(const GUI_IconConnectionManager&) = delete;

    void AddConnector(GUI_IconConnector* connector);
    // Removes every entry of it.
    void RemoveConnector(GUI_IconConnector* connector);
    // Builds every connector's lines again from the current links.
    void Open();
    void RefreshTargets() { Open(); }
    void NextTurn() { Open(); }
    // Every connector must be gone by now (their icons are); reports one that is left.
    void Close();
    void Draw();

    std::vector<GUI_IconConnector*> AllConnectors; // not owned
};

GUI_IconConnectionManager& GUI_GetIconConnectionManager();
