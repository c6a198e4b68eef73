#include "GFileList.h"

#include "GDebugEngine.h"
#include "GFile.h"
#include "GRand.h"
#include "PlatformUtils.h"

#include <zzip/zzip.h>

#include <algorithm>
#include <dirent.h>
#include <fnmatch.h>
#include <set>
#include <strings.h>
#include <sys/stat.h>

namespace
{
std::string NamePattern(const std::string& pattern)
{
    return pattern == "*.*" ? "*" : pattern;
}

bool Matches(const std::string& pattern, const std::string& name)
{
    return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

// The entries of a folder, hidden ones aside, that are folders (or, without folders, that are
// not) and match the pattern, each after the prefix, in the order the folder gives them.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& names, bool folders,
                                    const std::string& prefix)
{
    std::vector<std::string> found;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return found;
    while (struct dirent* entry = readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name[0] == '.')
            continue;
        const bool isFolder =
            entry->d_type == DT_DIR || (entry->d_type == DT_UNKNOWN && GFile::IsDirectory(folder + name));
        if (isFolder == folders && Matches(names, name))
            found.push_back(prefix + name);
    }
    closedir(dir);
    return found;
}

// What a pattern asks of an archive it runs through: the archive, the folder inside it and
// the pattern for the names in that folder.
struct ArchivePattern
{
    std::string Archive;
    std::string Folder;
    std::string Names;
};

// False when the pattern does not look inside an archive ("data/mods/*.zip" lists archive
// files as ordinary files).
bool ParseArchivePattern(const std::string& pattern, ArchivePattern& out)
{
    size_t length = 0;
    size_t at = GFindArchiveExtension(pattern, length);
    if (at == std::string::npos || (at > 0 && pattern[at - 1] == '*'))
        return false;
    size_t lastSlash = pattern.rfind('/');
    if (lastSlash == std::string::npos)
        return false;
    size_t end = at + length;
    out.Archive = pattern.substr(0, end);
    size_t start = end + 1; // one separator follows the extension
    out.Folder = start < lastSlash ? pattern.substr(start, lastSlash - start) : std::string();
    for (size_t pos = out.Folder.find("//"); pos != std::string::npos; pos = out.Folder.find("//", pos + 1))
        out.Folder.erase(pos, 1);
    out.Names = NamePattern(pattern.substr(lastSlash + 1));
    return true;
}

std::vector<std::string> MemberNames(const std::string& archive)
{
    std::vector<std::string> names;
    ZZIP_DIR* dir = GOpenArchiveDir(archive);
    if (!dir)
        return names;
    ZZIP_DIRENT entry;
    while (zzip_dir_read(dir, &entry))
        names.push_back(entry.d_name);
    zzip_dir_close(dir);
    return names;
}

// Members listed under a folder of the archive: the folder part equal without regard to case,
// the name matching. Members at the archive's top level have no folder and are never listed.
bool InArchiveFolder(const std::string& member, const ArchivePattern& pattern)
{
    return member.find('/') != std::string::npos &&
           strcasecmp(DirName(member).c_str(), pattern.Folder.c_str()) == 0 &&
           Matches(pattern.Names, BaseName(member));
}
} // namespace

void GFileList::AddFiles(const std::string& pattern)
{
    std::string path = PlatformUtils::CorrectFileName(pattern);
    if (BFullPath)
    {
        size_t star = path.find('*');
        Prefix = star != std::string::npos ? path.substr(0, star) : path.substr(0, path.rfind('/') + 1);
    }
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return;
    std::string folder = path.substr(0, slash + 1);
    std::string names = NamePattern(path.substr(slash + 1));

    std::vector<std::string> found = ListFolder(folder, names, false, Prefix);

    ArchivePattern archive;
    if (ParseArchivePattern(path, archive))
    {
        for (const std::string& member : MemberNames(archive.Archive))
        {
            if (member.empty() || member.back() == '/' || !InArchiveFolder(member, archive))
                continue;
            GetDebug().Debug("Adding for [file] %s/%s -- %s", archive.Folder.c_str(), archive.Names.c_str(),
                             member.c_str());
            found.push_back(Prefix + BaseName(member));
        }
    }

    // Sorted, so that every machine reads the same files in the same order.
    std::sort(found.begin(), found.end());
    Files.insert(Files.end(), found.begin(), found.end());
}

void GFileList::AddDirectories(const std::string& pattern)
{
    std::string path = PlatformUtils::CorrectFileName(pattern);
    size_t star = path.find('*');
    if (BFullPath)
        Prefix = path.substr(0, star);
    if (star == std::string::npos)
        return;
    std::string folder = path.substr(0, star);
    if (folder.empty())
        folder = "./";
    std::string names = NamePattern(path.substr(star));

    std::vector<std::string> found = ListFolder(folder, names, true, Prefix);

    ArchivePattern archive;
    if (ParseArchivePattern(path, archive))
    {
        // A folder is listed whether the archive has an entry for it or only for files in it
        // (many tools write no folder entries), so that an archive mod lists what the same
        // mod unpacked would.
        std::set<std::string> folders;
        for (const std::string& member : MemberNames(archive.Archive))
        {
            for (size_t slash = member.find('/'); slash != std::string::npos; slash = member.find('/', slash + 1))
            {
                const std::string inner = member.substr(0, slash);
                if (InArchiveFolder(inner, archive) && folders.insert(inner).second)
                    GetDebug().Debug("Adding for [dir] %s/%s -- %s", archive.Folder.c_str(),
                                     archive.Names.c_str(), inner.c_str());
            }
        }
        for (const std::string& inner : folders)
            found.push_back(Prefix + BaseName(inner));
    }

    std::sort(found.begin(), found.end());
    Files.insert(Files.end(), found.begin(), found.end());
}

std::string GFileList::GetRandom() const
{
    if (Files.empty())
        return std::string();
    return Files[static_cast<size_t>(GRand()) % Files.size()];
}
