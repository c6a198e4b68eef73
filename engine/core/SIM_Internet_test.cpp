/*
 * Runs the shared HTTP client against a server on this machine and judges each request from
 * several sides: the value returned, the files left in a fresh download folder, the requests the
 * server recorded and the lines in the debug log. A test first registers replies by path, then
 * calls the client, then compares. The client object outlives each test, so the fixture sets its
 * host and time limits beforehand and puts the limits back afterwards. The last test drives the
 * client from two threads at once.
 */
#include "SIM_Internet.h"

#include "GDebugEngine.h"
#include "HttpTestServer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using testsupport::BindLoopback;
using testsupport::Listing;
using testsupport::ReadFile;
using testsupport::TestServer;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
class InternetTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Proxy settings in the environment could send loopback requests elsewhere, so they go
        // before the first request.
        testsupport::ClearProxyEnvironment();
        GetDebug().Initialise(Folder.Path);
        // A fatal failure here skips the test's body, but TearDown still runs.
        ASSERT_TRUE(Server.Running());
        // 2 seconds to connect and 5 in total, so a request that hangs fails its test soon instead
        // of after the default minute.
        GetInternet().SetTimeouts(2000, 5000);
        GetInternet().OpenLink(Server.Host());
        std::filesystem::create_directories(Downloads);
    }
    void TearDown() override
    {
        GetInternet().CloseLink();
        // The client is shared by the tests, so limits shortened here or in a test body would
        // otherwise carry over.
        GetInternet().SetTimeouts(SIM_Internet::DefaultConnectTimeoutMs, SIM_Internet::DefaultTotalTimeoutMs);
        GetDebug().Shutdown();
    }
    // Reads the file anew at each call, so a test sees what was logged up to that moment.
    std::string DebugText() { return ReadFile(Folder / "debug/debug.txt"); }

    TempFolder Folder;
    // Built from Folder, which must therefore stay declared above it: members are initialised in
    // the order of declaration.
    std::string Downloads = Folder / "downloads";
    TestServer Server;
};

// Fills in what most replies need. Special behaviour (Truncated, NoLength, Silent) is set on the
// returned reply before it goes to the server.
TestServer::Reply Answer(int status, const std::string& body, const std::string& headers = "")
{
    TestServer::Reply reply;
    reply.Status = status;
    reply.Body = body;
    reply.ExtraHeaders = headers;
    return reply;
}
} // namespace

TEST_F(InternetTest, DownloadWritesTheBodyOnSuccess)
{
    // The length is given because the body holds a zero byte, where a plain C string would end. 25
    // is the 24 written characters plus the literal's closing zero.
    std::string body("line one\r\nbinary \0\xff end\n", 25);
    Server.Set("/palvane/server/check.php", Answer(200, body));
    std::string local = Downloads + "/reply.html";

    // The path is passed without a leading slash and with a query; the recorded target below has
    // the slash added and the query unchanged.
    EXPECT_TRUE(GetInternet().DownloadFile("palvane/server/check.php?&v=1", local, true));
    EXPECT_EQ(ReadFile(local), body);
    // Comparing the whole listing also shows that the temporary file is gone.
    EXPECT_EQ(Listing(Downloads), std::vector<std::string>{"reply.html"});
    ASSERT_EQ(Server.Requests().size(), 1u);
    EXPECT_EQ(Server.Requests()[0].Method, "GET");
    EXPECT_EQ(Server.Requests()[0].Target, "/palvane/server/check.php?&v=1");
    std::string log = DebugText();
    EXPECT_NE(log.find("SIM_Internet::DownloadFile(" + local + ")"), std::string::npos);
    EXPECT_NE(log.find("SIM_Internet::DownloadFile ends"), std::string::npos);
}

