// File operations of the platform layer: opening plain files and archive members through
// zziplib, splitting archive paths, writing, removing and case-correcting paths.

#include "PlatformUtils.h"

#include "GDebugEngine.h"
#include "GPlayerFile.h"

#include <zzip/plugin.h>
#include <zzip/zzip.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// zziplib refuses longer names; refusing them here keeps the failure reported the usual way.
constexpr size_t PATH_LIMIT = 1024;

const char* const ARCHIVE_EXTENSIONS[] = {".zip", ".ZIP", ".qzmod", ".QZMOD", nullptr};

// zziplib's own I/O opens real files without a permission argument, which leaves a created
// file's permissions undefined; this one gives new files 0644 before the process mask.
int OpenWithMode(zzip_char_t* name, int flags, ...)
{
    if ((flags & O_ACCMODE) != O_RDONLY)
        return open(name, flags, 0644);
    // What is read may have been put there by the player (an archive beside a folder, a mod):
    // a pipe would block the open, a device never end.
    struct stat info;
    const int descriptor = GPlayerFile::OpenRegular(name, flags, info);
    if (descriptor < 0 && errno == ENXIO)
        GetDebug().Error("%s", GPlayerFile::RefusalMessage(name, "it is not a regular file").c_str());
    return descriptor;
}

zzip_plugin_io_t FileIo()
{
    static zzip_plugin_io_handlers io = []()
    {
        zzip_plugin_io_handlers handlers;
        zzip_init_io(&handlers, 0);
        handlers.fd.open = &OpenWithMode;
        return handlers;
    }();
    return &io;
}

