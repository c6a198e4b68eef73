/*
 * Fills the buffer from a file or from given text, both ending in LoadText, which rewinds the
 * position and mark.
 */
#include "SIM_LoadFileBuffer.h"

#include "GPlayerFile.h"

#include <cstdint>

bool SIM_LoadFileBuffer::Load(const std::string& path, const std::string& within, size_t limit, std::string* reason)
{
    Release();
    std::string data;
    // A limit of MAX_SIZE, the default, goes on as SIZE_MAX.
    if (!GPlayerFile::Read(path, within, data, MAX_SIZE, limit < MAX_SIZE ? limit : SIZE_MAX, reason))
        return false;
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
    // clear() alone would keep the capacity.
    Data.shrink_to_fit();
    Size = 0;
    Position = 0;
    Mark = 0;
}
