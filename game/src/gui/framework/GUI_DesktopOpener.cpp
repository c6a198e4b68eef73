/*
 * Asks the platform layer to open a file or a web page and turns a failed attempt into a message
 * in the game. Results go through Tell, which hands them back unchanged, so the caller also learns
 * whether the opener was started.
 */
#include "GUI_DesktopOpener.h"

#include "GTranslation.h"
#include "GUI_Message.h"
#include "PlatformUtils.h"

#include <filesystem>

namespace
{
bool Tell(bool opened, const char* whatKey, const std::string& where)
{
    if (!opened)
        GUI_Message::Create(GUI_DesktopOpener::TITLE_KEY, GUI_DesktopOpener::FailureText(whatKey, where));
    return opened;
}
} // namespace

std::string GUI_DesktopOpener::FailureText(const char* whatKey, const std::string& where)
{
    return GTranslation::GetString(whatKey) + " " + where;
}

bool GUI_DesktopOpener::OpenFile(const std::string& path, const char* whatKey)
{
    // Handed over as one argument of the opener: no shell sees it.
    std::error_code error;
    // The full path serves the message alone. LaunchFile gets the path as given, and the message
    // falls back to that one when the full path cannot be worked out.
    const std::filesystem::path full = std::filesystem::absolute(path, error).lexically_normal();
    return Tell(LaunchFile(path, true), whatKey, error ? path : full.string());
}

bool GUI_DesktopOpener::OpenWebPage(const std::string& address, const char* whatKey)
{
    if (!GIsWebAddress(address))
    {
        LaunchWebPage(address, ""); // logs why nothing opens
        return false;
    }
    return Tell(LaunchWebPage(address, ""), whatKey, address);
}
