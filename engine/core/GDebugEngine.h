#pragma once
// Progress and error logs, and the four reporting functions built on them.
// Nothing here ends the program or throws: after a report the caller goes on.

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class GDebugEngine
{
  public:
    // Creates "<folder>/debug", opens an empty "debug.txt" and empties "errors.txt".
    // The calling thread becomes the main thread (message boxes are shown there).
    void Initialise(const std::string& folder);
    void DebugOut(const char* text);
    void Debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void ErrorOut(const char* text);
    void Error(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void ResetFile();
    void Shutdown();
    void SetFlag(const std::string& name);
    bool IsSet(const std::string& name) const;
    void SetDebugHeap(bool) {}

    const std::string& GetFolder() const { return Folder; }
    bool IsDebugFileOpen() const;

    // Version text written into assertion reports; the game object sets it at start-up.
    void SetBuildVersion(const std::string& version);
    std::string GetBuildVersion() const;

    // Message boxes asked for on another thread wait here until the main thread shows them;
    // beyond this many the oldest is dropped, with a log line, so a worker reporting in a
    // loop cannot fill the memory.
    static constexpr size_t MAX_PENDING_BOXES = 32;
    bool IsMainThread() const;
    struct PendingBox
    {
        int Icon;
        std::string Title, Text, Button1, Button2;
        std::string MailBody; // non-empty: answer 0 composes a bug report with this body
    };
    void QueueBox(const PendingBox& box);
    // Main thread: shows every queued box in order; returns how many were shown.
    int ShowPendingBoxes();
    size_t PendingBoxCount() const;

  private:
    void WriteStamped(const char* text);

    std::vector<std::string> Flags;
    FILE* DebugFile = nullptr;
    std::string Folder;
    std::string BuildVersion = "1.28.5";
    std::thread::id MainThread;
    bool BHasMainThread = false;
    mutable std::mutex Lock;
    mutable std::mutex BoxLock;
    std::vector<PendingBox> Boxes;
};

GDebugEngine& GetDebug();

// Address the bug report mail goes to; PALVANE_BUGREPORT_ADDRESS overrides it.
std::string GBugReportAddress();

// The text of the last assertion report, kept so that it can be mailed again.
std::string GetBugReport();

void GWarning(const char* message, const char* file, int line);
void GError(const char* message, const char* file, int line);
void GAssert(bool condition, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void GAssertEmail();
void WindowsError(const char* text);
inline void CheckDebugHeap(bool) {}

// Reports a failed expression with its own text, file and line.
#define GASSERT(expr) GAssert(static_cast<bool>(expr), __FILE__, __LINE__, "%s", #expr)
