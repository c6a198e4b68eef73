/*
 * Runs the update check against a test HTTP server and a temporary home folder. A test sets the
 * server's replies, lets RunCheck play the frames of the main menu, and then compares the
 * updater's fields, the recorded box and dialog calls, the requests the server saw and the files
 * on disk. The first test leaves the updater out and calls CheckUpdate directly. The fixture
 * points the program's global objects at its own box, dialog and server through setters and
 * environment variables, and takes them back after each test.
 */
#include "APP_ConfirmDialog.h"
#include "APP_Game.h"
#include "APP_OnlineUpdater.h"
#include "APP_PleaseWaitBox.h"
#include "GDebugEngine.h"
#include "HeldJob.h"
#include "HttpTestServer.h"
#include "PlatformUtils.h"
#include "SIM_Server.h"
#include "SIM_ThreadManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unistd.h>

using testsupport::Listing;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::TestServer;
using testsupport::WriteFile;

namespace
{
// Records the box calls in order. The main thread creates and closes the box while the job sets
// its text, so the list is guarded by a lock and Calls() hands out a copy made under it.
class RecordingBox : public APP_PleaseWaitBox
{
  public:
    void Create() override { Log("create"); }
    void SetText(const std::string& text) override { Log("text " + text); }
    void Close() override { Log("close"); }
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> guard(Lock);
        return Seen;
    }

  private:
    void Log(const std::string& call)
    {
        std::lock_guard<std::mutex> guard(Lock);
        Seen.push_back(call);
    }
    std::mutex Lock;
    std::vector<std::string> Seen;
};

// Needs no lock, since ProcessThread puts the question on the main thread. The confirm action is
// kept but not called, so no test opens a folder or releases the game's resources.
class RecordingDialog : public APP_ConfirmDialog
{
  public:
    void Create(const std::string& text, const std::string& title, Action confirm, Action cancel) override
    {
        Questions.push_back(title + ": " + text);
        Confirm = confirm;
    }
    std::vector<std::string> Questions;
    Action Confirm = nullptr;
};

TestServer::Reply Answer(int status, const std::string& body)
{
    TestServer::Reply reply;
    reply.Status = status;
    reply.Body = body;
    return reply;
}

const std::string CHECK = "/palvane/server/check_update.php";

class UpdateCheckTest : public ::testing::Test
{
  protected:
    // The folder variables are set before InitDirectories, and the log is opened after it from
    // LogDirectory. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        testsupport::ClearProxyEnvironment();
        std::filesystem::create_directories(Root / "data");
        setenv("PALVANE_HOME", (Root / "home").c_str(), 1);
        setenv("PALVANE_DATA", (Root / "data").c_str(), 1);
        ASSERT_TRUE(GetGame().InitDirectories());
        GetDebug().Initialise(GetGame().LogDirectory);
        ASSERT_TRUE(Server.Running());
        setenv("PALVANE_UPDATE_HOST", Server.Host().c_str(), 1);
        setenv("PALVANE_UPDATE_SCHEME", "http", 1);
        SIM_GetServer().SetTimeouts(2000, 5000);
        APP_SetPleaseWaitBox(&Box);
        APP_SetConfirmDialog(&Dialog);
    }
    // Box and Dialog are members of the fixture and die after this, so the global pointers to them
    // have to be cleared first.
    void TearDown() override
    {
        APP_SetPleaseWaitBox(nullptr);
        APP_SetConfirmDialog(nullptr);
        SIM_GetServer().SetTimeouts(SIM_Server::DefaultConnectTimeoutMs, SIM_Server::DefaultTotalTimeoutMs);
        unsetenv("PALVANE_UPDATE_HOST");
        unsetenv("PALVANE_UPDATE_SCHEME");
        GetDebug().Shutdown();
    }

    // The main menu's frames, until the job has ended; false when it never did.
    bool RunCheck(APP_OnlineUpdater& updater)
    {
        updater.StartupCheck();
        // With a pause of 1 ms a frame the loop lasts at least 20 seconds, well past the 5000 ms
        // total timeout from SetUp. When StartupCheck starts no job, the first frame already
        // returns true, so true alone does not show that a check took place.
        for (int frame = 0; frame < 20000; ++frame)
        {
            updater.ProcessThread();
            if (!SIM_GetThreadManager().IsThreadRunning())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    std::string CheckFile() { return GetGame().UserDirectory + "/lst_chk.ini"; }
    std::string Today()
    {
        GTimeParts now = PlatformUtils::GetTimePartsForNow(false);
        // The whole file is compared, blank line included. For 5 March 2024 the lines are
        // "[config]", "day = 5", "month = 3" and "year = 2024", without leading zeros.
        return "[config]\nday = " + std::to_string(now.Day) + "\nmonth = " + std::to_string(now.Month) +
               "\nyear = " + std::to_string(now.Year) + "\n\n";
    }
    size_t Requests(const std::string& path)
    {
        size_t count = 0;
        // The query is cut off before comparing. A target without '?' makes find return npos, and
        // substr then keeps the whole target.
        for (const TestServer::Request& request : Server.Requests())
            count += request.Target.substr(0, request.Target.find('?')) == path;
        return count;
    }

    // Declared first and so destroyed last, after the server and the recorders.
    TempFolder Root;
    testsupport::KeptFolder Kept;
    TestServer Server;
    RecordingBox Box;
    RecordingDialog Dialog;
};
} // namespace

