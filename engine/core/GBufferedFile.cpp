#include "GBufferedFile.h"

#include "GDebugEngine.h"
#include "GPlayerFile.h"
#include "PlatformUtils.h"

#include <sys/stat.h>
#include <zzip/zzip.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <unordered_map>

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

// The data files kept in memory: a turn that reloads its autosave rebuilds the model from the
// same few hundred files every time, and opening them through the archive layer cost more than
// reading what they say.
class KeptFiles
{
  public:
    // Beyond these, files are read as before, only not kept.
    static constexpr int64_t LARGEST_FILE = 4 << 20;
    static constexpr int64_t ALL_FILES = 64 << 20;

    // The kept text of the real file at that path, when the file there is still the one read,
    // with its version.
    bool Find(const std::string& path, std::unique_ptr<char[]>& data, int64_t& size, uint64_t& version)
    {
        struct stat now;
        if (stat(path.c_str(), &now) != 0 || !S_ISREG(now.st_mode))
            return false;
        std::lock_guard<std::mutex> guard(Lock);
        const auto found = Files.find(path);
        if (found == Files.end() || !Same(found->second.Identity, now))
            return false;
        const std::string& text = found->second.Text;
        data.reset(new (std::nothrow) char[text.empty() ? 1 : text.size()]);
        if (data)
            memcpy(data.get(), text.data(), text.size());
        size = static_cast<int64_t>(text.size());
        version = found->second.Version;
        return true;
    }

    // The version the real file at that path is kept as while it is the one read; 0 otherwise.
    uint64_t VersionOf(const std::string& path)
    {
        struct stat now;
        if (stat(path.c_str(), &now) != 0 || !S_ISREG(now.st_mode))
            return 0;
        std::lock_guard<std::mutex> guard(Lock);
        const auto found = Files.find(path);
        return found == Files.end() || !Same(found->second.Identity, now) ? 0 : found->second.Version;
    }

    // Keeps a file read whole, when it was the same before and after the read and was last
    // changed long enough ago; the version it is kept as, 0 when it is not.
    uint64_t Keep(const std::string& path, const struct stat& before, const struct stat& after, const char* data,
                  int64_t size)
    {
        if (!S_ISREG(before.st_mode) || !Same(before, after) || size != before.st_size || size > LARGEST_FILE)
            return 0;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double age = static_cast<double>(now.tv_sec - before.st_ctim.tv_sec) +
                           static_cast<double>(now.tv_nsec - before.st_ctim.tv_nsec) * 1e-9;
        if (age < MinimumAge.load())
            return 0;
        std::lock_guard<std::mutex> guard(Lock);
        auto found = Files.find(path);
        if (found != Files.end())
        {
            Total -= static_cast<int64_t>(found->second.Text.size());
            Files.erase(found);
        }
        if (Total + size > ALL_FILES)
            return 0;
        Files.emplace(path, Kept{before, std::string(data, static_cast<size_t>(size)), ++LastVersion});
        Total += size;
        return LastVersion;
    }

    std::atomic<double> MinimumAge{GBufferedFile::KEPT_FILE_MINIMUM_AGE};

  private:
    struct Kept
    {
        struct stat Identity;
        std::string Text;
        uint64_t Version = 0;
    };

    static bool Same(const struct stat& a, const struct stat& b)
    {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
               a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
    }

    std::mutex Lock;
    std::unordered_map<std::string, Kept> Files;
    int64_t Total = 0;
    uint64_t LastVersion = 0;
};

KeptFiles& GetKeptFiles()
{
    static KeptFiles kept;
    return kept;
}

// A data file, plain or inside a mod archive, read whole through the archive layer. A real file
// is kept under keptAs when that is given, and version set to what it is kept as.
bool LoadArchived(const std::string& path, std::unique_ptr<char[]>& data, int64_t& size, const std::string* keptAs,
                  uint64_t& version)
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
    struct stat before;
    const bool keep = keptAs && zzip_file_real(file) && fstat(zzip_realfd(file), &before) == 0;
    // A short read (an I/O error, or a file cut while being read) must not pass for the file.
    bool read = ReadAll(file, data.get(), size);
    struct stat after;
    if (read && keep && fstat(zzip_realfd(file), &after) == 0)
        version = GetKeptFiles().Keep(*keptAs, before, after, data.get(), size);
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

void GBufferedFile::SetKeptFileMinimumAge(double seconds)
{
    GetKeptFiles().MinimumAge = seconds;
}

uint64_t GBufferedFile::KeptVersionOf(const std::string& path)
{
    // The rules of Load: the player's files and archive members are never kept.
    if (path.empty() || !PlatformUtils::PlainFolderOf(path).empty())
        return 0;
    const std::string corrected = PlatformUtils::CorrectFileName(path);
    size_t length = 0;
    if (GFindArchiveExtension(corrected, length) != std::string::npos ||
        !PlatformUtils::IsInsideConfinedFolder(corrected))
        return 0;
    return GetKeptFiles().VersionOf(corrected);
}

bool GBufferedFile::Load(const std::string& path)
{
    Data.reset();
    Size = 0;
    Position = 0;
    LineNumber = 0;
    KeptVersion = 0;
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
    uint64_t version = 0;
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
    else
    {
        // A data file outside any archive may be kept; one kept is still subject to the rule
        // of the mods' folders, which can change while it is kept.
        const std::string corrected = PlatformUtils::CorrectFileName(path);
        size_t length = 0;
        const bool keepable = GFindArchiveExtension(corrected, length) == std::string::npos;
        const bool kept = keepable && PlatformUtils::IsInsideConfinedFolder(corrected) &&
                          GetKeptFiles().Find(corrected, data, size, version);
        if (!kept && !LoadArchived(path, data, size, keepable ? &corrected : nullptr, version))
            return false;
    }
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
    KeptVersion = version;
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
    int32_t end = Size;
    int32_t next = Size;
    if (const void* found = memchr(data + Position, '\n', static_cast<size_t>(Size - Position)))
    {
        end = static_cast<int32_t>(static_cast<const char*>(found) - data);
        next = end + 1;
        // A CR alone is an ordinary character; only CR LF ends a line.
        if (end > Position && data[end - 1] == '\r')
            --end;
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

std::string_view GBufferedFile::ReadLineView()
{
    const char* start = nullptr;
    int32_t count = 0;
    if (!NextLine(start, count))
        return std::string_view();
    return std::string_view(start, static_cast<size_t>(count));
}
