#include "SIM_LoadFileBuffer.h"

#include "GDebugEngine.h"
#include "PlatformUtils.h"

#include <cstdio>
#include <vector>

bool SIM_LoadFileBuffer::Load(const std::string& path)
{
    Release();
    FILE* file = PlatformUtils::OpenFile(path, "rb");
    if (!file)
    {
        GError("Failed to open file buffer source", __FILE__, __LINE__);
        return false;
    }
    std::string data;
    // Read to the end, whatever the file claims as its size.
    std::vector<char> chunk(1 << 16);
    size_t got = 0;
    while ((got = fread(chunk.data(), 1, chunk.size(), file)) > 0)
        data.append(chunk.data(), got);
    const bool failed = ferror(file) != 0;
    fclose(file);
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
