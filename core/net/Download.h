#pragma once

#include "core/net/MultipartForm.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>

struct ifaddrs;

// Why a request brought no reply to use, so that the user can be told what happened.
enum class TRequestFailure
{
    None,
    NoConnection, // the server's name could not be looked up: no network, or a wrong address
    Refused,      // the server's computer refused the connection
    Unreachable,  // no way to the server's computer: no route, or no answer to the connection
    TimedOut,     // no connection in time, or the reply stopped coming
    Broken,       // the connection broke off before the reply was whole
    ServerError,  // the server answered with an error status
    TooLarge,     // the reply was longer than a reply may be, and was not taken
};

// The user-agent text of the game-server requests (job 2). Set once by the main window at
// start, before any request; a thread takes its own copy when it is created.
void SetDownloadUserAgent(const QString &userAgent);

// How slow a server may be before a request gives up as timed out: no connection within
// connectSeconds, or fewer than slowestBytesPerSecond for slowSeconds on end (a server that
// trickles its reply a byte at a time would otherwise hold a request for hours); and how long a
// reply may be before it is refused. Tests shorten them; a thread takes its own copy when it is
// created.
struct TTransferLimits
{
    long connectSeconds = 15;
    long slowestBytesPerSecond = 300;
    long slowSeconds = 30;
    qsizetype maxReplyBytes = 32 * 1024 * 1024;
};
void SetTransferLimits(const TTransferLimits &limits);
TTransferLimits TransferLimits();

// Prepares the HTTP library once per process; the program calls it at start-up, and every
// thread object calls it again (harmlessly) so that no job runs unprepared.
void DownloadGlobalInit();

// The connectivity test: some interface other than loopback is up and has an address.
bool HasNetworkAddress(const ifaddrs *interfaces);

// One network job on a worker thread, so that the user interface keeps painting while a
// request is under way. The caller sets the inputs, calls Start, processes its events until
// Threading reads false, then reads the results and destroys the object. Destroying a thread
// that still runs asks it to stop and waits for it: a worker is never left detached.
class TDownloadThread
{
public:
    enum JobType : int
    {
        ConnectivityTest = 1,
        GetOrPostRequest = 2,
        FileUpload = 4,
        StreamPost = 5,
    };

    explicit TDownloadThread(int job_type);
    ~TDownloadThread();
    TDownloadThread(const TDownloadThread &) = delete;
    TDownloadThread &operator=(const TDownloadThread &) = delete;

    void SetURL(const QString &url) { m_url = url; }
    // Form fields of job 2: name=value pairs joined by "&"; empty for a GET.
    void SetHeaders(const QString &hdr) { m_headers = hdr; }
    void Start();

    // Inputs, set before Start.
    QString FileName;      // job 4: the file to upload
    QString FileFieldName; // job 4: its form-field name
    MultipartForm StreamData; // job 5: the body to post

    // Set by the user interface at any time; the running request gives up within a second.
    std::atomic<bool> Stop{false};
    // True until the job has ended; its clearing publishes the results below.
    std::atomic<bool> Threading{true};

    // Results, valid once Threading is false.
    bool ThreadResult = false;
    QString StringDownloaded;
    qsizetype SizeDownloaded = 0;
    QByteArray ResponseStream; // the reply body as received
    int Attempts = 0;          // requests tried (job 2 repeats those that could not be sent)
    TRequestFailure Failure = TRequestFailure::None; // of the last attempt
    long HttpStatus = 0;       // the server's status, when it answered
    // Whether the last attempt sent its request: only then may the server have carried it out.
    bool RequestSent = false;

private:
    void Execute();
    void JobCheckLocalAddress();
    void JobRequest();
    void JobUploadFile();
    void JobPostStream(const MultipartForm &form);
    bool Perform(void *curl, int maxAttempts);
    bool PauseBeforeRetry() const;

    int m_job_type;
    QString m_url;
    QString m_headers;
    QString m_user_agent;
    TTransferLimits m_limits;
    std::thread m_worker;
};
