#pragma once
// A test's own user folder: the game's user and save folders pointed into a temporary home,
// with no mod enabled, and the folders the game had put back afterwards.

#include "APP_Game.h"
#include "APP_ModSupport.h"

#include <filesystem>
#include <string>

namespace testsupport
{
class UserFolder
{
  public:
    void Use(const std::string& home)
    {
        SavedUser = GetGame().UserDirectory;
        SavedSaves = GetGame().SaveDirectory;
        GetGame().UserDirectory = home;
        GetGame().SaveDirectory = home + "/savegames";
        std::filesystem::create_directories(GetGame().SaveDirectory);
        APP_GetModSupport().EnabledFolders.clear();
        APP_GetModSupport().EnabledMods.clear();
    }

    void Restore()
    {
        GetGame().UserDirectory = SavedUser;
        GetGame().SaveDirectory = SavedSaves;
    }

  private:
    std::string SavedUser;
    std::string SavedSaves;
};
} // namespace testsupport
