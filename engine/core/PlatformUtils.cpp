#include "PlatformUtils.h"

#include "GClock.h"

#include "GDebugEngine.h"

#include <SDL.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace
{
std::string EnvOr(const char* name)
{
    const char* value = getenv(name);
    return value ? std::string(value) : std::string();
}

std::string ExecutableDirectory()
{
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::string();
    return self.parent_path().string();
}

bool HasDataFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    return std::filesystem::is_directory(folder / "data", ec);
}

// Starts a program with an argument list, without a shell, and reaps it in the background
// so no zombie is left. Returns false when it could not be started.
bool Spawn(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv[0].empty())
        return false;
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0)
    {
        GetDebug().Debug("Could not start %s : %d", argv[0].c_str(), rc);
        return false;
    }
    std::thread([pid]() {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

const char* HEX = "0123456789ABCDEF";
} // namespace

bool GNoDialogs()
{
    return EnvOr("PALVANE_NO_DIALOGS") == "1";
}

std::string PlatformUtils::GetUserPersonalDirectory()
{
    // The folder the application shell appends "palvane" to.
    std::string xdg = EnvOr("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/')
        return xdg;
    std::string home = EnvOr("HOME");
    if (home.empty())
        home = "/tmp";
    return home + "/.local/share";
}

std::string PlatformUtils::GetResourceDirectory()
{
    std::string data = EnvOr("PALVANE_DATA");
    if (!data.empty())
    {
        std::error_code ec;
        std::filesystem::path p = std::filesystem::absolute(data, ec).lexically_normal();
        if (!p.has_filename())
            p = p.parent_path();
        if (p.filename() == "data")
            return p.parent_path().string();
        // Data paths are relative paths beginning with "data/": a tree with another name is
        // reached through a private folder holding a link named "data".
        std::filesystem::path shim = std::filesystem::temp_directory_path(ec) /
                                     ("palvane-data-" + std::to_string(getuid()) + "-" +
                                      std::to_string(std::hash<std::string>()(p.string())));
        std::filesystem::create_directories(shim, ec);
        std::filesystem::path link = shim / "data";
        if (std::filesystem::read_symlink(link, ec) != p)
        {
            std::filesystem::remove(link, ec);
            std::filesystem::create_directory_symlink(p, link, ec);
        }
        return shim.string();
    }
    std::string exeDir = ExecutableDirectory();
    if (!exeDir.empty())
    {
        std::filesystem::path folder(exeDir);
        // The executable may sit anywhere inside a build tree below the source tree.
        for (int i = 0; i < 6 && !folder.empty(); ++i)
        {
            if (HasDataFolder(folder))
                return folder.string();
            if (folder == folder.parent_path())
                break;
            folder = folder.parent_path();
        }
    }
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
}

std::string PlatformUtils::GetSelfExecutable()
{
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

std::string PlatformUtils::GetOSDetails()
{
    struct utsname u;
    if (uname(&u) != 0)
        return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.version + " " + u.machine;
}

bool PlatformUtils::SetWorkingDir(const std::string& path)
{
    return chdir(path.c_str()) == 0;
}

unsigned int PlatformUtils::GetTicks()
{
    return GClock::Ticks();
}

GTimeParts PlatformUtils::GetTimePartsForNow(bool local)
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    time_t seconds = tv.tv_sec;
    struct tm parts;
    if (local)
        localtime_r(&seconds, &parts);
    else
        gmtime_r(&seconds, &parts);
    GTimeParts out;
    out.Milliseconds = static_cast<int>(tv.tv_usec / 1000);
    out.Seconds = parts.tm_sec;
    out.Minutes = parts.tm_min;
    out.Hours = parts.tm_hour;
    out.Day = parts.tm_mday;
    out.Month = parts.tm_mon + 1;
    out.Year = parts.tm_year + 1900;
    return out;
}

void PlatformUtils::TriggerBreakpoint()
{
    raise(SIGTRAP);
}

void PlatformUtils::LaunchWebPage(const std::string& url, const std::string&)
{
    Spawn({"xdg-open", url});
}

std::string GMailtoAddress(const std::string& subject, const std::string& body, const std::string& address)
{
    // Only the body is escaped; the subject and address go in as they are.
    std::string escaped;
    for (unsigned char c : body)
    {
        if (isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += static_cast<char>(c);
        else
        {
            escaped += '%';
            escaped += HEX[c >> 4];
            escaped += HEX[c & 15];
        }
    }
    return "mailto:" + address + "?subject=" + subject + "&body=" + escaped;
}

void PlatformUtils::LaunchEmail(const std::string& subject, const std::string& body, const std::string& address)
{
    Spawn({"xdg-open", GMailtoAddress(subject, body, address)});
}

void PlatformUtils::LaunchFile(const std::string& path, bool)
{
    Spawn({"xdg-open", path});
}

bool PlatformUtils::LaunchApplication(const std::string& path, const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv;
    argv.push_back(path);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return Spawn(argv);
}

bool PlatformUtils::ApplyPatch(const std::string& path)
{
    LaunchFile(path, true);
    return true;
}

int PlatformUtils::MessageBox(int icon, const std::string& title, const std::string& text, const std::string& button1,
                              const std::string& button2)
{
    if (GNoDialogs())
    {
        int answer = button2.empty() ? 0 : 1;
        GetDebug().Debug("Message box [%s] %s -> answered %d", title.c_str(), text.c_str(), answer);
        fprintf(stderr, "palvane: message box [%s] %s\n", title.c_str(), text.c_str());
        return answer;
    }
    Uint32 flags = icon == ICON_ERROR ? SDL_MESSAGEBOX_ERROR
                   : icon == ICON_WARNING ? SDL_MESSAGEBOX_WARNING
                                          : SDL_MESSAGEBOX_INFORMATION;
    SDL_MessageBoxButtonData buttons[2];
    int count = 0;
    buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, button1.c_str()};
    if (!button2.empty())
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, button2.c_str()};
    SDL_MessageBoxData data;
    data.flags = flags;
    data.window = SDL_GL_GetCurrentWindow();
    data.title = title.c_str();
    data.message = text.c_str();
    data.numbuttons = count;
    data.buttons = buttons;
    data.colorScheme = nullptr;
    int answer = -1;
    if (SDL_ShowMessageBox(&data, &answer) != 0)
        return -1;
    return answer;
}

std::string PlatformUtils::CorrectFileName(const std::string& path)
{
    std::string out = path;
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return out;
}

FILE* PlatformUtils::OpenFile(const std::string& path, const char* mode)
{
    FILE* f = fopen(CorrectFileName(path).c_str(), mode);
    if (!f)
        GetDebug().Debug("Failed to open file: %s : %d", path.c_str(), errno);
    return f;
}

void LaunchWebPage(const std::string& url, const std::string& second)
{
    PlatformUtils::LaunchWebPage(url, second);
}

void LaunchEmail(const std::string& subject, const std::string& body, const std::string& address)
{
    PlatformUtils::LaunchEmail(subject, body, address);
}

void LaunchFile(const std::string& path, bool flag)
{
    PlatformUtils::LaunchFile(path, flag);
}
