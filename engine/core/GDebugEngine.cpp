/*
 * Writes time-stamped progress lines to debug.txt and dated lines to errors.txt, and turns
 * warnings, errors and failed assertions into log lines and message boxes. Initialise comes first:
 * it sets the folder, opens the progress log and makes the calling thread the main one. Boxes
 * raised on other threads go through ShowOrQueue into a queue that ShowPendingBoxes empties.
 * Logging takes Lock itself and a std::mutex cannot be taken twice by one thread, so the code here
 * lets go of its locks before it logs or shows a box.
 */
#include "GDebugEngine.h"

#include "GFile.h"
#include "PlatformUtils.h"
#include "TextHelpers.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace
{
constexpr size_t MESSAGE_LIMIT = 511;
constexpr size_t DETAIL_LIMIT = 255;
constexpr size_t REPORT_LIMIT = 1023;

std::mutex BugReportLock;
std::string BugReport;

std::string Cut(std::string text, size_t limit)
{
    // Checked first, because resize would pad a shorter text with zero bytes.
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

// Shows the box now on the main thread, or queues it for the main thread.
// Returns the answer, or -1 when the box was queued.
int ShowOrQueue(const GDebugEngine::PendingBox& box)
{
    GDebugEngine& debug = GetDebug();
    if (!debug.IsMainThread())
    {
        debug.QueueBox(box);
        return -1;
    }
    return PlatformUtils::MessageBox(box.Icon, box.Title, box.Text, box.Button1, box.Button2);
}

void SendBugReport(const std::string& body)
{
    PlatformUtils::LaunchEmail("bugreport", body, GBugReportAddress());
}
} // namespace

GDebugEngine& GetDebug()
{
    static GDebugEngine engine;
    return engine;
}

void GDebugEngine::Initialise(const std::string& folder)
{
    {
        // Set first, so that whatever the steps below report already finds the new folder and main
        // thread.
        std::lock_guard<std::mutex> guard(Lock);
        Folder = folder;
        MainThread = std::this_thread::get_id();
        BHasMainThread = true;
    }
    // Outside the lock: a folder that cannot be made is reported through a box, which logs.
    EnsureDirectoryExists(folder + "/debug");
    {
        std::lock_guard<std::mutex> guard(Lock);
        // On a repeated call the old handle is closed first, or it would leak.
        if (DebugFile)
            fclose(DebugFile);
        DebugFile = fopen((Folder + "/debug/debug.txt").c_str(), "w");
        // With line buffering each finished line is handed to the system at once, so it is not
        // lost in a buffer if the program crashes later.
        if (DebugFile)
            setvbuf(DebugFile, nullptr, _IOLBF, 1024);
    }
    if (IsDebugFileOpen())
    {
        DebugOut("----DEBUG FILE----");
        DebugOut(PlatformUtils::GetOSDetails().c_str());
    }
    // Opening for writing and closing again is what empties the file.
    if (FILE* errors = fopen((Folder + "/debug/errors.txt").c_str(), "w"))
        fclose(errors);
}

bool GDebugEngine::IsDebugFileOpen() const
{
    std::lock_guard<std::mutex> guard(Lock);
    return DebugFile != nullptr;
}

void GDebugEngine::WriteStamped(const char* text)
{
    // The time is taken before the lock, so lines from two threads can land slightly out of time
    // order.
    GTimeParts t = PlatformUtils::GetTimePartsForNow(false);
    std::lock_guard<std::mutex> guard(Lock);
    // Without an open log, as before Initialise or after Shutdown, the line is dropped silently.
    if (!DebugFile)
        return;
    fprintf(DebugFile, "[%02d:%02d:%02d.%03d]- %s\n", t.Hours, t.Minutes, t.Seconds, t.Milliseconds, text);
}

void GDebugEngine::DebugOut(const char* text)
{
    WriteStamped(text ? text : "");
}

void GDebugEngine::Debug(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The limit covers the formatted text alone; the stamp and the line end come on top of it.
    std::string text = Cut(FormatTextV(format, args), MESSAGE_LIMIT);
    va_end(args);
    DebugOut(text.c_str());
}

void GDebugEngine::ErrorOut(const char* text)
{
    std::string folder;
    {
        std::lock_guard<std::mutex> guard(Lock);
        // Copied, so that the file work below runs without the lock.
        folder = Folder;
    }
    // Opened and closed for each entry, so nothing waits in a buffer if the program dies. If the
    // file cannot be opened, the entry is dropped.
    FILE* errors = fopen((folder + "/debug/errors.txt").c_str(), "a");
    if (!errors)
        return;
    GTimeParts t = PlatformUtils::GetTimePartsForNow(false);
    fprintf(errors, "%4d-%02d-%02d - %02d::%02d - %s\n", t.Year, t.Month, t.Day, t.Hours, t.Minutes, text ? text : "");
    fflush(errors);
    fclose(errors);
}

void GDebugEngine::Error(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Cut(FormatTextV(format, args), MESSAGE_LIMIT);
    va_end(args);
    ErrorOut(text.c_str());
}

void GDebugEngine::ResetFile()
{
    {
        std::lock_guard<std::mutex> guard(Lock);
        if (DebugFile)
            fclose(DebugFile);
        DebugFile = fopen((Folder + "/debug/debug.txt").c_str(), "w");
    }
    DebugOut("----DEBUG FILE----");
}

void GDebugEngine::Shutdown()
{
    std::lock_guard<std::mutex> guard(Lock);
    if (!DebugFile)
        return;
    fputs("END DEBUG---\n", DebugFile);
    fclose(DebugFile);
    // Cleared so that later lines are dropped instead of written to a closed file, and a second
    // Shutdown does nothing.
    DebugFile = nullptr;
}

void GDebugEngine::SetFlag(const std::string& name)
{
    std::lock_guard<std::mutex> guard(Lock);
    Flags.push_back(name);
}

bool GDebugEngine::IsSet(const std::string& name) const
{
    std::lock_guard<std::mutex> guard(Lock);
    for (const std::string& flag : Flags)
        if (flag == name)
            return true;
    return false;
}

void GDebugEngine::SetBuildVersion(const std::string& version)
{
    std::lock_guard<std::mutex> guard(Lock);
    BuildVersion = version;
}

std::string GDebugEngine::GetBuildVersion() const
{
    std::lock_guard<std::mutex> guard(Lock);
    return BuildVersion;
}

bool GDebugEngine::IsMainThread() const
{
    std::lock_guard<std::mutex> guard(Lock);
    // Until Initialise has named a main thread, any thread counts as it, so boxes are shown at
    // once rather than queued.
    return !BHasMainThread || std::this_thread::get_id() == MainThread;
}

void GDebugEngine::QueueBox(const PendingBox& box)
{
    std::string dropped;
    {
        std::lock_guard<std::mutex> guard(BoxLock);
        // Making room before adding keeps the queue at its limit: with 32 boxes waiting, the next
        // one pushes out the oldest. Its text is copied first, as erase destroys it.
        if (Boxes.size() >= MAX_PENDING_BOXES)
        {
            dropped = Boxes.front().Title + ": " + Boxes.front().Text;
            Boxes.erase(Boxes.begin());
        }
        Boxes.push_back(box);
    }
    // Logged outside the queue's lock, which the log never takes.
    if (!dropped.empty())
        Debug("Message box dropped, %zu newer ones wait: %s", MAX_PENDING_BOXES, dropped.c_str());
}

size_t GDebugEngine::PendingBoxCount() const
{
    std::lock_guard<std::mutex> guard(BoxLock);
    return Boxes.size();
}

int GDebugEngine::ShowPendingBoxes()
{
    std::vector<PendingBox> boxes;
    {
        std::lock_guard<std::mutex> guard(BoxLock);
        // The swap takes the whole queue in one step, so workers can go on queueing while a box is
        // open. What they add then waits for the next call and is not in the returned count.
        boxes.swap(Boxes);
    }
    for (const PendingBox& box : boxes)
    {
        int answer = PlatformUtils::MessageBox(box.Icon, box.Title, box.Text, box.Button1, box.Button2);
        // GError and WindowsError leave MailBody empty, so answer 0 to one of their boxes sends
        // nothing.
        if (answer == 0 && !box.MailBody.empty())
            SendBugReport(box.MailBody);
    }
    return static_cast<int>(boxes.size());
}

std::string GBugReportAddress()
{
    const char* address = getenv("PALVANE_BUGREPORT_ADDRESS");
    // A variable that is set but empty counts as not set.
    if (address && *address)
        return address;
    return "bugs@palvane.invalid";
}

std::string GetBugReport()
{
    std::lock_guard<std::mutex> guard(BugReportLock);
    return BugReport;
}

void GWarning(const char* message, const char* file, int line)
{
    // This line end comes on top of the one the log adds, so an empty line follows the warning,
    // unless the text is over 511 characters and the cut takes it off.
    std::string text = Cut(FormatText("%s:%s %d\n", message ? message : "", file ? file : "", line), MESSAGE_LIMIT);
    GetDebug().DebugOut(text.c_str());
}

void GError(const char* message, const char* file, int line)
{
    std::string text = Cut(FormatText("%s:%s %d", message ? message : "", file ? file : "", line), MESSAGE_LIMIT);
    // Logged before the box, so the line survives even if the program dies while it is open.
    GetDebug().ErrorOut(text.c_str());
    ShowOrQueue({PlatformUtils::ICON_ERROR, "Error", text, "Dismiss", "", ""});
}

void GAssert(bool condition, const char* file, int line, const char* format, ...)
{
    if (condition)
        return;
    va_list args;
    va_start(args, format);
    std::string detail = Cut(FormatTextV(format ? format : "", args), DETAIL_LIMIT);
    va_end(args);
    std::string report = Cut(FormatText("Assertion failure:filename:%s,linenum:%d,build:%s -- %s", file ? file : "", line,
                                    GetDebug().GetBuildVersion().c_str(), detail.c_str()),
                             REPORT_LIMIT);
    {
        // Held only for the copy, since the box below may wait for the user.
        std::lock_guard<std::mutex> guard(BugReportLock);
        BugReport = report;
    }
    GetDebug().ErrorOut(report.c_str());
    GDebugEngine::PendingBox box{PlatformUtils::ICON_ERROR, "Error Occured", "An unexpected error occured",
                                 "Send Bug Report", "Dismiss", report};
    // A queued box returns -1, so no mail is sent here; ShowPendingBoxes sends it from the box's
    // MailBody once the user has answered.
    if (ShowOrQueue(box) == 0)
        SendBugReport(report);
}

void GAssertEmail()
{
    SendBugReport(GetBugReport());
}

void WindowsError(const char*)
{
    // Read before anything else, because the calls below may change errno.
    int error = errno;
    std::string text = Cut(FormatText("Error Occured (%d) %s", error, strerror(error)), MESSAGE_LIMIT);
    ShowOrQueue({PlatformUtils::ICON_INFORMATION, "Unexpected Error", text, "OK", "", ""});
}
