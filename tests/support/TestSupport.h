#pragma once
// Helpers shared by the test suites: fresh temporary folders and whole-file reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport
{
// Draws by the C library's generator contract, so a test's damage or choice is the same on
// every machine.
class FixedDraws
{
  public:
    explicit FixedDraws(uint32_t seed) : State(seed) {}

    // A draw in 0..n-1 (0 for n = 0).
    size_t Below(size_t n)
    {
        State = State * 1103515245u + 12345u;
        return n == 0 ? 0 : (State >> 8) % n;
    }

  private:
    uint32_t State;
};

// A fresh folder under the system temporary folder, removed when the object goes.
class TempFolder
{
  public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "palvane-test-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        Path = made ? made : "";
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string operator/(const std::string& name) const { return Path + "/" + name; }
    std::string Path;
};

// Keeps the current folder and goes back to it when it goes, so that a test that changes folder
// (through Enter or otherwise) leaves the next one where it began.
class KeptFolder
{
  public:
    KeptFolder()
    {
        char* current = getcwd(nullptr, 0);
        Previous = current ? current : "";
        free(current);
    }
    ~KeptFolder()
    {
        if (!Previous.empty() && chdir(Previous.c_str()) != 0)
            ADD_FAILURE() << "could not return to " << Previous;
    }
    KeptFolder(const KeptFolder&) = delete;
    KeptFolder& operator=(const KeptFolder&) = delete;

    static bool Enter(const std::string& folder) { return chdir(folder.c_str()) == 0; }

  private:
    std::string Previous;
};

// Waits for what another thread or real time brings about (a sound's end, a thread's wait),
// however slow the machine: the bound only turns what never comes into a failure instead of a
// hang.
inline bool WaitUntil(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

// The little-endian 32-bit number at that offset of the bytes (a DDS header's fields).
inline uint32_t U32(const std::string& bytes, size_t offset)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return v;
}

// How many times what occurs in the text, overlapping occurrences included.
inline size_t Occurrences(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The names in a folder, sorted.
inline std::vector<std::string> Listing(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The lines of a list file that are neither empty nor a '#' comment (the generators' lists of
// the files they write).
inline std::vector<std::string> ListedLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(path));
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    }
    return lines;
}

// Runs a command line made only of constant test text; true when it exits 0.
inline bool Run(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}
} // namespace testsupport
