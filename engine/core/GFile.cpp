/*
 * Answers questions about files, deletes files and folder trees, creates folders and takes path
 * strings apart. FileExists and GetFileLength first split the path: a member inside an archive is
 * looked up in that archive's directory, with no second try on disk, while other paths are
 * corrected and passed to stat. Deleting and creating work on disk paths. A failed deletion is
 * logged through GetDebug, and a failed folder creation goes to WindowsError. No state is kept
 * between calls.
 */
#include "GFile.h"

#include "GDebugEngine.h"
#include "GFileList.h"
#include "PlatformUtils.h"

#include <zzip/zzip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Splits a path that reaches into an archive. A path that ends at the archive's extension
// names the archive file itself and is treated as a plain path.
bool SplitMemberPath(const std::string& path, std::string& archive, std::string& member)
{
    archive.clear();
    member = PlatformUtils::ZipSplit(path, archive);
    return !archive.empty() && !member.empty();
}

// Looks a member up in the archive's directory, without regard to case.
bool StatMember(const std::string& archive, const std::string& member, ZZIP_STAT& st)
{
    ZZIP_DIR* dir = GOpenArchiveDir(archive);
    if (!dir)
        return false;
    bool found = zzip_dir_stat(dir, member.c_str(), &st, ZZIP_CASELESS) == 0;
    zzip_dir_close(dir);
    return found;
}

void MakeFolder(const std::string& folder)
{
    // Anything of that name counts as present, even a file; the mkdir one level deeper then fails
    // with ENOTDIR.
    if (access(folder.c_str(), F_OK) == 0)
        return;
    // Another thread may have made it in the meantime.
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
        WindowsError("EnsureDirectoryExists");
}
} // namespace

bool GFile::FileExists(const std::string& path)
{
    std::string archive;
    std::string member;
    if (SplitMemberPath(path, archive, member))
    {
        ZZIP_STAT st;
        if (StatMember(archive, member, st))
            return true;
        GetDebug().Debug("Could not find file %s", path.c_str());
        return false;
    }
    struct stat st;
    return stat(PlatformUtils::CorrectFileName(path).c_str(), &st) == 0;
}

// A missing archive member gives 0, the same as an empty one, while a missing plain file gives
// 0xFFFFFFFF.
unsigned int GFile::GetFileLength(const std::string& path)
{
    std::string archive;
    std::string member;
    if (SplitMemberPath(path, archive, member))
    {
        ZZIP_STAT st;
        return StatMember(archive, member, st) ? static_cast<unsigned int>(st.st_size) : 0u;
    }
    struct stat st;
    if (stat(PlatformUtils::CorrectFileName(path).c_str(), &st) != 0)
        return 0xFFFFFFFFu;
    return static_cast<unsigned int>(st.st_size);
}

bool GFile::IsDirectory(const std::string& path)
{
    struct stat st;
    return stat(PlatformUtils::CorrectFileName(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void GFile::Delete(const std::string& path)
{
    std::string corrected = PlatformUtils::CorrectFileName(path);
    if (access(corrected.c_str(), W_OK) != 0)
    {
        GetDebug().DebugOut("GFile::Delete read only");
        return;
    }
    if (unlink(corrected.c_str()) != 0)
    {
        // Saved at once, because the logging calls may change errno before it is read.
        int error = errno;
        GetDebug().Debug("Error deleting file [%s] -> (%d)%s", corrected.c_str(), error, strerror(error));
    }
}

void GFile::EmptyThisDirectory(const std::string& folder)
{
    GFileList list;
    list.BFullPath = true;
    list.AddFiles(PlatformUtils::CorrectFileName(folder) + "*.*");
    for (const std::string& file : list.Files)
        if (!file.empty() && file.back() != '.')
            Delete(file);
}

// Removes the files first, then the subfolders by recursion, then the folder itself, as rmdir
// accepts only an empty folder. A file directly in it that cannot be unlinked ends the call with
// false; a failed rmdir is only logged and still gives true.
bool GFile::DeleteDirectory(const std::string& folder)
{
    std::string path = PlatformUtils::CorrectFileName(folder);
    // A link is removed as a file and never followed: what it points to is not ours to delete.
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
    {
        if (unlink(path.c_str()) != 0)
        {
            GetDebug().Debug("Error deleting %s", path.c_str());
            return false;
        }
        return true;
    }

    std::vector<std::string> folders;
    std::vector<std::string> files;
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
    // A successful fdopendir owns the descriptor and closedir releases it; only after its failure
    // must it be closed here.
    if (!dir && fd >= 0)
        close(fd);
    if (dir)
    {
        while (struct dirent* entry = readdir(dir))
        {
            // Skips "." and "..", without which the recursion would climb out of the folder, and
            // hidden entries with them.
            if (entry->d_name[0] == '.')
                continue;
            bool isFolder = entry->d_type == DT_DIR;
            // Some file systems give no type in the entry. The check then does not follow links,
            // so a link to a folder still counts as a file to unlink.
            if (entry->d_type == DT_UNKNOWN)
            {
                struct stat entrySt;
                isFolder = fstatat(dirfd(dir), entry->d_name, &entrySt, AT_SYMLINK_NOFOLLOW) == 0 &&
                           S_ISDIR(entrySt.st_mode);
            }
            (isFolder ? folders : files).push_back(path + "/" + entry->d_name);
        }
        closedir(dir);
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());

    for (const std::string& file : files)
    {
        if (unlink(file.c_str()) != 0)
        {
            GetDebug().Debug("Error deleting %s", file.c_str());
            return false;
        }
    }
    for (const std::string& sub : folders)
        DeleteDirectory(sub);
    if (rmdir(path.c_str()) != 0)
        GetDebug().Debug("Error removing %s", folder.c_str());
    return true;
}

void EnsureDirectoryExists(const std::string& path)
{
    std::string corrected = PlatformUtils::CorrectFileName(path);
    if (corrected.empty() || access(corrected.c_str(), F_OK) == 0)
        return;
    // Starts at 1 so that a leading '/' does not yield an empty folder name. For "a/b/c" the loop
    // makes "a" and "a/b", and the call after it makes the whole path.
    for (size_t i = 1; i < corrected.size(); ++i)
        if (corrected[i] == '/')
            MakeFolder(corrected.substr(0, i));
    MakeFolder(corrected);
}

std::string DirName(const std::string& path)
{
    size_t at = path.find_last_of("/\\");
    return at == std::string::npos ? path : path.substr(0, at);
}

std::string BaseName(const std::string& path)
{
    size_t at = path.find_last_of("/\\");
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string FileExtension(const std::string& path)
{
    size_t at = path.rfind('.');
    return at == std::string::npos ? path : path.substr(at);
}

std::string EnsureExtension(const std::string& name, const std::string& extension)
{
    // Always four characters are compared, which suits extensions such as ".txt".
    if (name.size() >= 5 && strncmp(name.c_str() + name.size() - 4, extension.c_str(), 4) == 0)
        return name;
    return name + extension;
}

std::string GetSafeFilename(const std::string& base, const std::string& extension)
{
    std::string name = base + "." + extension;
    for (int i = 1; GFile::FileExists(name); ++i)
        name = base + "(" + std::to_string(i) + ")." + extension;
    return name;
}

// Works byte by byte, so a character of two UTF-8 bytes becomes two underscores. Dots and
// separators are replaced as well, so pass a bare name and add folder and extension afterwards.
std::string MakeFilenameSafe(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
    {
        bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!safe)
            c = '_';
    }
    return out;
}

std::string G_GetCurrentDirectory()
{
    return PlatformUtils::GetResourceDirectory();
}
