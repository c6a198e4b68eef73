/*
 * Reads go through zzip in chunks, while writes go to a plain C file that takes its final name
 * only once complete. IsSafeName looks at the text of a name alone; the other functions don't call
 * it, so callers must do so first with names from data.
 */
#include "RenderFiles.h"

#include "PlatformUtils.h"

#include "GFile.h"
#include "GFileList.h"

#include <zzip/zzip.h>

#include <cstdio>

namespace RenderFiles
{
bool IsSafeName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false;
    size_t start = 0;
    // "a/.." splits into "a" and "..", and is refused; "a..b" is a single component of four
    // characters and passes.
    while (start <= name.size())
    {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    return true;
}

bool Exists(const std::string& path)
{
    return GFile::FileExists(path);
}

bool ReadAll(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    ZZIP_FILE* file = PlatformUtils::OpenFileZIP(path, "rb");
    if (!file)
        return false;
    // The length only sizes the reservation; the loop reads until zzip_read returns 0. After a
    // read error the bytes got so far stay in the vector.
    bytes.reserve(GFile::GetFileLength(path));
    uint8_t chunk[65536];
    bool ok = true;
    for (;;)
    {
        zzip_ssize_t got = zzip_read(file, chunk, sizeof(chunk));
        if (got < 0)
        {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    zzip_close(file);
    return ok;
}

std::vector<std::string> SubFolders(const std::string& folder)
{
    GFileList list;
    list.AddDirectories(folder + "/*.*");
    return list.Files;
}

std::vector<std::string> MatchFiles(const std::string& pattern)
{
    GFileList list;
    list.BFullPath = true;
    list.AddFiles(pattern);
    return list.Files;
}

bool WriteAtomically(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::string temporary = path + ".tmp";
    FILE* file = PlatformUtils::OpenFile(temporary, "wb");
    if (!file)
        return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The call stands before "&& ok" so that the file is flushed and closed even after a short
    // write.
    ok = (fflush(file) == 0) && ok;
    ok = (fclose(file) == 0) && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}
} // namespace RenderFiles
