#include "GBufferedFile.h"

#include "GDebugEngine.h"
#include "GPlayerFile.h"
#include "PlatformUtils.h"

#include <zzip/zzip.h>

#include <cstring>
#include <new>

namespace
{
constexpr int64_t MAX_FILE_SIZE = 0x40000000; // 1 GiB

// The file's size: from the descriptor for a real file, from the archive's directory for a
// member (seeking to the end of a compressed member would inflate it all). -1 when unknown.
int64_t SizeOf(ZZIP_FILE* file)
{
    if (zzip_file_real(file))
    {
        int64_t size = zzip_seek(file, 0, SEEK_END);
        zzip_seek(file, 0, SEEK_SET);
        return size;
    }
    ZZIP_STAT st;
    if (zzip_file_stat(file, &st) != 0)
        return -1;
    return st.st_size;
}

bool ReadAll(ZZIP_FILE* file, char* data, int64_t size)
{
    int64_t done = 0;
    while (done < size)
    {
        zzip_ssize_t n = zzip_read(file, data + done, static_cast<zzip_size_t>(size - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A data file, plain or inside a mod archive, read whole through the archive layer.
bool LoadArchived(const std::string& path, std::unique_ptr<char[]>& data, int64_t& size)
{
    ZZIP_FILE* file = PlatformUtils::OpenFileZIP(path, "rb");
    if (!file)
    {
        GetDebug().DebugOut(("GBufferedFile failed to open file [" + path + "]").c_str());
        return false;
    }
    size = SizeOf(file);
    if (size < 0)
    {
        GetDebug().DebugOut(("GBufferedFile failed to read file [" + path + "]").c_str());
        zzip_close(file);
        return false;
    }
    if (size > MAX_FILE_SIZE)
    {
        GetDebug().ErrorOut("GBufferedFile File size > 1 gig");
        zzip_close(file);
        return false;
    }
    data.reset(new (std::nothrow) char[size > 0 ? size : 1]);
    if (!data)
    {
        zzip_close(file);
        return true; // reported by the caller
    }
    // A short read (an I/O error, or a file cut while being read) must not pass for the file.
    bool read = ReadAll(file, data.get(), size);
    zzip_close(file);
    if (!read)
    {
        GetDebug().DebugOut(("GBufferedFile failed to read file [" + path + "]").c_str());
        return false;
    }
    return true;
}
} // namespace

GBufferedFile::~GBufferedFile() = default;

bool GBufferedFile::Load(const std::string& path)
{
    Data.reset();
    Size = 0;
    Position = 0;
    LineNumber = 0;
    Path = path;
    BEndOfFile = true; // until the load succeeds the object reads as empty
    if (path.empty())
    {
        GetDebug().ErrorOut("GBufferedFile invalid file path");
        return false;
    }
    // The player's own files are read from the user folder alone, by the rule for every file of
    // the player's folders; the archive layer never looks for them elsewhere.
    const std::string userFolder = PlatformUtils::PlainFolderOf(path);
    std::unique_ptr<char[]> data;
    int64_t size = 0;
    if (!userFolder.empty())
    {
        std::string text;
        if (!GPlayerFile::Read(path, userFolder, text))
            return false;
        size = static_cast<int64_t>(text.size());
        data.reset(new (std::nothrow) char[size > 0 ? size : 1]);
        if (data)
            memcpy(data.get(), text.data(), text.size());
    }
    else if (!LoadArchived(path, data, size))
        return false;
    if (!data)
    {
        GetDebug().ErrorOut("Failed to allocate GBufferedFile data");
        return false;
    }
    // Our text files carry no byte-order mark; one left by an editor would spoil the first line.
    if (size >= 3 && memcmp(data.get(), "\xEF\xBB\xBF", 3) == 0)
    {
        memmove(data.get(), data.get() + 3, static_cast<size_t>(size - 3));
        size -= 3;
    }
    Data = std::move(data);
    Size = static_cast<int32_t>(size);
    BEndOfFile = false;
    return true;
}

bool GBufferedFile::NextLine(const char*& start, int32_t& length)
{
    if (Size == 0 || BEndOfFile || Position >= Size)
    {
        BEndOfFile = true;
        return false;
    }
    const char* data = Data.get();
    int32_t end = Position;
    int32_t next = Size;
    while (end < Size)
    {
        if (data[end] == '\n')
        {
            next = end + 1;
            break;
        }
        // A CR alone is an ordinary character; only CR LF ends a line.
        if (data[end] == '\r' && end + 1 < Size && data[end + 1] == '\n')
        {
            next = end + 2;
            break;
        }
        ++end;
    }
    start = data + Position;
    length = end - Position;
    Position = next;
    ++LineNumber;
    // The last line comes with the end flag.
    if (Position >= Size)
        BEndOfFile = true;
    return true;
}

void GBufferedFile::FGets(char* buffer, int length)
{
    const char* start = nullptr;
    int32_t count = 0;
    if (!NextLine(start, count))
        return;
    if (!buffer || length <= 0)
        return;
    int32_t copy = count;
    if (copy > length - 1)
    {
        copy = length - 1;
        GetDebug().Debug("Line %d of %s cut at %d characters", LineNumber, Path.c_str(), copy);
    }
    memcpy(buffer, start, static_cast<size_t>(copy));
    buffer[copy] = '\0';
}

void GBufferedFile::FGets(std::string& line)
{
    const char* start = nullptr;
    int32_t count = 0;
    if (NextLine(start, count))
        line.assign(start, static_cast<size_t>(count));
}
