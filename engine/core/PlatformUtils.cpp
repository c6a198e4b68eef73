#include "PlatformUtils.h"

#include "GClock.h"

#include "GDebugEngine.h"

#include <SDL.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// The private folders made this run to reach data trees not called "data", each holding one
// link named "data"; removed when the program ends.
class DataLinkFolders
{
  public:
    ~DataLinkFolders()
    {
        std::lock_guard<std::mutex> guard(Lock);
        for (const Entry& made : Made)
        {
            // A forked child ends without taking its parent's folders.
            if (made.Maker != getpid())
                continue;
            std::error_code ec;
            std::filesystem::remove(std::filesystem::path(made.Folder) / "data", ec);
            std::filesystem::remove(made.Folder, ec);
        }
    }

    // The folder whose "data" leads to tree, made on first use: mkdtemp gives it a name
    // nobody can predict and makes it private, so no other user can plant or swap the link.
    // "" when it cannot be made.
    std::string For(const std::string& tree)
    {
        std::lock_guard<std::mutex> guard(Lock);
        for (const Entry& made : Made)
        {
            if (made.Tree == tree)
                return made.Folder;
        }
        std::string base = EnvOr("XDG_RUNTIME_DIR");
        std::error_code ec;
        if (base.empty() || base[0] != '/' || !std::filesystem::is_directory(base, ec))
            base = std::filesystem::temp_directory_path(ec).string();
        if (ec || base.empty())
            return std::string();
        std::string folder = base + "/palvane-data-XXXXXX";
        if (!mkdtemp(folder.data()))
            return std::string();
        if (symlink(tree.c_str(), (folder + "/data").c_str()) != 0)
        {
            rmdir(folder.c_str());
            return std::string();
        }
        Made.push_back({tree, folder, getpid()});
        return folder;
    }

  private:
    struct Entry
    {
        std::string Tree, Folder;
        pid_t Maker;
    };
    std::mutex Lock;
    std::vector<Entry> Made;
};

DataLinkFolders& GetDataLinkFolders()
{
    static DataLinkFolders folders;
    return folders;
}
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
    {
        // Without HOME the password database names the home folder; a shared folder such as
        // the temporary one is never a stand-in, as any user could prepare it.
        std::vector<char> buffer(16384);
        struct passwd entry;
        struct passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir && found->pw_dir[0] == '/')
            home = found->pw_dir;
    }
    if (home.empty())
        return std::string();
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
        const std::string folder = GetDataLinkFolders().For(p.string());
        if (folder.empty())
            GetDebug().Debug("Could not make a folder to reach the data tree %s", p.string().c_str());
        return folder;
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

bool GIsWebAddress(const std::string& url)
{
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

bool PlatformUtils::LaunchWebPage(const std::string& url, const std::string&)
{
    // Addresses come from data files and settings: the desktop's opener would as readily run
    // a "file:" address or a local program, so only web addresses reach it.
    if (url.empty())
    {
        GetDebug().Debug("No web address to open");
        return false;
    }
    if (!GIsWebAddress(url))
    {
        GetDebug().Debug("Not an http or https address, not opened: %s", url.c_str());
        return false;
    }
    return Spawn({"xdg-open", url});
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

bool PlatformUtils::LaunchEmail(const std::string& subject, const std::string& body, const std::string& address)
{
    return Spawn({"xdg-open", GMailtoAddress(subject, body, address)});
}

bool PlatformUtils::LaunchFile(const std::string& path, bool)
{
    return Spawn({"xdg-open", path});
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

bool LaunchWebPage(const std::string& url, const std::string& second)
{
    return PlatformUtils::LaunchWebPage(url, second);
}

bool LaunchEmail(const std::string& subject, const std::string& body, const std::string& address)
{
    return PlatformUtils::LaunchEmail(subject, body, address);
}

bool LaunchFile(const std::string& path, bool flag)
{
    return PlatformUtils::LaunchFile(path, flag);
}
