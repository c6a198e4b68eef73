/*
 * Drives the shared GDebugEngine and reads debug.txt and errors.txt back to check formats, cut
 * lengths, assertion reports and the queue of boxes. Dialogs are switched off by an environment
 * variable, so a box that would be shown becomes a debug line to search for. Worker threads raise
 * the reports whose boxes must wait, and the test thread then shows them and compares counts and
 * log text.
 */
#include "GDebugEngine.h"
#include "PlatformUtils.h"
#include "LoggedTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

using testsupport::ReadFile;
using testsupport::TempFolder;

namespace
{
class DebugEngineTest : public testsupport::LoggedTest
{
  protected:
    void SetUp() override
    {
        // Set before the base class starts, so that even a box raised during its set-up opens no
        // window.
        setenv("PALVANE_NO_DIALOGS", "1", 1);
        LoggedTest::SetUp();
    }
};

size_t CountLines(const std::string& text)
{
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}
} // namespace

TEST_F(DebugEngineTest, StartEmptiesErrorLogAndOpensDebugLogWithHeader)
{
    // An entry has to be there first, or the empty log after Initialise would prove nothing.
    GetDebug().ErrorOut("old error");
    ASSERT_EQ(CountLines(ErrorText()), 1u);
    GetDebug().Initialise(Home.Path);
    EXPECT_EQ(ErrorText(), "");
    std::string debug = DebugText();
    EXPECT_TRUE(std::regex_search(debug, std::regex(R"(^\[\d\d:\d\d:\d\d\.\d{3}\]- ----DEBUG FILE----\n)")));
    EXPECT_NE(debug.find(PlatformUtils::GetOSDetails()), std::string::npos);
}

TEST_F(DebugEngineTest, ErrorLinesAreDatedAndAppended)
{
    GetDebug().ErrorOut("first");
    GetDebug().Error("second %d", 2);
    std::string errors = ErrorText();
    // regex_match has to cover the whole text, so these two lines, in this order, are all the log
    // may hold. The double colon between hours and minutes belongs to the format.
    EXPECT_TRUE(std::regex_match(errors, std::regex(R"(\d{4}-\d\d-\d\d - \d\d::\d\d - first\n)"
                                                    R"(\d{4}-\d\d-\d\d - \d\d::\d\d - second 2\n)")));
}

TEST_F(DebugEngineTest, StampsUseUtc)
{
    setenv("TZ", "Pacific/Kiritimati", 1); // fourteen hours ahead of UTC
    // Makes the C library take up the changed TZ before local time is asked for.
    tzset();
    GTimeParts utc = PlatformUtils::GetTimePartsForNow(false);
    GTimeParts local = PlatformUtils::GetTimePartsForNow(true);
    unsetenv("TZ");
    tzset();
    // The remainder covers the change of day: 15 hours UTC plus 14 is 29, which is 5 local time.
    EXPECT_EQ((utc.Hours + 14) % 24, local.Hours);
}

TEST_F(DebugEngineTest, WarningIsStampedLineFollowedByEmptyLine)
{
    GWarning("odd lookup", "sim.cpp", 12);
    std::string debug = DebugText();
    EXPECT_TRUE(std::regex_search(debug, std::regex(R"(\]- odd lookup:sim.cpp 12\n\n)")));
}

TEST_F(DebugEngineTest, LongTextsAreCutWhereDocumented)
{
    std::string long600(600, 'x');
    GetDebug().Debug("%s", long600.c_str());
    GetDebug().Error("%s", long600.c_str());
    GError(long600.c_str(), "f", 1);
    GetDebug().ErrorOut(long600.c_str());

    std::string errors = ErrorText();
    std::vector<size_t> runs;
    std::regex run("x+");
    for (auto it = std::sregex_iterator(errors.begin(), errors.end(), run); it != std::sregex_iterator(); ++it)
        runs.push_back(it->length());
    // Error cuts at 511. GError cuts its text together with file and line, so the x's fill all 511
    // and the ending is gone. ErrorOut writes what it is given, hence 600.
    EXPECT_EQ(runs, (std::vector<size_t>{511, 511, 600}));
    EXPECT_NE(DebugText().find(std::string(511, 'x') + "\n"), std::string::npos);
    // No run of 512 also means that the line standing for GError's box was cut, not just the one
    // from Debug.
    EXPECT_EQ(DebugText().find(std::string(512, 'x')), std::string::npos);
}

