/*
 * Keeps a plain list of connectors, which enter and leave it through their own constructors and
 * destructors, and passes rebuild and draw calls on to each in order of registration.
 */
#include "GUI_IconConnectionManager.h"

#include "GDebugEngine.h"
#include "GUI_IconConnector.h"

#include <algorithm>

GUI_IconConnectionManager& GUI_GetIconConnectionManager()
{
    static GUI_IconConnectionManager manager;
    return manager;
}

void GUI_IconConnectionManager::AddConnector(GUI_IconConnector* connector)
{
    AllConnectors.push_back(connector);
}

void GUI_IconConnectionManager::RemoveConnector(GUI_IconConnector* connector)
{
    AllConnectors.erase(std::remove(AllConnectors.begin(), AllConnectors.end(), connector),
                        AllConnectors.end());
}

void GUI_IconConnectionManager::Open()
{
    // The loop walks the vector itself, so a connector created or destroyed during CreateTargets
    // could leave the iterator dangling.
    for (GUI_IconConnector* connector : AllConnectors)
        connector->CreateTargets();
}

void GUI_IconConnectionManager::Close()
{
    GAssert(AllConnectors.empty(), __FILE__, __LINE__, "%s", "AllConnectors.empty()");
}

void GUI_IconConnectionManager::Draw()
{
    for (GUI_IconConnector* connector : AllConnectors)
        connector->Draw();
}
