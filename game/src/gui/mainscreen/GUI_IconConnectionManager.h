#pragma once
// The registry of the icons' connectors, whose animated lines show the links between the
// icons of the main screen. Its own issue builds the lines; until then there are none.

#include <vector>

class GUI_IconConnector;

class GUI_IconConnectionManager
{
  public:
    GUI_IconConnectionManager() = default;
    virtual ~GUI_IconConnectionManager() = default;
    GUI_IconConnectionManager(const GUI_IconConnectionManager&) = delete;
    GUI_IconConnectionManager& operator=(const GUI_IconConnectionManager&) = delete;

    void AddConnector(GUI_IconConnector*) {}
    void RemoveConnector(GUI_IconConnector*) {}
    // Builds every line again from the current links.
    void Open() {}
    void RefreshTargets() {}
    void Close() {}
    void Draw() {}

    std::vector<GUI_IconConnector*> AllConnectors; // not owned
};

GUI_IconConnectionManager& GUI_GetIconConnectionManager();
