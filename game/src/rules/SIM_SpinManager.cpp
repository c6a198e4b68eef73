/*
 * Finds the pack's spin actions once, owns them for the life of the manager, and hands out plain
 * pointers to them by exact name.
 */
#include "SIM_SpinManager.h"

#include "GFileList.h"
#include "SIM_CampaignContent.h"

namespace
{
constexpr const char* SPIN_FILES = "data/spin/*.txt";
} // namespace

SIM_SpinManager::SIM_SpinManager()
{
    Initialise();
}

void SIM_SpinManager::Initialise()
{
    if (BLoaded)
        return;
    // Set before the search, so a search that finds no folder also counts as done.
    BLoaded = true;
    const std::string folder = SIM_FindCampaignFolder(SPIN_FILES);
    if (folder.empty())
        return;
    GFileList files;
    files.BFullPath = true;
    files.AddFiles(folder + "/" + SPIN_FILES);
    for (const std::string& path : files.Files)
    {
        auto action = std::make_unique<SIM_SpinEvent>();
        if (action->Initialise(path))
            Events.push_back(std::move(action));
    }
}

SIM_SpinEvent* SIM_SpinManager::GetEvent(const std::string& name) const
{
    for (const auto& action : Events)
    {
        if (action->Name == name)
            return action.get();
    }
    return nullptr;
}

void SIM_SpinManager::Reset()
{
    // Only the flags are cleared; the values read from the files stay as they are.
    for (const auto& action : Events)
        action->BUsed = false;
}

SIM_SpinManager& SIM_GetSpinManager()
{
    static SIM_SpinManager instance;
    return instance;
}