TEST_F(UpdateCheckTest, TheReplyTable)
{
    struct Case
    {
        int Status;
        std::string Body;
        std::string Answer;
    };
    // The third row holds most of the rules: the marker "message," also counts in the middle of a
    // line, the last one wins over "first.dmg", and the blanks and line end after "second" are
    // trimmed. A reply without the marker gives an empty answer, and the 404 and 500 rows give
    // ErrorAnswer although their bodies name a patch.
    const Case cases[] = {
        {200, "status,ok\nmessage,Palvane_1.29.dmg\n", "Palvane_1.29.dmg"},
        {200, "message,You have the latest version", "You have the latest version"},
        {200, "message,first.dmg\r\nmore text\r\nnew message,second  \r\n", "second"},
        {200, "<html>no answer here</html>\n", ""},
        {200, "", ""},
        {404, "message,hidden.dmg\n", SIM_Server::ErrorAnswer},
        {500, "message,broken.dmg\n", SIM_Server::ErrorAnswer},
    };
    SIM_Server& server = SIM_GetServer();
    server.LoadSettings();
    server.OpenConnection();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Body);
        Server.Set(CHECK, Answer(c.Status, c.Body));
        EXPECT_EQ(server.CheckUpdate(GetGame().VersionNumber), c.Answer);
        // The temporary reply is never left behind.
        EXPECT_TRUE(Listing(GetGame().WebDebugDirectory).empty());
    }
    ASSERT_FALSE(Server.Requests().empty());
    // The version goes out with six decimals, and the language is english while neither language
    // file below exists.
    EXPECT_EQ(Server.Requests()[0].Target, CHECK + "?&current_version=1.285000&platform=linux&lang=english");

    // An empty file is enough to choose the language. german.id is still there when french.id is
    // added, so the last request also shows that french goes first.
    WriteFile(Root / "data/german.id", "");
    server.CheckUpdate(1.285f);
    EXPECT_NE(Server.Requests().back().Target.find("&lang=german"), std::string::npos);
    WriteFile(Root / "data/french.id", "");
    server.CheckUpdate(1.285f);
    EXPECT_NE(Server.Requests().back().Target.find("&lang=french"), std::string::npos);
    server.CloseConnection();
}

