/*
 * Carries a save through one success flag: once the stream is open, a failure at any step skips
 * the rename, yet the stream is still closed and the temporary file deleted. A failed save is
 * logged and returned as false. The folder sweep knows leftovers by the shape of their names, so
 * its mark and suffix length must match the template given to mkstemp.
 */
#include "AtomicWrite.h"

#include "GDebugEngine.h"
#include "PlatformUtils.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

bool WriteFileAtomically(const std::string& path, const std::function<bool(FILE*)>& writer)
{
    std::string target = PlatformUtils::CorrectFileName(path);
    std::string temporary = target + ".tmp-XXXXXX";
    int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
    {
        GetDebug().Debug("Failed to open file: %s : %d", path.c_str(), errno);
        return false;
    }
    // mkstemp makes the file private to the user; give it the usual mode of a new file.
    fchmod(descriptor, 0644);
    FILE* stream = fdopen(descriptor, "w");
    if (!stream)
    {
        GetDebug().Debug("Failed to open file: %s : %d", path.c_str(), errno);
        close(descriptor);
        unlink(temporary.c_str());
        return false;
    }

    bool ok = writer(stream);
    ok = fflush(stream) == 0 && ok;
    ok = ok && !ferror(stream);
    // fflush only hands the text to the system; without fsync before the rename, a crash could
    // leave the target's name on incomplete text.
    ok = ok && fsync(fileno(stream)) == 0;
    // The close stands left of the && so that it runs after a failure too.
    ok = fclose(stream) == 0 && ok;
    if (ok && rename(temporary.c_str(), target.c_str()) != 0)
        ok = false;
    if (!ok)
    {
        GetDebug().Debug("Failed writing file: %s : %d", path.c_str(), errno);
        unlink(temporary.c_str());
    }
    return ok;
}

int RemoveStaleTemporaryFiles(const std::string& folder)
{
    static const std::string MARK = ".tmp-";
    constexpr size_t SUFFIX = 6; // the characters mkstemp fills in
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        // A name must be longer than 5 + 6 characters, which also keeps the subtraction from
        // wrapping: "a.tmp-AbC123" has 12 and matches at position 1.
        if (name.size() <= MARK.size() + SUFFIX ||
            name.compare(name.size() - SUFFIX - MARK.size(), MARK.size(), MARK) != 0)
            continue;
        // Only files: a folder of that name is nobody's half-written save.
        std::error_code kind;
        // is_regular_file follows links, so a link to a file needs its own test.
        if (!it->is_regular_file(kind) || it->is_symlink(kind))
            continue;
        std::error_code gone;
        if (std::filesystem::remove(it->path(), gone))
        {
            ++removed;
            GetDebug().Debug("Removed the temporary file %s left by an unfinished write", it->path().c_str());
        }
    }
    return removed;
}
