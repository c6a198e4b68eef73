#pragma once
// Everything that differs between desktop platforms: folders, the clock, message boxes,
// handing addresses, files and mails to the desktop, and opening files and archive members.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct zzip_file;
typedef struct zzip_file ZZIP_FILE;
struct zzip_dir;
typedef struct zzip_dir ZZIP_DIR;

struct GTimeParts
{
    int Milliseconds; // 0..999
    int Seconds;      // 0..60
    int Minutes;      // 0..59
    int Hours;        // 0..23
    int Day;          // 1..31
    int Month;        // 1..12
    int Year;         // four digits
};

class PlatformUtils
{
  public:
    enum IconType
    {
        ICON_INFORMATION = 0,
        ICON_WARNING = 1,
        ICON_ERROR = 2,
    };

    // Folders and system
    static std::string GetResourceDirectory();
    static std::string GetSelfExecutable();
    // The folder the user folder goes in: $XDG_DATA_HOME when absolute, else the home folder
    // (HOME, else the password database's) followed by "/.local/share"; "" when there is none.
    static std::string GetUserPersonalDirectory();
    static std::string GetOSDetails();
    static bool SetWorkingDir(const std::string& path);
    static unsigned int GetTicks();
    static GTimeParts GetTimePartsForNow(bool local);
    static void TriggerBreakpoint();

    // Handing over to the desktop: true when the desktop's opener was started, so a screen
    // can tell the player when nothing will open.
    static bool LaunchWebPage(const std::string& url, const std::string& second);
    static bool LaunchEmail(const std::string& subject, const std::string& body, const std::string& address);
    static bool LaunchFile(const std::string& path, bool flag);
    static bool LaunchApplication(const std::string& path, const std::vector<std::string>& arguments);
    static bool ApplyPatch(const std::string& path);

    // Modal box; answer 0 for the first button (Return), 1 for the second (Escape),
    // -1 when no box could be shown. With PALVANE_NO_DIALOGS=1 the box is logged and
    // answered with its default (the Escape button when there are two, else the first).
    static int MessageBox(int icon, const std::string& title, const std::string& text, const std::string& button1,
                          const std::string& button2);

    // Files
    static FILE* OpenFile(const std::string& path, const char* mode);
    // A member of an archive larger than MAX_ARCHIVE_MEMBER is not opened (a small archive
    // can expand to gigabytes), nor is a file below a confined folder whose real path leaves
    // that folder; each is reported in the error log.
    static ZZIP_FILE* OpenFileZIP(const std::string& path, const char* mode);
    static constexpr int64_t MAX_ARCHIVE_MEMBER = 64 << 20;
    // The folders (the mods' own) whose files must really lie inside them: a symbolic link
    // that leads out of one is refused when opened. Replaces the list.
    static void SetConfinedFolders(const std::vector<std::string>& folders);
    // The path with every link followed and every "." and ".." resolved; "" when it names
    // nothing.
    static std::string RealPath(const std::string& path);
    // False, when the path lies below a confined folder, but its real path does not.
    static bool IsInsideConfinedFolder(const std::string& path);
    // The folders (the user folder) whose files are read from the folder itself only: a path
    // below one that names no archive is never looked for in an archive named after a folder
    // above it. Replaces the list.
    static void SetPlainFolders(const std::vector<std::string>& folders);
    // The plain folder a path lies below, when what follows it names no archive (a mod archive
    // in the user folder's "mods" is read through the archive layer); "" otherwise.
    static std::string PlainFolderOf(const std::string& path);
    static bool IsInsidePlainFolder(const std::string& path);
    static std::string ZipSplit(const std::string& path, std::string& archive);
    static size_t zzip_fwrite(const void* data, size_t size, size_t count, ZZIP_FILE* file);
    static int RemoveFile(const std::string& path);
    static std::string CorrectFileName(const std::string& path);
    // True when the result names an existing entry.
    static bool CorrectFileNameCase(const std::string& path, std::string& out);
};

// The archive extensions every archive call recognises, in order, ending with a null entry
// (the form zziplib's extension lists take).
const char* const* GArchiveExtensions();

// The archive's directory, opened as every archive is (a pipe or a device is refused, not
// waited on); null when it cannot be opened. Closed with zzip_dir_close.
ZZIP_DIR* GOpenArchiveDir(const std::string& archive);

// Where a path reaches into an archive: the position of its first ".zip" that ends a path
// component, failing that of its first such ".qzmod" (a folder "h.zipx" is a plain folder),
// after the plain folder (the user folder) the path lies in, if any, whose own path is never an
// archive; std::string::npos when it holds neither. length receives the extension's length.
size_t GFindArchiveExtension(const std::string& path, size_t& length);

bool LaunchWebPage(const std::string& url, const std::string& second);
bool LaunchEmail(const std::string& subject, const std::string& body, const std::string& address);
bool LaunchFile(const std::string& path, bool flag);
inline bool IsVista() { return false; }
inline bool IsWindows7() { return false; }
inline bool IsWindowsXP() { return false; }

// An address that begins with "https://" or "http://", the only kind handed to the browser.
bool GIsWebAddress(const std::string& url);

// The "mailto" address LaunchEmail hands to the desktop.
std::string GMailtoAddress(const std::string& subject, const std::string& body, const std::string& address);

// True when PALVANE_NO_DIALOGS=1: every modal box becomes a log line answered with its default.
bool GNoDialogs();
