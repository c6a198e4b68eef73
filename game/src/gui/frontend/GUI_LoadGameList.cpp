#include "GUI_LoadGameList.h"

#include "GUI_LoadGameStrip.h"

#include <filesystem>
#include <system_error>

GUI_SaveStripBase* GUI_LoadGameList::MakeStrip(const std::string& path)
{
    return new GUI_LoadGameStrip(path);
}

bool GUI_LoadGameList::Skips(const std::string& path) const
{
    // The length of exactly this file: GFile would read a '\\' of its name as a separator.
    std::error_code error;
    const auto length = std::filesystem::file_size(path, error);
    return !error && length <= SKIPPED_LENGTH;
}
