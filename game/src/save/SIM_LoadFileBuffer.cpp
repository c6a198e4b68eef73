#include "SIM_LoadFileBuffer.h"

#include "GDebugEngine.h"
#include "PlatformUtils.h"
#include "SIM_Format.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

bool SIM_LoadFileBuffer::Load(const std::string& path)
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
    if (static_cast<unsigned long long>(info.st_size) > MAX_SIZE)
    {
        close(descriptor);
        GError(SIM_Format("Failed to open file buffer source: %s is larger than %zu MB, far more than any saved game",
                          path.c_str(), MAX_SIZE >> 20)
                   .c_str(),
               __FILE__, __LINE__);
        return false;
    }
    std::string data;
    data.reserve(static_cast<size_t>(info.st_size));
    // Read to the end, whatever the file claimed as its size, but never past the limit.
    std::vector<char> chunk(1 << 16);
    bool failed = false;
    while (true)
    {
        const ssize_t got = read(descriptor, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failed = true;
        if (got <= 0)
            break;
        data.append(chunk.data(), static_cast<size_t>(got));
        if (data.size() > MAX_SIZE)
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