// Each path is tried twice, first with no local file and then over an existing one, since a
// failure must neither create a file nor touch the old copy. Nothing is registered for "missing".
TEST_F(InternetTest, FailedDownloadsLeaveNoFileAndKeepAnExistingOne)
{
    Server.Set("/moved", Answer(301, "moved", "Location: /target\r\n"));
    Server.Set("/target", Answer(200, "redirected body"));
    Server.Set("/broken", Answer(500, "server error page"));
    TestServer::Reply cut = Answer(200, std::string(10000, 'c'));
    // The status is still 200 here, so the download has to fail because of the incomplete body,
    // not because of the answer's code.
    cut.Truncated = true;
    Server.Set("/cut", cut);
    for (const char* path : {"missing", "moved", "broken", "cut"})
    {
        SCOPED_TRACE(path);
        std::string fresh = Downloads + "/fresh.bin";
        EXPECT_FALSE(GetInternet().DownloadFile(path, fresh, true));
        EXPECT_TRUE(Listing(Downloads).empty());

        std::string kept = Downloads + "/kept.bin";
        WriteFile(kept, "previous copy");
        EXPECT_FALSE(GetInternet().DownloadFile(path, kept, true));
        EXPECT_EQ(ReadFile(kept), "previous copy");
        EXPECT_EQ(Listing(Downloads), std::vector<std::string>{"kept.bin"});
        // Empties the folder again, as the next path's first check expects no file at all.
        std::filesystem::remove(kept);
    }
    // The redirection was not followed.
    for (const auto& request : Server.Requests())
        EXPECT_NE(request.Target, "/target");
}

// Tries both sides of the limit: 5000 bytes are kept and 5001 refused. Without an announced length
// the size shows only as the bytes arrive, so that route gets its own cases, one of them far past
// the limit.
TEST_F(InternetTest, ABodyBeyondTheLimitIsRefusedWhetherItsLengthIsAnnouncedOrNot)
{
    const size_t limit = 5000;
    struct Case
    {
        size_t Size;
        bool NoLength;
        // Both the expected return value and whether a file remains.
        bool Kept;
    };
    const Case cases[] = {{limit, false, true}, {limit + 1, false, false}, {limit, true, true},
                          {limit + 1, true, false}, {300000, true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.Size) + (c.NoLength ? " without a length" : " with a length"));
        TestServer::Reply reply = Answer(200, std::string(c.Size, 'b'));
        reply.NoLength = c.NoLength;
        Server.Set("/big", reply);
        const std::string local = Downloads + "/big.bin";
        EXPECT_EQ(GetInternet().DownloadFile("big", local, true, limit), c.Kept);
        EXPECT_EQ(Listing(Downloads).size(), c.Kept ? 1u : 0u);
        if (c.Kept)
        {
            EXPECT_EQ(ReadFile(local).size(), c.Size);
        }
        // Removing a file that is not there is no error, so this also serves the refused cases.
        std::filesystem::remove(local);
    }
    // Without a limit the same body arrives whole.
    EXPECT_TRUE(GetInternet().DownloadFile("big", Downloads + "/big.bin", true));
    // The server still holds the reply of the last case, 300000 bytes without a length, and
    // leaving out maxBytes means no bound.
    EXPECT_EQ(ReadFile(Downloads + "/big.bin").size(), 300000u);
}

TEST_F(InternetTest, OverwriteReplacesAnExistingFileOnSuccess)
{
    Server.Set("/patch.dmg", Answer(200, "new patch"));
    std::string local = Downloads + "/patch.dmg";
    // Longer than its replacement on purpose: 34 characters against 9. Writing over the old file
    // without cutting it would leave its tail behind.
    WriteFile(local, "old patch, longer than the new one");
    EXPECT_TRUE(GetInternet().DownloadFile("patch.dmg", local, true));
    EXPECT_EQ(ReadFile(local), "new patch");
    EXPECT_EQ(Listing(Downloads), std::vector<std::string>{"patch.dmg"});
}

TEST_F(InternetTest, ExistingLocalCopyWithoutOverwriteMakesNoRequest)
{
    Server.Set("/patch.dmg", Answer(200, "new patch"));
    std::string local = Downloads + "/patch.dmg";
    WriteFile(local, "old patch");
    EXPECT_FALSE(GetInternet().DownloadFile("patch.dmg", local, false));
    EXPECT_EQ(ReadFile(local), "old patch");
    // No request may reach the server: the local file is looked for before any traffic, and the
    // refusal is logged as a warning.
    EXPECT_TRUE(Server.Requests().empty());
    EXPECT_NE(DebugText().find("IWARNING:  local copy found: " + local), std::string::npos);

    // Without a local copy the same call fetches the file.
    std::filesystem::remove(local);
    EXPECT_TRUE(GetInternet().DownloadFile("patch.dmg", local, false));
    EXPECT_EQ(ReadFile(local), "new patch");
}

