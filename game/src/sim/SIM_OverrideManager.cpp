/*
 * Turns each file that matches a pattern into one owned override and applies them in list order,
 * so a later file can change or delete what an earlier one set.
 */
#include "SIM_OverrideManager.h"

#include "GDeleteAll.h"
#include "GFileList.h"
#include "SIM_Override.h"

SIM_OverrideManager::~SIM_OverrideManager()
{
    Clear();
}

void SIM_OverrideManager::Load(const std::string& pattern)
{
    Clear();
    GFileList list;
    // Each listed name goes straight to SIM_Override::Load, which needs the folder too.
    list.BFullPath = true;
    list.AddFiles(pattern);
    for (const std::string& file : list.Files)
    {
        SIM_Override* item = new SIM_Override();
        item->Load(file);
        Overrides.push_back(item);
    }
}

void SIM_OverrideManager::Apply()
{
    for (SIM_Override* item : Overrides)
        item->Apply();
}

void SIM_OverrideManager::Clear()
{
    GDeleteAll(Overrides);
}

SIM_OverrideManager& SIM_GetOverrides()
{
    static SIM_OverrideManager manager;
    return manager;
}
