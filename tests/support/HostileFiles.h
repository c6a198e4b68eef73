#pragma once
// Files a player (or anyone who can write the player's folders) may leave where the game reads:
// a link out of the folder, a named pipe, a link to /dev/zero, a huge sparse file and a folder,
// each with the reason the rule for the player's files gives when it refuses it.

#include "GPlayerFile.h"
#include "TestSupport.h"

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport
{
struct HostileFile
{
    const char* Kind;
    const char* Reason;
};

inline const std::vector<HostileFile>& HostileFiles()
{
    static const std::vector<HostileFile> kinds = {
        {"link", "real path lies outside"},
        {"pipe", "is not a regular file"},
        {"zero", "is not a regular file"},
        {"huge", "is larger than"},
        {"folder", "is not a regular file"},
    };
    return kinds;
}

// Whether the log holds the one refusal line for path, giving reason.
inline bool HasRefusal(const std::string& log, const std::string& path, const std::string& reason)
{
    const std::string start = GPlayerFile::RefusalMessage(path, "");
    for (size_t at = log.find(start); at != std::string::npos; at = log.find(start, at + 1))
    {
        const size_t end = log.find('\n', at);
        if (log.substr(at, end == std::string::npos ? end : end - at).find(reason) != std::string::npos)
            return true;
    }
    return false;
}

// Holds every pipe it made open for writing, so that a reader that waited on the open would get
// it at once; should a reader then wait on a read, a watchdog lets go of the pipes after a while,
// so that a broken reader fails its test rather than hanging it. The watchdog only ever turns a
// hang into a failure: a sound reader never touches the pipes.
class HostileFileMaker
{
  public:
    explicit HostileFileMaker(std::string outside) : Outside(std::move(outside))
    {
        Watchdog = std::thread(
            [this]()
            {
                std::unique_lock<std::mutex> lock(Lock);
                Wake.wait_for(lock, std::chrono::seconds(20), [this]() { return Done; });
                ReleasePipes();
            });
    }
    ~HostileFileMaker()
    {
        {
            std::lock_guard<std::mutex> guard(Lock);
            Done = true;
        }
        Wake.notify_all();
        Watchdog.join();
    }
    HostileFileMaker(const HostileFileMaker&) = delete;
    HostileFileMaker& operator=(const HostileFileMaker&) = delete;

    // Makes a file of the kind at path; the huge one is just over sizeLimit bytes (sparse).
    void Make(const std::string& kind, const std::string& path, size_t sizeLimit, const std::string& content = "x\n")
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (kind == "link")
        {
            const std::string target = Outside + "/" + std::filesystem::path(path).filename().string();
            WriteFile(target, content);
            std::filesystem::create_symlink(target, path);
        }
        else if (kind == "pipe")
        {
            mkfifo(path.c_str(), 0600);
            std::lock_guard<std::mutex> guard(Lock);
            Pipes.push_back(open(path.c_str(), O_RDWR | O_NONBLOCK));
        }
        else if (kind == "zero")
            std::filesystem::create_symlink("/dev/zero", path);
        else if (kind == "huge")
        {
            std::ofstream big(path);
            big << content;
            big.seekp(static_cast<std::streamoff>(sizeLimit));
            big << "\n";
        }
        else if (kind == "folder")
            std::filesystem::create_directories(path);
    }

  private:
    void ReleasePipes()
    {
        for (int pipe : Pipes)
            if (pipe >= 0)
                close(pipe);
        Pipes.clear();
    }

    std::string Outside;
    std::mutex Lock;
    std::condition_variable Wake;
    bool Done = false;
    std::vector<int> Pipes;
    std::thread Watchdog;
};
} // namespace testsupport