TEST_F(InternetTest, UnwritableDestinationFailsWithoutARequest)
{
    Server.Set("/file", Answer(200, "body"));
    // The folder does not exist, so the temporary file cannot be created beside the target. That
    // has to come to light before the request is sent, hence the empty request list.
    EXPECT_FALSE(GetInternet().DownloadFile("file", Downloads + "/no/such/folder/file", true));
    EXPECT_TRUE(Server.Requests().empty());
    EXPECT_NE(DebugText().find("IERROR: Failed writing local web copy"), std::string::npos);
}

// Among answered requests only a 404 means absent; a 500 still counts as present. Requests that
// get no answer also give false, as the two tests after this one check.
TEST_F(InternetTest, FileExistsIsFalseOnlyFor404)
{
    Server.Set("/present", Answer(200, "body"));
    Server.Set("/broken", Answer(500, "error"));
    Server.Set("/moved", Answer(301, "", "Location: /present\r\n"));
    EXPECT_TRUE(GetInternet().FileExists("present"));
    EXPECT_TRUE(GetInternet().FileExists("broken"));
    EXPECT_TRUE(GetInternet().FileExists("moved"));
    EXPECT_FALSE(GetInternet().FileExists("missing"));
    std::vector<TestServer::Request> requests = Server.Requests();
    // Four calls, four requests: following the redirection from /moved would have added a fifth.
    ASSERT_EQ(requests.size(), 4u);
    for (const auto& request : requests)
        EXPECT_EQ(request.Method, "HEAD");
    std::string log = DebugText();
    EXPECT_NE(log.find("SIM_Internet::FileExists(present)"), std::string::npos);
    EXPECT_NE(log.find("SIM_Internet::FileExists ends"), std::string::npos);
}

TEST_F(InternetTest, SilentServerTimesOut)
{
    TestServer::Reply silent;
    silent.Silent = true;
    Server.Set("/slow", silent);
    // Only the total limit is shortened, to 300 ms, so the connection has its usual time and the
    // wait for an answer is what runs out.
    GetInternet().SetTimeouts(2000, 300);
    std::string local = Downloads + "/slow.bin";
    EXPECT_FALSE(GetInternet().DownloadFile("slow", local, true));
    EXPECT_TRUE(Listing(Downloads).empty());
    EXPECT_FALSE(GetInternet().FileExists("slow"));
    EXPECT_FALSE(GetInternet().CopyFileToServer("slow", "x", 1));
    // All three requests were received, so the failures come from the missing answers and not from
    // connecting.
    EXPECT_EQ(Server.Requests().size(), 3u);
    EXPECT_NE(DebugText().find("Failed performing network request"), std::string::npos);
}

TEST_F(InternetTest, RefusedConnectionFails)
{
    // A bound socket that does not listen refuses every connection.
    int port = 0;
    // Keeping the socket open until the calls are done holds the port, so no other program can
    // start listening on it meanwhile.
    int closed = BindLoopback(port);
    ASSERT_GE(closed, 0);
    // Replaces the host that SetUp chose; the test server gets no request here.
    GetInternet().OpenLink("127.0.0.1:" + std::to_string(port));
    EXPECT_FALSE(GetInternet().DownloadFile("file", Downloads + "/file", true));
    EXPECT_TRUE(Listing(Downloads).empty());
    EXPECT_FALSE(GetInternet().FileExists("file"));
    EXPECT_FALSE(GetInternet().CopyFileToServer("file", "x", 1));
    ::close(closed);
    std::string log = DebugText();
    // The log line is checked in two pieces, which leaves the text between the brackets open.
    EXPECT_NE(log.find("IERROR: ["), std::string::npos);
    EXPECT_NE(log.find("] Failed performing network request"), std::string::npos);
}