// The C stream mode letters as open() flags and zziplib modes; 'i' compares member names
// without regard to case.
void ParseMode(const std::string& mode, int& flags, int& modes)
{
    flags = 0;
    modes = 0664;
    bool plus = mode.find('+') != std::string::npos;
    for (char c : mode)
    {
        if (c == 'r')
            flags |= plus ? O_RDWR : O_RDONLY;
        else if (c == 'w')
            flags |= (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        else if (c == 'a')
            flags |= (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        else if (c == 'i')
            modes |= ZZIP_CASELESS;
    }
}

bool Exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

struct ConfinedFolders
{
    std::mutex Lock;
    std::vector<std::string> Folders;
};

ConfinedFolders& GetConfinedFolders()
{
    static ConfinedFolders confined;
    return confined;
}

ConfinedFolders& GetPlainFolders()
{
    static ConfinedFolders plain;
    return plain;
}

void SetFolders(ConfinedFolders& list, const std::vector<std::string>& folders)
{
    std::lock_guard<std::mutex> guard(list.Lock);
    list.Folders.clear();
    for (std::string folder : folders)
    {
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (!folder.empty())
            list.Folders.push_back(folder);
    }
}

// The names in a folder, sorted, so that a case-insensitive match is the same on every machine.
std::vector<std::string> SortedNames(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    while (struct dirent* entry = readdir(dir))
    {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

const char* const* GArchiveExtensions()
{
    return ARCHIVE_EXTENSIONS;
}

ZZIP_DIR* GOpenArchiveDir(const std::string& archive)
{
    zzip_error_t error = ZZIP_NO_ERROR;
    return zzip_dir_open_ext_io(archive.c_str(), &error, GArchiveExtensions(), FileIo());
}

namespace
{
// The first place from where on that extension ends a path component ("a.zip/b" or "a.zip",
// never "a.zipx").
size_t FindAtComponentEnd(const std::string& path, const std::string& extension, size_t from)
{
    for (size_t at = path.find(extension, from); at != std::string::npos; at = path.find(extension, at + 1))
    {
        const size_t end = at + extension.size();
        if (end == path.size() || path[end] == '/')
            return at;
    }
    return std::string::npos;
}

// The plain folder (as listed) that the corrected path lies below; "" when none.
std::string PlainFolderAbove(const std::string& corrected)
{
    ConfinedFolders& plain = GetPlainFolders();
    std::lock_guard<std::mutex> guard(plain.Lock);
    for (const std::string& folder : plain.Folders)
        if (corrected.compare(0, folder.size() + 1, folder + "/") == 0)
            return folder;
    return std::string();
}
} // namespace

size_t GFindArchiveExtension(const std::string& path, size_t& length)
{
    // The user folder's own path is no archive, whatever its folders are called; only what
    // follows it can reach into one (a mod in its "mods").
    const size_t from = PlainFolderAbove(PlatformUtils::CorrectFileName(path)).size();
    size_t at = FindAtComponentEnd(path, ".zip", from);
    if (at != std::string::npos)
    {
        length = 4;
        return at;
    }
    at = FindAtComponentEnd(path, ".qzmod", from);
    length = at == std::string::npos ? 0 : 6;
    return at;
}

void PlatformUtils::SetConfinedFolders(const std::vector<std::string>& folders)
{
    SetFolders(GetConfinedFolders(), folders);
}

void PlatformUtils::SetPlainFolders(const std::vector<std::string>& folders)
{
    SetFolders(GetPlainFolders(), folders);
}

std::string PlatformUtils::PlainFolderOf(const std::string& path)
{
    const std::string corrected = CorrectFileName(path);
    const std::string folder = PlainFolderAbove(corrected);
    size_t length = 0;
    return !folder.empty() && GFindArchiveExtension(corrected, length) == std::string::npos ? folder
                                                                                            : std::string();
}

bool PlatformUtils::IsInsidePlainFolder(const std::string& path)
{
    return !PlainFolderOf(path).empty();
}

std::string PlatformUtils::RealPath(const std::string& path)
{
    char* real = realpath(path.c_str(), nullptr);
    if (!real)
        return std::string();
    std::string result = real;
    free(real);
    return result;
}

bool PlatformUtils::IsInsideConfinedFolder(const std::string& path)
{
    ConfinedFolders& confined = GetConfinedFolders();
    std::lock_guard<std::mutex> guard(confined.Lock);
    for (const std::string& folder : confined.Folders)
    {
        if (path.compare(0, folder.size() + 1, folder + "/") != 0)
            continue;
        const std::string realFolder = RealPath(folder);
        const std::string realFile = RealPath(path);
        // A file that does not exist is left to the open to report.
        if (realFile.empty())
            return true;
        return !realFolder.empty() && realFile.compare(0, realFolder.size() + 1, realFolder + "/") == 0;
    }
    return true;
}

ZZIP_FILE* PlatformUtils::OpenFileZIP(const std::string& path, const char* mode)
{
    std::string name = CorrectFileName(path);
    if (!IsInsideConfinedFolder(name))
    {
        GetDebug().Error("Refused to open %s: its real path leaves the mod's folder", path.c_str());
        errno = EACCES;
        return nullptr;
    }
    std::string modeText = mode ? mode : "rb";
    // A file of the user folder is its own file only, whatever the folder's path looks like.
    const bool plain = IsInsidePlainFolder(name);
    size_t length = 0;
    size_t at = GFindArchiveExtension(name, length);
    // A path that ends at the extension names the archive file itself.
    if (at != std::string::npos && at + length + 1 < name.size())
    {
        // zziplib finds the archive itself by trying each recognised extension where the
        // path is cut at a '/', so the extension is dropped here.
        name.erase(at, length);
        modeText += 'i';
    }
    ZZIP_FILE* file = nullptr;
    if (name.size() >= PATH_LIMIT)
        errno = ENAMETOOLONG;
    else
    {
        int flags = 0;
        int modes = 0;
        ParseMode(modeText, flags, modes);
        // zziplib falls back on an archive named after any folder on the way up to the root
        // (and ".zip" in the working folder); below a plain folder only the real file will do,
        // so a missing one is not looked for at all.
        if (plain && !(flags & O_CREAT) && !Exists(name))
            errno = ENOENT;
        else
            file = zzip_open_ext_io(name.c_str(), flags, modes, GArchiveExtensions(), FileIo());
        if (file && !zzip_file_real(file) && plain)
        {
            zzip_close(file);
            file = nullptr;
            errno = ENOENT;
        }
        struct stat st;
        if (file && zzip_file_real(file) && fstat(zzip_realfd(file), &st) == 0 && S_ISDIR(st.st_mode))
        {
            // A folder opens as a real file descriptor but is no file to read.
            zzip_close(file);
            file = nullptr;
            errno = EISDIR;
        }
        ZZIP_STAT member;
        if (file && !zzip_file_real(file) && zzip_file_stat(file, &member) == 0 &&
            member.st_size > MAX_ARCHIVE_MEMBER)
        {
            GetDebug().Error("Refused to open %s: it expands to %lld bytes, more than %lld", path.c_str(),
                             static_cast<long long>(member.st_size), static_cast<long long>(MAX_ARCHIVE_MEMBER));
            zzip_close(file);
            file = nullptr;
            errno = EFBIG;
        }
    }
    if (!file)
        GetDebug().Debug("Failed to open file: %s : %d", path.c_str(), errno);
    return file;
}

std::string PlatformUtils::ZipSplit(const std::string& path, std::string& archive)
{
    std::string corrected = CorrectFileName(path);
    size_t length = 0;
    size_t at = GFindArchiveExtension(corrected, length);
    if (at == std::string::npos)
        return path;
    size_t end = at + length;
    archive = corrected.substr(0, end);
    // One separator follows the extension.
    return end + 1 < corrected.size() ? corrected.substr(end + 1) : std::string();
}

size_t PlatformUtils::zzip_fwrite(const void* data, size_t size, size_t, ZZIP_FILE* file)
{
    if (!file || !zzip_file_real(file))
        return 0;
    int fd = zzip_realfd(file);
    const char* bytes = static_cast<const char*>(data);
    size_t written = 0;
    while (written < size)
    {
        ssize_t n = write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    return written;
}

int PlatformUtils::RemoveFile(const std::string& path)
{
    return unlink(CorrectFileName(path).c_str());
}

bool PlatformUtils::CorrectFileNameCase(const std::string& path, std::string& out)
{
    std::string corrected = CorrectFileName(path);
    if (Exists(corrected))
    {
        out = path;
        return true;
    }
    std::string built;
    size_t start = 0;
    while (start <= corrected.size())
    {
        size_t slash = corrected.find('/', start);
        size_t end = slash == std::string::npos ? corrected.size() : slash;
        std::string part = corrected.substr(start, end - start);
        if (!part.empty() && part != "." && part != ".." && !Exists(built + part))
        {
            // The parent folder as built so far, without its trailing '/'.
            std::string parent = built.empty() ? "." : built == "/" ? "/" : built.substr(0, built.size() - 1);
            for (const std::string& name : SortedNames(parent))
            {
                if (strcasecmp(name.c_str(), part.c_str()) == 0)
                {
                    part = name;
                    break;
                }
            }
        }
        built += part;
        if (slash == std::string::npos)
            break;
        built += '/';
        start = slash + 1;
    }
    out = built;
    if (out != path)
        GetDebug().Debug("Case correcting: %s", out.c_str());
    return Exists(out);
}