TEST_F(UpdateCheckTest, APatchIsDownloadedShownAndAskedForOnce)
{
    Server.Set(CHECK, Answer(200, "message,Palvane_1.29.dmg\n"));
    // The length is given because the text holds a zero byte: 5 + 1 + 5 = 11. Without it the
    // string would end after "patch", and the test could not show that binary data arrives whole.
    Server.Set("/palvane/server/patches/Palvane_1.29.dmg", Answer(200, std::string("patch\0bytes", 11)));
    APP_OnlineUpdater updater;
    ASSERT_TRUE(RunCheck(updater));
    EXPECT_TRUE(updater.BPatchDownloaded);
    EXPECT_EQ(updater.PatchFile, "Palvane_1.29.dmg");
    EXPECT_EQ(ReadFile(GetGame().PatchDirectory + "/Palvane_1.29.dmg"), std::string("patch\0bytes", 11));
    EXPECT_EQ(Listing(GetGame().PatchDirectory), std::vector<std::string>{"Palvane_1.29.dmg"});
    EXPECT_EQ(Box.Calls(), (std::vector<std::string>{"create", "text PLEASEWAIT_CHECKINGUPDATES",
                                                     "text PLEASEWAIT_NEWPATCH", "close"}));
    ASSERT_EQ(Dialog.Questions, std::vector<std::string>{"PATCH_FOUND_TITLE: PATCH_FOUND_MESSAGE"});
    EXPECT_EQ(Dialog.Confirm, &APP_OnlineUpdater::OnInstallUpdate);
    EXPECT_EQ(ReadFile(CheckFile()), Today());
    updater.ProcessThread(); // the question is asked once
    EXPECT_EQ(Dialog.Questions.size(), 1u);

    // A second start on the same day asks nothing and shows nothing.
    size_t before = Server.Requests().size();
    // A fresh updater stands for a new program start, so the date can only come from the file. The
    // box stays at the four calls of the first run.
    APP_OnlineUpdater sameDay;
    ASSERT_TRUE(RunCheck(sameDay));
    EXPECT_TRUE(sameDay.BCheckedToday);
    EXPECT_EQ(Server.Requests().size(), before);
    EXPECT_EQ(Box.Calls().size(), 4u);

    // Another day: the check runs again, but the patch already in the folder is not fetched
    // again and no question is asked.
    WriteFile(CheckFile(), "[config]\nday = 1\nmonth = 1\nyear = 2000\n\n");
    APP_OnlineUpdater nextDay;
    ASSERT_TRUE(RunCheck(nextDay));
    // The flag still tells what the file held at the start; the job has since written today's date
    // without touching it.
    EXPECT_FALSE(nextDay.BCheckedToday);
    EXPECT_EQ(Requests(CHECK), 2u);
    EXPECT_EQ(Requests("/palvane/server/patches/Palvane_1.29.dmg"), 1u);
    EXPECT_FALSE(nextDay.BPatchDownloaded);
    EXPECT_EQ(Dialog.Questions.size(), 1u);
    EXPECT_EQ(ReadFile(CheckFile()), Today());
}

TEST_F(UpdateCheckTest, HostilePatchNamesAndBrokenDownloadsAreNotKept)
{
    // Each name contains ".dmg" and so passes the updater's first search; it is the file name test
    // that has to turn it down.
    const char* names[] = {"../../evil.dmg", "/tmp/evil.dmg", "a b.dmg",         "x.dmg;touch pwned",
                           "sub/dir.dmg",    "..dmg",         "%2e%2e%2fup.dmg", "patch.dmg?x=1"};
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        Server.Set(CHECK, Answer(200, std::string("message,") + name + "\n"));
        // Otherwise the second name would meet today's date, no check would run and the
        // expectations on the updater would pass without testing anything.
        std::filesystem::remove(CheckFile());
        APP_OnlineUpdater updater;
        ASSERT_TRUE(RunCheck(updater));
        EXPECT_FALSE(updater.BPatchDownloaded);
    }
    EXPECT_EQ(Requests(CHECK), std::size(names));
    EXPECT_EQ(Server.Requests().size(), std::size(names)); // never a patch request
    EXPECT_TRUE(Listing(GetGame().PatchDirectory).empty());
    EXPECT_TRUE(Dialog.Questions.empty());

    // A patch cut short on the way is not kept, and nothing is asked.
    TestServer::Reply cut = Answer(200, std::string(20000, 'p'));
    cut.Truncated = true;
    Server.Set(CHECK, Answer(200, "message,cut.dmg\n"));
    Server.Set("/palvane/server/patches/cut.dmg", cut);
    std::filesystem::remove(CheckFile());
    APP_OnlineUpdater updater;
    ASSERT_TRUE(RunCheck(updater));
    EXPECT_FALSE(updater.BPatchDownloaded);
    EXPECT_TRUE(Listing(GetGame().PatchDirectory).empty());
    EXPECT_TRUE(Dialog.Questions.empty());
}