TEST_F(InternetTest, PostSendsTheBodyAsOctetStream)
{
    Server.Set("/upload", Answer(200, "thanks"));
    Server.Set("/refuse", Answer(500, "no"));
    // 16 bytes including a zero, so a body measured as a C string would stop after "stats".
    std::string data("stats\0\x01\xfe payload", 16);
    EXPECT_TRUE(GetInternet().CopyFileToServer("upload", data.data(), data.size()));
    // Null data with length 0 is a valid empty post, and it must still announce Content-Length: 0.
    EXPECT_TRUE(GetInternet().CopyFileToServer("upload", nullptr, 0));
    EXPECT_FALSE(GetInternet().CopyFileToServer("refuse", "x", 1));

    std::vector<TestServer::Request> requests = Server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Body, data);
    EXPECT_NE(requests[0].Head.find("Content-Type: application/octet-stream"), std::string::npos);
    // With an Expect header a client holds the body back until the server agrees or a wait ends;
    // the request must go out without one.
    EXPECT_EQ(requests[0].Head.find("Expect:"), std::string::npos);
    EXPECT_EQ(requests[1].Method, "POST");
    EXPECT_EQ(requests[1].Body, "");
    EXPECT_NE(requests[1].Head.find("Content-Length: 0"), std::string::npos);
    std::string log = DebugText();
    EXPECT_NE(log.find("SIM_Internet::CopyFileToServer(upload)"), std::string::npos);
    EXPECT_NE(log.find("SIM_Internet::CopyFileToServer ends"), std::string::npos);
}

TEST_F(InternetTest, EscapedQueryValuesReachTheServerIntact)
{
    struct Case
    {
        std::string Value, Escaped;
    };
    // The unreserved characters pass unchanged and every other byte becomes % and two capital hex
    // digits. A raw line break would end the request line, and the zero byte needs the explicit
    // length 5. The byte E9 is escaped as it stands, with no change of encoding.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"x&lang=french", "x%26lang%3Dfrench"},
        {"a/b?c#d%e+f", "a%2Fb%3Fc%23d%25e%2Bf"},
        {"\r\nHost: other", "%0D%0AHost%3A%20other"},
        {std::string("nul\0\xe9", 5), "nul%00%E9"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(SIM_Internet::EscapeQueryValue(test.Value), test.Escaped) << test.Escaped;

    Server.Set("/query.php", Answer(200, "ok"));
    // Only the value is escaped. The & and = written in the path keep their meaning as separators,
    // while those inside the value arrive as %26 and %3D.
    std::string path = "query.php?&name=" + SIM_Internet::EscapeQueryValue("Tax & Spend =1");
    EXPECT_TRUE(GetInternet().DownloadFile(path, Downloads + "/reply", true));
    ASSERT_EQ(Server.Requests().size(), 1u);
    EXPECT_EQ(Server.Requests()[0].Target, "/query.php?&name=Tax%20%26%20Spend%20%3D1");
}

// The bodies differ in letter and length, so data mixed between two requests would fail the
// comparison. Each thread writes files of its own, a0 to a4 and b0 to b4, which makes the 10
// expected below.
TEST_F(InternetTest, RequestsFromTwoThreadsAreSerialised)
{
    Server.Set("/a", Answer(200, std::string(20000, 'a')));
    Server.Set("/b", Answer(200, std::string(30000, 'b')));
    // Atomic because both threads add to it; the checks wait until both have been joined.
    std::atomic<int> succeeded{0};
    auto fetch = [&](const std::string& name)
    {
        for (int i = 0; i < 5; ++i)
        {
            std::string local = Downloads + "/" + name + std::to_string(i);
            if (GetInternet().DownloadFile(name, local, true) &&
                ReadFile(local) == std::string(name == "a" ? 20000 : 30000, name[0]))
                ++succeeded;
        }
    };
    std::thread first(fetch, "a");
    std::thread second(fetch, "b");
    first.join();
    second.join();
    EXPECT_EQ(succeeded, 10);
    EXPECT_EQ(Listing(Downloads).size(), 10u);
}
