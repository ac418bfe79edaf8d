/*
 * Runs TDownloadThread jobs against a LoopbackHttpServer on this machine and checks what reached
 * the server and what the worker reports. Each job is configured and started, then polled through
 * its Threading flag until it ends. Only then are ThreadResult, StringDownloaded, Attempts,
 * Failure, RequestSent and HttpStatus read. The cases cover form and multipart encoding, GET
 * without fields, which failures are retried, charset decoding, the size cap, time-outs, stopping
 * or destroying a running job, a missing libcurl and the check for an address beyond loopback.
 */
#include "core/net/Download.h"
#include "tests/support/core/LoopbackHttpServer.h"
#include "tests/support/core/NoRouteNetwork.h"
#include "tests/support/core/QtPrinters.h"
#include "tests/support/core/ShortTransferLimits.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <chrono>
#include <thread>

namespace {

using Reply = LoopbackHttpServer::Reply;

// The user interface's side of a job: wait until the worker says it has ended. The bound only
// keeps a broken worker from hanging the test run.
bool WaitUntilEnded(const TDownloadThread &thread)
{
    // Polls every 5 ms and gives up after 20 seconds, returning false so the caller's assertion
    // fails instead of hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (thread.Threading.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Builds a server reply; an empty charset is passed on as it is, and the status defaults to 200.
Reply TextReply(const QByteArray &body, const QByteArray &charset = {}, int status = 200)
{
    Reply reply;
    reply.body = body;
    reply.charset = charset;
    reply.status = status;
    return reply;
}

class DownloadTest : public ::testing::Test
{
protected:
    // Every test needs the server listening, so a failed start stops the test here.
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    void Run(TDownloadThread &thread, const QString &url)
    {
        thread.SetURL(url);
        thread.Start();
        ASSERT_TRUE(WaitUntilEnded(thread));
    }

    // Until the server has the request, or the worker has ended without sending it.
    void WaitForRequest(const TDownloadThread &thread)
    {
        // This loop has no time bound; it relies on the worker ending if the request cannot be
        // sent.
        while (server.Requests().empty() && thread.Threading)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    LoopbackHttpServer server;
};

TEST_F(DownloadTest, FormFieldsArePostedAsExactlyTheNamedPairs)
{
    server.SetDefaultReply(TextReply("ok"));
    // The user agent applies to all downloads, so it is reset after the run to keep later tests
    // from sending it.
    SetDownloadUserAgent(QStringLiteral("RavoTest/1"));
    TDownloadThread thread(TDownloadThread::GetOrPostRequest);
    // Fields are split at '&'. Empty pairs and the trailing '&' are dropped, text is not trimmed,
    // and " Co", having no '=', arrives as a name with an empty value.
    thread.SetHeaders(QStringLiteral("a=1&&b=2&team=Знатоки & Co&"));
    Run(thread, server.Url(QStringLiteral("/save")));
    SetDownloadUserAgent({});

    ASSERT_EQ(server.Requests().size(), 1u);
    const LoopbackHttpServer::Request request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/save");
    EXPECT_EQ(request.Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.Header("user-agent"), "RavoTest/1");
    using Fields = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(LoopbackHttpServer::FormFields(request.body),
              (Fields{{"a", "1"}, {"b", "2"}, {"team", QStringLiteral("Знатоки ")}, {" Co", ""}}));
    // The body itself starts with the two pairs joined by a single '&', so the empty pair was not
    // sent.
    EXPECT_EQ(request.body.left(8), "a=1&b=2&");
    EXPECT_TRUE(thread.ThreadResult);
    EXPECT_EQ(thread.StringDownloaded, "ok");
    // SizeDownloaded counts the two bytes of "ok".
    EXPECT_EQ(thread.SizeDownloaded, 2);
}

TEST_F(DownloadTest, WithoutFieldsTheRequestIsAGet)
{
    server.SetDefaultReply(TextReply("1.2.3.4"));
    // An empty field string and one made only of separators both give no fields.
    for (const QString &fields : {QString(), QStringLiteral("&&")}) {
        TDownloadThread thread(TDownloadThread::GetOrPostRequest);
        thread.SetHeaders(fields);
        Run(thread, server.Url(QStringLiteral("/version?t=45000,5")));
        EXPECT_TRUE(thread.ThreadResult);
        EXPECT_EQ(thread.StringDownloaded, "1.2.3.4");
    }
    for (const LoopbackHttpServer::Request &request : server.Requests()) {
        EXPECT_EQ(request.method, "GET");
        // The target keeps its query unchanged, comma included.
        EXPECT_EQ(request.target, "/version?t=45000,5");
        EXPECT_TRUE(request.body.isEmpty());
    }
}

// Only a request that never reached the server is tried again.
struct AttemptCase
{
    // Each row names one failure kind: whether the URL points at a closed port and how the server
    // answers. It also gives the attempts, result, text, failure and sent flag expected.
    const char *name;
    bool refused;
    Reply::Kind kind;
    int status;
    int attempts;
    bool result;
    const char *text;
    TRequestFailure failure;
    bool sent;
};

// Lets GoogleTest print a case by its name in failure messages.
void PrintTo(const AttemptCase &c, std::ostream *out)
{
    *out << c.name;
}

class DownloadAttemptTest : public DownloadTest, public ::testing::WithParamInterface<AttemptCase>
{
};

TEST_P(DownloadAttemptTest, RepeatsOnlyRequestsThatWereNotSent)
{
    const AttemptCase &c = GetParam();
    Reply reply = TextReply("reply", {}, c.status);
    reply.kind = c.kind;
    server.SetDefaultReply(reply);
    TDownloadThread thread(TDownloadThread::GetOrPostRequest);
    thread.SetHeaders(QStringLiteral("a=1"));
    // A refused case points at ClosedPort, so the connection is refused and the server sees
    // nothing.
    const QString url = c.refused
        ? QStringLiteral("http://127.0.0.1:%1/save").arg(LoopbackHttpServer::ClosedPort())
        : server.Url(QStringLiteral("/save"));
    Run(thread, url);
    EXPECT_EQ(thread.Attempts, c.attempts);
    EXPECT_EQ(thread.ThreadResult, c.result);
    EXPECT_EQ(thread.StringDownloaded, QString::fromUtf8(c.text));
    EXPECT_EQ(server.Requests().size(), c.refused ? 0u : 1u);
    EXPECT_EQ(thread.Failure, c.failure);
    EXPECT_EQ(thread.RequestSent, c.sent);
    // No status is known when the connection was refused, or dropped before a reply.
    EXPECT_EQ(thread.HttpStatus, c.refused || c.kind == Reply::Kind::Drop ? 0 : c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadAttemptTest,
    ::testing::Values(
        AttemptCase{"ConnectionRefused", true, Reply::Kind::Answer, 200, 6, false, "", TRequestFailure::Refused, false},
        AttemptCase{"ServerError", false, Reply::Kind::Answer, 500, 1, false, "", TRequestFailure::ServerError, true},
        AttemptCase{"NotFound", false, Reply::Kind::Answer, 404, 1, false, "", TRequestFailure::ServerError, true},
        AttemptCase{"DroppedConnection", false, Reply::Kind::Drop, 200, 1, false, "", TRequestFailure::Broken, true},
        AttemptCase{"Success", false, Reply::Kind::Answer, 200, 1, true, "reply", TRequestFailure::None, true}),
    [](const auto &info) { return std::string(info.param.name); });

// A server whose name cannot be looked up (the reserved top-level name never resolves) is no
// connection, and nothing was sent.
TEST_F(DownloadTest, AnAddressThatDoesNotResolveIsNoConnection)
{
    TDownloadThread thread(TDownloadThread::GetOrPostRequest);
    Run(thread, QStringLiteral("http://ravo-game-server.invalid/save"));
    EXPECT_FALSE(thread.ThreadResult);
    EXPECT_EQ(thread.Failure, TRequestFailure::NoConnection);
    EXPECT_FALSE(thread.RequestSent);
}

// A connection is refused only when the server's computer says no: the same address with no way
// to it is no connection at all. Neither sent anything, and both were tried again.
TEST_F(DownloadTest, OnlyAComputerThatSaysNoRefusesTheConnection)
{
    const QString url = QStringLiteral("http://127.0.0.1:%1/save").arg(LoopbackHttpServer::ClosedPort());
    TDownloadThread refused(TDownloadThread::GetOrPostRequest);
    Run(refused, url);
    EXPECT_EQ(refused.Failure, TRequestFailure::Refused);

    TNoRouteNetwork noRoute;
    // Entering a network with no route needs privileges the machine may not grant; the refused
    // half has already run by then.
    if (!noRoute.Entered())
        GTEST_SKIP() << "the machine lets this test make no network of its own (that takes root)";
    TDownloadThread unreachable(TDownloadThread::GetOrPostRequest);
    Run(unreachable, url);
    EXPECT_EQ(unreachable.Failure, TRequestFailure::Unreachable);
    EXPECT_FALSE(unreachable.RequestSent);
    // An unreachable server is tried as often as a refused one: six attempts.
    EXPECT_EQ(unreachable.Attempts, 6);
}

// A server that trickles its reply more slowly than a few hundred bytes a second is given up on
// as a time-out, however long the rest of the reply would take.
TEST_F(DownloadTest, ATricklingReplyTimesOut)
{
    // Lives for the whole test, so the job runs while these short limits are in force.
    const TShortTransferLimits shortLimits;
    Reply trickle = TextReply(QByteArray(400, 'x')); // 20 bytes a second: twenty seconds
    trickle.kind = Reply::Kind::Trickle;
    trickle.bytePause = std::chrono::milliseconds(50);
    server.SetDefaultReply(trickle);
    TDownloadThread thread(TDownloadThread::GetOrPostRequest);
    Run(thread, server.Url(QStringLiteral("/slow")));
    EXPECT_FALSE(thread.ThreadResult);
    // The request went out before the trickle began, so the time-out is not retried.
    EXPECT_EQ(thread.Failure, TRequestFailure::TimedOut);
    EXPECT_TRUE(thread.RequestSent);
    EXPECT_EQ(thread.Attempts, 1);
}

TEST_F(DownloadTest, ReplyIsDecodedByItsCharset)
{
    const QString text = QStringLiteral("Ответ «сервера»");
    const struct
    {
        QByteArray charset;
        QByteArray body;
    } cases[] = {
        {"", text.toUtf8()},
        {"utf-8", text.toUtf8()},
        {"\"UTF-8\"", text.toUtf8()},
        {"windows-1251", QByteArray("\xCE\xF2\xE2\xE5\xF2 \xAB\xF1\xE5\xF0\xE2\xE5\xF0\xE0\xBB")},
    };
    for (const auto &c : cases) {
        server.QueueReply(TextReply(c.body, c.charset));
        TDownloadThread thread(TDownloadThread::GetOrPostRequest);
        Run(thread, server.Url());
        EXPECT_EQ(thread.StringDownloaded, text) << c.charset.constData();
    }
    // A Latin-1 body shows that a charset other than the two above is honoured.
    server.QueueReply(TextReply("caf\xE9", "iso-8859-1"));
    TDownloadThread latin(TDownloadThread::GetOrPostRequest);
    Run(latin, server.Url());
    EXPECT_EQ(latin.StringDownloaded, QStringLiteral("café"));
}

TEST_F(DownloadTest, PreparedFormIsPostedPartByPartAndTheReplyReadAsWindows1251)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("teams.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds Windows-1251 text, which must arrive byte for byte, unconverted.
    file.write(";\xD1\xEF\xE0\xF0\xF2\xE0\xEA;\xCC\xEE\xF1\xEA\xE2\xE0\r\n");
    file.close();
    // The reply names no charset, yet for this kind of job StringDownloaded must be read as
    // Windows-1251.
    server.SetDefaultReply(TextReply("12;\xD1\xEF\xE0\xF0\xF2\xE0\xEA\r\n"));

    TDownloadThread thread(TDownloadThread::StreamPost);
    thread.StreamData.AddFormField(QStringLiteral("mode"), QStringLiteral("ids"));
    thread.StreamData.AddFile(QStringLiteral("teamsfile"), path);
    Run(thread, server.Url(QStringLiteral("/lookup")));

    EXPECT_TRUE(thread.ThreadResult);
    EXPECT_EQ(thread.StringDownloaded, QStringLiteral("12;Спартак\r\n"));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(server.Requests()[0].Header("content-type").startsWith("multipart/form-data; boundary="));
    // The form field comes first, with no file name; the file part keeps its base name and is sent
    // as text/plain.
    const auto parts = LoopbackHttpServer::MultipartParts(server.Requests()[0]);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].name, "mode");
    EXPECT_TRUE(parts[0].fileName.isEmpty());
    EXPECT_EQ(parts[0].data, "ids");
    EXPECT_EQ(parts[1].name, "teamsfile");
    EXPECT_EQ(parts[1].fileName, "teams.txt");
    EXPECT_EQ(parts[1].contentType, "text/plain");
    EXPECT_EQ(parts[1].data, ";\xD1\xEF\xE0\xF0\xF2\xE0\xEA;\xCC\xEE\xF1\xEA\xE2\xE0\r\n");
}

TEST_F(DownloadTest, SingleFileUploadCarriesTheFixedFieldAndTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.cgk"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because a QByteArray built from a plain char pointer stops at the first
    // NUL byte.
    file.write(QByteArray("\x00\x01\x02game", 7));
    file.close();
    server.SetDefaultReply(TextReply("stored"));

    TDownloadThread thread(TDownloadThread::FileUpload);
    thread.FileName = path;
    thread.FileFieldName = QStringLiteral("upload");
    Run(thread, server.Url(QStringLiteral("/upload")));

    EXPECT_TRUE(thread.ThreadResult);
    EXPECT_EQ(thread.StringDownloaded, "stored");
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto parts = LoopbackHttpServer::MultipartParts(server.Requests()[0]);
    // FileUpload sends a first part with no file name and some data before the file. The file goes
    // as application/octet-stream with its bytes intact.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(parts[0].fileName.isEmpty());
    EXPECT_FALSE(parts[0].data.isEmpty());
    EXPECT_EQ(parts[1].name, "upload");
    EXPECT_EQ(parts[1].fileName, "game.cgk");
    EXPECT_EQ(parts[1].contentType, "application/octet-stream");
    EXPECT_EQ(parts[1].data, QByteArray("\x00\x01\x02game", 7));
}

TEST_F(DownloadTest, MissingUploadFileFailsWithoutARequest)
{
    TDownloadThread thread(TDownloadThread::FileUpload);
    thread.FileName = QStringLiteral("/nonexistent/teams.txt");
    thread.FileFieldName = QStringLiteral("upload");
    // A missing file fails the job before any request is made.
    Run(thread, server.Url());
    EXPECT_FALSE(thread.ThreadResult);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(DownloadTest, ReplyAboveTheCapIsRefused)
{
    // A 33 MiB reply is above the cap: it is refused as TooLarge, not retried, and its text is
    // discarded.
    server.SetDefaultReply(TextReply(QByteArray(33 * 1024 * 1024, 'x')));
    TDownloadThread thread(TDownloadThread::GetOrPostRequest);
    Run(thread, server.Url());
    EXPECT_FALSE(thread.ThreadResult);
    EXPECT_TRUE(thread.StringDownloaded.isEmpty());
    EXPECT_EQ(thread.Attempts, 1);
    EXPECT_EQ(thread.Failure, TRequestFailure::TooLarge);
}

TEST_F(DownloadTest, StopEndsAStalledReply)
{
    Reply stalled = TextReply("never finished");
    stalled.kind = Reply::Kind::Stall;
    server.SetDefaultReply(stalled);
    TDownloadThread thread(TDownloadThread::GetOrPostRequest);
    thread.SetURL(server.Url());
    thread.Start();
    // Stop is set only once the request has reached the server, so it must end a reply in
    // progress, not a connection attempt.
    WaitForRequest(thread);
    EXPECT_TRUE(thread.Threading);
    thread.Stop = true;
    // The server would keep the reply open far longer than this bound.
    ASSERT_TRUE(WaitUntilEnded(thread));
    EXPECT_FALSE(thread.ThreadResult);
    EXPECT_TRUE(thread.StringDownloaded.isEmpty());
}

TEST_F(DownloadTest, DestroyingARunningThreadStopsAndWaitsForIt)
{
    Reply stalled = TextReply("never finished");
    stalled.kind = Reply::Kind::Stall;
    server.SetDefaultReply(stalled);
    auto thread = std::make_unique<TDownloadThread>(TDownloadThread::StreamPost);
    thread->StreamData.AddFormField(QStringLiteral("a"), QStringLiteral("1"));
    thread->SetURL(server.Url());
    thread->Start();
    WaitForRequest(*thread);
    // Destroying the object while its job waits on the stalled reply must stop the job and return;
    // the test passes if this neither hangs nor crashes.
    thread.reset();
    SUCCEED();
}

TEST_F(DownloadTest, NothingToDoEndsAtOnceWithoutSuccess)
{
    const struct
    {
        int job;
        bool withUrl;
    } cases[] = {{2, false}, {4, false}, {5, false}, {3, true}, {0, true}};
    for (const auto &c : cases) {
        TDownloadThread thread(c.job);
        Run(thread, c.withUrl ? server.Url() : QString());
        EXPECT_FALSE(thread.ThreadResult) << c.job;
        EXPECT_EQ(thread.Attempts, 0) << c.job;
    }
    EXPECT_TRUE(server.Requests().empty());
}

// libcurl is loaded by the first request, so a machine without it still runs the programs, and a
// request there fails unsent. A program looks for the library once: the test runs itself again
// where the first libcurl.so.4 found is no library, and that run makes the request.
TEST_F(DownloadTest, WithoutLibcurlARequestFailsUnsent)
{
    // This is the child run. Its libcurl lookup finds the fake file, so the request must fail with
    // no status and never reach the server.
    if (qEnvironmentVariableIsSet("RAVO_TEST_NO_LIBCURL")) {
        TDownloadThread thread(TDownloadThread::GetOrPostRequest);
        Run(thread, server.Url());
        EXPECT_FALSE(thread.ThreadResult);
        EXPECT_EQ(thread.HttpStatus, 0);
        EXPECT_TRUE(server.Requests().empty());
        return;
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A file with the library's name but no library in it, placed first on LD_LIBRARY_PATH.
    QFile notALibrary(folder.filePath(QStringLiteral("libcurl.so.4")));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not a library");
    notALibrary.close();

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), folder.path());
    environment.insert(QStringLiteral("RAVO_TEST_NO_LIBCURL"), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Reruns this same binary filtered to this test alone; the environment variable sends that run
    // to the branch above.
    run.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
              {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QByteArray output = run.readAllStandardOutput();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.constData();
    // The child run must pass exactly this one test.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}

TEST(DownloadAddressTest, ConnectivityNeedsAnAddressBeyondLoopback)
{
    // These are an IPv4 address with only its family set, an IPv6 link-local address starting
    // fe80, and an IPv6 address whose first byte is 0x20.
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    sockaddr_in6 linkLocal{};
    linkLocal.sin6_family = AF_INET6;
    linkLocal.sin6_addr.s6_addr[0] = 0xfe;
    linkLocal.sin6_addr.s6_addr[1] = 0x80;
    sockaddr_in6 global{};
    global.sin6_family = AF_INET6;
    global.sin6_addr.s6_addr[0] = 0x20;
    const auto entry = [](unsigned flags, void *address) {
        ifaddrs e{};
        e.ifa_flags = flags;
        e.ifa_addr = static_cast<sockaddr *>(address);
        return e;
    };
    const struct
    {
        ifaddrs interface;
        bool online;
    } cases[] = {
        {entry(IFF_UP | IFF_LOOPBACK, &v4), false},
        {entry(IFF_UP, &v4), true},
        {entry(0, &v4), false},
        {entry(IFF_UP, nullptr), false},
        {entry(IFF_UP, &linkLocal), false},
        {entry(IFF_UP, &global), true},
    };
    for (const auto &c : cases) {
        ifaddrs loopback = entry(IFF_UP | IFF_LOOPBACK, &v4);
        loopback.ifa_next = const_cast<ifaddrs *>(&c.interface);
        // Prints the case index on failure.
        EXPECT_EQ(HasNetworkAddress(&loopback), c.online) << (&c - cases);
    }
    EXPECT_FALSE(HasNetworkAddress(nullptr));

    // The real check depends on the machine, so the job is only required to end in time.
    TDownloadThread thread(TDownloadThread::ConnectivityTest);
    thread.Start();
    ASSERT_TRUE(WaitUntilEnded(thread));
}

} // namespace
