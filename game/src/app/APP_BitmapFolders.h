#pragma once
// Where the shell registers folders in which pictures are sought (the game's own, then each
// enabled mod's "data/bitmaps"). The renderer installs the real registry at start-up; until
// then, and in headless runs that draw nothing, registrations are dropped.

#include <string>

class APP_BitmapFolders
{
  public:
    virtual ~APP_BitmapFolders() = default;
    // The folder counts with all its sub-folders.
    virtual void AddBitmapDirectories(const std::string& folder) {}
};

APP_BitmapFolders& APP_GetBitmapFolders();
// Installs the renderer's registry; null puts back the one that drops everything. The object
// must live until it is replaced.
void APP_SetBitmapFolders(APP_BitmapFolders* folders);
