#pragma once
// Hands a file, a folder or a web page from a button to the desktop's opener; when no opener
// can be started, the player is told in the game what could not be opened and where it is, so
// that they can open it themselves.

#include <string>

class GUI_DesktopOpener
{
  public:
    // A file or folder; a relative path is shown as the full path it stands for.
    // whatKey: the translation key of the message's opening words ("OPEN_MANUAL_FAILED"...).
    static bool OpenFile(const std::string& path, const char* whatKey);
    // A web address; anything but an http or https address is refused (and logged) by the
    // platform layer without a message, as the game's own settings name these addresses.
    static bool OpenWebPage(const std::string& address, const char* whatKey);

    // The text of the message that follows a hand-over that failed.
    static std::string FailureText(const char* whatKey, const std::string& where);

    static constexpr const char* TITLE_KEY = "OPEN_FAILED_TITLE";
};
