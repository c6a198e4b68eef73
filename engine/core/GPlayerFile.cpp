#include "GPlayerFile.h"

#include "GDebugEngine.h"
#include "PlatformUtils.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace
{
// Whether the opened file is the one whose real path lies inside the folder: the real path is
// checked, and then that it names the very file that was opened (not one swapped in since).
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

std::string Megabytes(size_t bytes)
{
    return std::to_string(bytes >> 20) + " MB";
}

int Refuse(const std::string& path, const std::string& why, std::string* reason, int descriptor = -1,
           bool missing = false)
{
    if (descriptor >= 0)
        close(descriptor);
    // A file not made yet (the options on a first start) is no fault.
    if (missing)
        GetDebug().Debug("%s", GPlayerFile::RefusalMessage(path, why).c_str());
    else
        GetDebug().Error("%s", GPlayerFile::RefusalMessage(path, why).c_str());
    if (reason)
        *reason = why;
    return -1;
}
} // namespace

int GPlayerFile::OpenRegular(const char* path, int flags, struct stat& info)
{
    // Opened without waiting for a writer, so that a named pipe is found out rather than waited
    // on; what it is is then asked of the open file itself.
    const int descriptor = open(path, flags | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    const bool known = fstat(descriptor, &info) == 0;
    if (!known || !S_ISREG(info.st_mode))
    {
        const int why = !known ? errno : S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
        close(descriptor);
        errno = why;
        return -1;
    }
    // A regular file never blocks; later reads behave as any other file's.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

std::string GPlayerFile::RefusalMessage(const std::string& path, const std::string& reason)
{
    return "Refused to open " + path + ": " + reason;
}

int GPlayerFile::Open(const std::string& path, const std::string& folder, size_t sizeLimit, std::string* reason)
{
    // The path as the folder's listing gave it: a backslash in a file's name is part of the
    // name here, and turned into a separator it could lead out of the folder.
    struct stat info
    {
    };
    const int descriptor = OpenRegular(path.c_str(), O_RDONLY, info);
    if (descriptor < 0)
    {
        const int error = errno;
        if (error == EISDIR || error == ENXIO)
            return Refuse(path, "it is not a regular file", reason);
        return Refuse(path, std::string("it cannot be opened (") + strerror(error) + ")", reason, -1,
                      error == ENOENT);
    }
    if (!LiesInside(info, path, folder))
        return Refuse(path, "its real path lies outside " + folder, reason, descriptor);
    if (static_cast<unsigned long long>(info.st_size) > sizeLimit)
        return Refuse(path, "it is larger than " + Megabytes(sizeLimit), reason, descriptor);
    return descriptor;
}

bool GPlayerFile::Read(const std::string& path, const std::string& folder, std::string& data, size_t sizeLimit,
                       size_t readLimit, std::string* reason)
{
    data.clear();
    const int descriptor = Open(path, folder, sizeLimit, reason);
    if (descriptor < 0)
        return false;
    // A whole read goes one byte past the limit, to find a file that grew past it; a read of the
    // beginning only stops at its limit.
    const bool whole = readLimit > sizeLimit;
    const size_t cap = whole ? sizeLimit + 1 : readLimit;
    std::vector<char> chunk(std::min<size_t>(size_t(1) << 16, std::max<size_t>(cap, 1)));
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
    }
    close(descriptor);
    std::string why;
    if (failed)
        why = "it cannot be read";
    else if (whole && data.size() > sizeLimit)
        why = "it grew past " + Megabytes(sizeLimit) + " while it was read";
    if (why.empty())
        return true;
    data.clear();
    Refuse(path, why, reason);
    return false;
}