TEST_F(UpdateCheckTest, AnOversizedReplyIsNeitherReadNorLogged)
{
    // Every reply line goes into the debug log: a reply beyond its bound is dropped whole.
    std::string flood;
    // The loop stops just past the bound, so the message line added below lies beyond it. A reply
    // merely cut at the bound would still bring filler lines into the log.
    while (flood.size() <= SIM_Server::MAX_REPLY_BYTES)
        flood += "filler line of the reply that nobody needs\n";
    // An announced length can give the size away before the body is read; without one, only the
    // bytes that arrive can show it.
    for (bool announced : {true, false})
    {
        SCOPED_TRACE(announced ? "with a length" : "without a length");
        TestServer::Reply reply = Answer(200, flood + "message,big.dmg\n");
        reply.NoLength = !announced;
        Server.Set(CHECK, reply);
        Server.Set("/palvane/server/patches/big.dmg", Answer(200, "patch"));
        std::filesystem::remove(CheckFile());
        APP_OnlineUpdater updater;
        ASSERT_TRUE(RunCheck(updater));
        EXPECT_FALSE(updater.BPatchDownloaded);
    }
    EXPECT_EQ(Requests("/palvane/server/patches/big.dmg"), 0u);
    const std::string log = ReadFile(GetGame().LogDirectory + "/debug/debug.txt");
    EXPECT_EQ(log.find("filler line"), std::string::npos);
    EXPECT_LT(log.size(), SIM_Server::MAX_REPLY_BYTES);
    EXPECT_TRUE(Listing(GetGame().WebDebugDirectory).empty());
}

TEST_F(UpdateCheckTest, AServerThatNeverAnswersTimesOut)
{
    TestServer::Reply silent;
    silent.Silent = true;
    Server.Set(CHECK, silent);
    // Replaces the 2000 and 5000 ms from SetUp to keep the wait short; TearDown restores the
    // defaults.
    SIM_GetServer().SetTimeouts(500, 1000);
    APP_OnlineUpdater updater;
    ASSERT_TRUE(RunCheck(updater));
    EXPECT_FALSE(updater.BPatchDownloaded);
    EXPECT_EQ(Box.Calls().back(), "close");
    EXPECT_TRUE(Dialog.Questions.empty());
    // The failed check counts as today's.
    EXPECT_EQ(ReadFile(CheckFile()), Today());
}

TEST_F(UpdateCheckTest, NoServerSetOrAJobRunningMeansNoCheck)
{
    // StartupCheck returns before it touches the box or the date file, so a later start on the
    // same day can still check once a server is set.
    unsetenv("PALVANE_UPDATE_HOST");
    APP_OnlineUpdater updater;
    ASSERT_TRUE(RunCheck(updater));
    EXPECT_TRUE(Server.Requests().empty());
    EXPECT_TRUE(Box.Calls().empty());
    EXPECT_FALSE(std::filesystem::exists(CheckFile()));

    // With a job already running the check is refused and its box closed again.
    setenv("PALVANE_UPDATE_HOST", Server.Host().c_str(), 1);
    ASSERT_TRUE(testsupport::HeldJob::Start("Save Game"));
    APP_OnlineUpdater refused;
    // RunCheck would not do here: the held job keeps the thread manager busy, so it would go
    // through all its frames and return false. The box is created before the thread is asked for,
    // hence "create" and then "close".
    refused.StartupCheck();
    EXPECT_EQ(Box.Calls(), (std::vector<std::string>{"create", "close"}));
    testsupport::HeldJob::Release();
    EXPECT_TRUE(Server.Requests().empty());
}
