#include "APP_Game.h"

#include "APP_GameShell.h"
#include "APP_Options.h"
#include "GDebugEngine.h"
#include "PlatformUtils.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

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

bool EnsureFolder(const std::string& path)
{
    if (MakePrivateFolder(path))
        return true;
    int error = errno;
    GetDebug().Debug("Could not create folder %s", path.c_str());
    errno = error;
    WindowsError(path.c_str()); // "Error Occured (%d) %s" for the player
    return false;
}

std::string UserFolder()
{
    const char* home = getenv("PALVANE_HOME");
    std::string folder =
        home && *home ? std::string(home) : PlatformUtils::GetUserPersonalDirectory() + "/palvane";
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
    bool ok = EnsureFolder(user);
    UserDirectory = user;
    LogDirectory = user;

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

    APP_OptionsFolderKnown();

    if (!PlatformUtils::SetWorkingDir(PlatformUtils::GetResourceDirectory()))
    {
        GetDebug().Debug("Could not enter the resource folder %s",
                         PlatformUtils::GetResourceDirectory().c_str());
        ok = false;
    }
    return ok;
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
