#include "SIM_LoadFileBuffer.h"

#include "GDebugEngine.h"
#include "PlatformUtils.h"
#include "SIM_Format.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace
{
// Whether the open file is the one whose real path lies inside the folder: the real path is
// checked, and then that it names the very file that was opened.
bool LiesInside(const struct stat& opened, const std::string& path, const std::string& folder)
{
    const std::string realFolder = PlatformUtils::RealPath(folder);
    const std::string realFile = PlatformUtils::RealPath(path);
    if (realFolder.empty() || realFile.compare(0, realFolder.size() + 1, realFolder + "/") != 0)
        return false;
    struct stat named
    {
    };
    return stat(realFile.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}
} // namespace

bool SIM_LoadFileBuffer::Load(const std::string& path, const std::string& within, size_t limit)
{
    Release();
    // Opened without waiting for a writer, so that a named pipe is found out rather than waited
    // on; what it is is then asked of the open file itself.
    const int descriptor = open(PlatformUtils::CorrectFileName(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
    {
        GError("Failed to open file buffer source", __FILE__, __LINE__);
        return false;
    }
    struct stat info
    {
    };
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
    {
        close(descriptor);
        GError(SIM_Format("Failed to open file buffer source: %s is not a regular file", path.c_str()).c_str(),
               __FILE__, __LINE__);
        return false;
    }
    if (!within.empty() && !LiesInside(info, PlatformUtils::CorrectFileName(path), within))
    {
        close(descriptor);
        GError(SIM_Format("Failed to open file buffer source: %s really lies outside %s", path.c_str(), within.c_str())
                   .c_str(),
               __FILE__, __LINE__);
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > MAX_SIZE)
    {
        close(descriptor);
        GError(SIM_Format("Failed to open file buffer source: %s is larger than %zu MB, far more than any saved game",
                          path.c_str(), MAX_SIZE >> 20)
                   .c_str(),
               __FILE__, __LINE__);
        return false;
    }
    // A whole read goes one byte past the limit, to find a file that grew past it; a read of the
    // beginning only stops at its limit.
    const bool whole = limit >= MAX_SIZE;
    const size_t cap = whole ? MAX_SIZE + 1 : limit;
    std::string data;
    data.reserve(std::min(static_cast<size_t>(info.st_size), cap));
    std::vector<char> chunk(std::min<size_t>(size_t(1) << 16, cap));
    bool failed = false;
    while (data.size() < cap)
    {
        const ssize_t got = read(descriptor, chunk.data(), std::min(chunk.size(), cap - data.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failed = true;
        if (got <= 0)
            break;
        data.append(chunk.data(), static_cast<size_t>(got));
        if (whole && data.size() > MAX_SIZE)
        {
            close(descriptor);
            GError(SIM_Format("Failed to read in file data: %s grew past %zu MB", path.c_str(), MAX_SIZE >> 20).c_str(),
                   __FILE__, __LINE__);
            return false;
        }
    }
    close(descriptor);
    if (failed)
    {
        GError("Failed to read in file data", __FILE__, __LINE__);
        return false;
    }
    LoadText(std::move(data));
    return true;
}

void SIM_LoadFileBuffer::LoadText(std::string text)
{
    Data = std::move(text);
    Size = Data.size();
    Position = 0;
    Mark = 0;
}

void SIM_LoadFileBuffer::Release()
{
    Data.clear();
    Data.shrink_to_fit();
    Size = 0;
    Position = 0;
    Mark = 0;
}
