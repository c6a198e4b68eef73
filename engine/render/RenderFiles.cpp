#include "RenderFiles.h"

#include "GDebugEngine.h"
#include "PlatformUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace RenderFiles
{
bool IsSafeName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false;
    size_t start = 0;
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
    std::error_code ec;
    return fs::is_regular_file(PlatformUtils::CorrectFileName(path), ec);
}

bool ReadAll(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    FILE* file = PlatformUtils::OpenFile(path, "rb");
    if (!file)
        return false;
    bool ok = true;
    uint8_t chunk[65536];
    for (;;)
    {
        size_t got = fread(chunk, 1, sizeof(chunk), file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < sizeof(chunk))
        {
            ok = !ferror(file);
            break;
        }
    }
    fclose(file);
    return ok;
}

std::vector<std::string> SubFolders(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(PlatformUtils::CorrectFileName(folder), ec), end; !ec && it != end;
         it.increment(ec))
    {
        std::string name = it->path().filename().string();
        if (!name.empty() && name[0] != '.' && it->is_directory(ec))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

static std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> MatchFiles(const std::string& pattern)
{
    std::vector<std::string> paths;
    size_t star = pattern.rfind('*');
    if (star == std::string::npos)
        return paths;
    std::string prefix = pattern.substr(0, star);
    std::string suffix = Lower(pattern.substr(star + 1));
    size_t slash = prefix.find_last_of("/\\");
    std::string folder = slash == std::string::npos ? "." : prefix.substr(0, slash);
    std::string namePrefix = Lower(slash == std::string::npos ? prefix : prefix.substr(slash + 1));
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(PlatformUtils::CorrectFileName(folder), ec), end; !ec && it != end;
         it.increment(ec))
    {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.' || !it->is_regular_file(ec))
            continue;
        std::string lower = Lower(name);
        if (lower.size() >= namePrefix.size() + suffix.size() && lower.compare(0, namePrefix.size(), namePrefix) == 0 &&
            lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        paths.push_back(prefix.substr(0, slash == std::string::npos ? 0 : slash + 1) + name);
    return paths;
}

bool WriteAtomically(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::string temporary = path + ".tmp";
    FILE* file = PlatformUtils::OpenFile(temporary, "wb");
    if (!file)
        return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = (fflush(file) == 0) && ok;
    ok = (fclose(file) == 0) && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}
} // namespace RenderFiles
