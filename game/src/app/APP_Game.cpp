#include "APP_Game.h"

#include "APP_GameShell.h"
#include "APP_Options.h"
#include "AtomicWrite.h"
#include "GDebugEngine.h"
#include "PlatformUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Creates the folder and every missing parent, each private to the user. False, with errno
// set, when one cannot be made or the path is taken by something that is not a folder.
bool MakePrivateFolder(const std::string& path)
{
    std::string sofar;
    size_t from = 0;
    while (from <= path.size())
    {
        size_t slash = path.find('/', from);
        if (slash == std::string::npos)
            slash = path.size();
        sofar = path.substr(0, slash);
        from = slash + 1;
        if (sofar.empty())
            continue;
        struct stat st;
        if (stat(sofar.c_str(), &st) == 0)
        {
            if (!S_ISDIR(st.st_mode))
            {
                errno = ENOTDIR;
                return false;
            }
            continue;
        }
        if (mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// The user folder cannot be used: said on the terminal and to the player, naming the folder.
void ReportUserFolderProblem(const std::string& text)
{
    fprintf(stderr, "palvane: %s\n", text.c_str());
    GetDebug().Debug("%s", text.c_str());
    PlatformUtils::MessageBox(PlatformUtils::ICON_ERROR, "palvane", text, "OK", "");
}

bool EnsureFolder(const std::string& path)
{
    if (MakePrivateFolder(path))
        return true;
    int error = errno;
    GetDebug().Debug("Could not create folder %s", path.c_str());
    fprintf(stderr, "palvane: could not create the folder %s: %s\n", path.c_str(), strerror(error));
    errno = error;
    WindowsError(path.c_str()); // "Error Occured (%d) %s" for the player
    return false;
}

// "" when there is no home folder to put it in.
std::string UserFolder()
{
    const char* home = getenv("PALVANE_HOME");
    std::string personal;
    if (!(home && *home))
    {
        personal = PlatformUtils::GetUserPersonalDirectory();
        if (personal.empty())
            return std::string();
    }
    std::string folder = home && *home ? std::string(home) : personal + "/palvane";
    // Made absolute now: the working folder changes at the end of the folder set-up.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (!ec)
        folder = absolute.lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}
} // namespace

APP_Game::APP_Game()
{
    GetDebug().SetBuildVersion(Version);
}

bool APP_Game::InitDirectories()
{
    std::string user = UserFolder();
    if (user.empty())
    {
        ReportUserFolderProblem("there is no home folder for the user folder: set HOME or PALVANE_HOME");
        return false;
    }
    UserDirectory = user;
    LogDirectory = user;
    // The options, statistics, achievements and mod switches are the user's own: never taken
    // from an archive that happens to sit beside a folder above.
    PlatformUtils::SetPlainFolders({user});
    // Without the user folder none below it can be made: one report, naming it, is enough.
    if (!EnsureFolder(user) || !LockUserFolder(user))
        return false;
    bool ok = true;

    struct Sub
    {
        const char* Name;
        std::string* Field;
    };
    const Sub subs[] = {
        {"mods", &ModDirectory},
        {"savegames", &SaveDirectory},
        {"screenshots", &ScreenshotDirectory},
        {"steamfriends", &FriendPicturesDirectory},
        {"patches", &PatchDirectory},
        {"webdebug", &WebDebugDirectory},
        {"overrides", &OverridesDirectory},
    };
    for (const Sub& sub : subs)
    {
        *sub.Field = user + "/" + sub.Name;
        ok = EnsureFolder(*sub.Field) && ok;
    }
    // A write cut short by a crash leaves its temporary file behind; nothing writes yet.
    RemoveStaleTemporaryFiles(UserDirectory);
    RemoveStaleTemporaryFiles(SaveDirectory);

    APP_OptionsFolderKnown();

    if (!PlatformUtils::SetWorkingDir(PlatformUtils::GetResourceDirectory()))
    {
        GetDebug().Debug("Could not enter the resource folder %s",
                         PlatformUtils::GetResourceDirectory().c_str());
        ok = false;
    }
    return ok;
}

bool APP_Game::LockUserFolder(const std::string& folder)
{
    if (LockFile >= 0 && LockedFolder == folder)
        return true;
    UnlockUserFolder();
    const std::string path = folder + "/" + LOCK_FILE;
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0)
    {
        ReportUserFolderProblem("cannot use the user folder " + folder + ": " + strerror(errno));
        return false;
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        close(file);
        ReportUserFolderProblem(error == EWOULDBLOCK
                                    ? "another palvane is already using the user folder " + folder +
                                          "; only one may play from it at a time"
                                    : "cannot lock the user folder " + folder + ": " + strerror(error));
        return false;
    }
    LockFile = file;
    LockedFolder = folder;
    return true;
}

void APP_Game::UnlockUserFolder()
{
    if (LockFile >= 0)
        close(LockFile); // the lock goes with the file
    LockFile = -1;
    LockedFolder.clear();
}

void APP_Game::SetGameMode(int mode)
{
    GameModeNumber = mode;
    APP_GetGameShell().SetGameMode(mode);
}

void APP_Game::ScheduleRestart(int mode)
{
    APP_GetOptions().Set("RESTART_MODE", static_cast<float>(mode));
    APP_GetOptions().Save();
    BRestart = true;
}

void APP_Game::ReleaseResources()
{
    APP_GetGameShell().ReleaseResources();
}

void APP_Game::WritePrefs(int width, int height, unsigned display, bool windowed)
{
    bool written = WriteFileAtomically(PrefsPath(),
                                       [&](FILE* stream)
                                       {
                                           return fprintf(stream,
                                                          "[prefs]\nwidth = %d\nheight = %d\ndisplay = %d\n"
                                                          "windowed = %d\n",
                                                          width, height, static_cast<int>(display),
                                                          windowed ? 1 : 0) > 0;
                                       });
    GAssert(written, "app_game", __LINE__, "pfile");
}

void APP_Game::SilentRestart()
{
    APP_GetGameShell().MarkForRelaunch();
    ReleaseResources();
}

void APP_Game::Restore3D()
{
    GetDebug().DebugOut("Rebuilding Engine resources");
    APP_GetGameShell().Restore3D();
}

APP_Game& GetGame()
{
    static APP_Game game;
    return game;
}