TEST_F(DebugEngineTest, AssertionsReportOnlyWhenFalseAndCallerGoesOn)
{
    GAssert(true, "a.cpp", 1, "fine");
    EXPECT_EQ(ErrorText(), "");

    bool reachedNext = false;
    GAssert(false, "rules/x.cpp", 42, "%s", "pseg");
    reachedNext = true;
    EXPECT_TRUE(reachedNext);
    std::string errors = ErrorText();
    EXPECT_NE(errors.find("Assertion failure:filename:rules/x.cpp,linenum:42,build:1.28.5 -- pseg\n"),
              std::string::npos);
    // The kept report is the logged text without its date and line end.
    EXPECT_EQ(GetBugReport(), "Assertion failure:filename:rules/x.cpp,linenum:42,build:1.28.5 -- pseg");
}

TEST_F(DebugEngineTest, ErrorBoxIsLoggedBeforeItIsShown)
{
    GError("Bad row", "data.cpp", 7);
    EXPECT_NE(ErrorText().find(" - Bad row:data.cpp 7\n"), std::string::npos);
    // With dialogs off the box itself becomes a debug line.
    EXPECT_NE(DebugText().find("Message box [Error] Bad row:data.cpp 7"), std::string::npos);
}

TEST_F(DebugEngineTest, WorkerThreadReportsAreLoggedAtOnceAndBoxesWaitForMainThread)
{
    std::thread worker([] {
        GAssert(false, "worker.cpp", 3, "pworker");
        GError("worker error", "worker.cpp", 4);
    });
    // After the join nothing more can be queued, so the counts below are exact.
    worker.join();
    std::string errors = ErrorText();
    EXPECT_NE(errors.find("-- pworker"), std::string::npos);
    EXPECT_NE(errors.find("worker error:worker.cpp 4"), std::string::npos);
    EXPECT_EQ(GetDebug().PendingBoxCount(), 2u);
    // The errors are logged already, but no box line may appear before ShowPendingBoxes runs.
    EXPECT_EQ(DebugText().find("Message box"), std::string::npos);
    EXPECT_EQ(GetDebug().ShowPendingBoxes(), 2);
    EXPECT_EQ(GetDebug().PendingBoxCount(), 0u);
    EXPECT_NE(DebugText().find("Message box [Error Occured] An unexpected error occured"), std::string::npos);
}

TEST_F(DebugEngineTest, BoxesQueuedByAWorkerAreBoundedTheOldestDropped)
{
    const size_t limit = GDebugEngine::MAX_PENDING_BOXES;
    std::thread worker(
        [limit]
        {
            // Three more than fit: with a limit of 32, reports 0 to 2 are pushed out and 3 to 34
            // remain. The semicolon after the number keeps a search for report 3 from matching
            // report 30.
            for (size_t i = 0; i < limit + 3; ++i)
                GError(("report " + std::to_string(i) + ";").c_str(), "worker.cpp", 5);
        });
    worker.join();
    EXPECT_EQ(GetDebug().PendingBoxCount(), limit);
    const std::string log = DebugText();
    for (int dropped : {0, 1, 2})
        EXPECT_NE(log.find("Message box dropped, " + std::to_string(limit) + " newer ones wait: Error: report " +
                           std::to_string(dropped) + ";"),
                  std::string::npos)
            << dropped;
    EXPECT_EQ(log.find("wait: Error: report 3;"), std::string::npos);
    EXPECT_EQ(GetDebug().ShowPendingBoxes(), static_cast<int>(limit));
    const std::string shown = DebugText();
    // Report 2 is in the log, but only in the line about dropping it; this prefix belongs to boxes
    // that were shown.
    EXPECT_EQ(shown.find("Message box [Error] report 2;"), std::string::npos);
    EXPECT_NE(shown.find("Message box [Error] report 3;"), std::string::npos);
    EXPECT_NE(shown.find("Message box [Error] report " + std::to_string(limit + 2) + ";"), std::string::npos);
}

TEST_F(DebugEngineTest, ShutdownEndsTheLogAndDropsLaterLines)
{
    GetDebug().DebugOut("before");
    GetDebug().Shutdown();
    GetDebug().DebugOut("after");
    std::string debug = DebugText();
    EXPECT_NE(debug.find("before"), std::string::npos);
    EXPECT_EQ(debug.find("after"), std::string::npos);
    // The end line is 13 characters long with its line end, so this also shows that nothing
    // follows it.
    EXPECT_EQ(debug.substr(debug.size() - 13), "END DEBUG---\n");
}

TEST(DebugFlags, SetAndTestExactNames)
{
    // The flag goes into the shared object, where this test leaves it set.
    GetDebug().SetFlag("drawlinks");
    EXPECT_TRUE(GetDebug().IsSet("drawlinks"));
    EXPECT_FALSE(GetDebug().IsSet("DrawLinks"));
}

TEST(Platform, MailAddressEscapesOnlyTheBody)
{
    // The space in the subject stays as it is, while in the body a space becomes %20 and a line
    // end %0A.
    EXPECT_EQ(GMailtoAddress("bug report", "a b\nc", "x@y.z"), "mailto:x@y.z?subject=bug report&body=a%20b%0Ac");
}
