/*
 * Runs one HTTP request, form upload or connectivity check through libcurl on a worker thread, and
 * reports the outcome as decoded text, a status and a kind of failure. The user agent and the
 * limits are set for the whole process and copied under a mutex into each TDownloadThread when it
 * is built, so a later change reaches only threads built afterwards. Start launches Execute, which
 * picks the job by its type. The request jobs build a CurlRequest with PrepareRequest, add a body
 * or a MIME form, and hand the easy handle to Perform, which retries only failures that came
 * before any connection. Stop is polled by libcurl's transfer-info callback and by the pause
 * between retries, and clearing Threading ends every job, including one that threw.
 */
#include "core/net/Download.h"

#include "core/text/Cp1251.h"

#include <QFile>
#include <QStringDecoder>
#include <QUrl>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>

namespace {

// The one form field and content type that a single-file upload carries besides the file.
const char kUploadFieldName[] = "source";
const char kUploadFieldValue[] = "Ravo";
const char kUploadContentType[] = "application/octet-stream";

// With six attempts there are at most five 200 ms pauses, so an unresolvable host costs about one
// second of waiting on top of the attempts themselves.
constexpr int kRequestAttempts = 6;
constexpr auto kRetryPause = std::chrono::milliseconds(200);
// The retry pause checks Stop every 20 ms, ten times within one 200 ms pause.
constexpr auto kStopPollStep = std::chrono::milliseconds(20);

// Guards the settings that every new thread copies.
std::mutex g_settingsMutex;
QString g_userAgent;
TTransferLimits g_limits;

struct CurlEasyCleanup { void operator()(CURL *curl) const { curl_easy_cleanup(curl); } };
struct CurlMimeFree { void operator()(curl_mime *mime) const { curl_mime_free(mime); } };
struct CurlSlistFree { void operator()(curl_slist *list) const { curl_slist_free_all(list); } };

// What both callbacks reach through their userdata pointer: the buffer that collects the reply,
// the flag that cancels the job, and the cap on the reply's length.
struct TransferState
{
    QByteArray *reply;
    const std::atomic<bool> *stop;
    qsizetype maxReplyBytes;
};

// Members in this order so that the easy handle is cleaned up before what it points to.
struct CurlRequest
{
    QByteArray url;
    TransferState state{};
    std::unique_ptr<curl_mime, CurlMimeFree> mime;
    std::unique_ptr<curl_slist, CurlSlistFree> headers;
    std::unique_ptr<CURL, CurlEasyCleanup> easy{curl_easy_init()};
};

size_t AppendReply(char *data, size_t size, size_t count, void *userdata)
{
    auto *state = static_cast<TransferState *>(userdata);
    const size_t bytes = size * count;
    // Example: with a cap of 100 bytes and 90 already held, a chunk of 20 gives 20 > 10 and is
    // refused. Returning fewer bytes than libcurl handed over is what makes it stop.
    if (qsizetype(bytes) > state->maxReplyBytes - state->reply->size())
        return 0; // ends the transfer with a write error
    state->reply->append(data, qsizetype(bytes));
    return bytes;
}

int CheckStop(void *userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero return makes libcurl abort the transfer with CURLE_ABORTED_BY_CALLBACK, which
    // FailureOf maps to Broken through its default case.
    return static_cast<TransferState *>(userdata)->stop->load() ? 1 : 0;
}

// Only a request that never reached a server may be sent again: one whose reply was lost may
// already have been carried out (a game stored twice).
bool RequestWasNotSent(CURLcode code)
{
    return code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY
        || code == CURLE_COULDNT_CONNECT;
}

// CURLE_COULDNT_CONNECT never arrives here, because Perform sends it to ConnectFailure instead.
TRequestFailure FailureOf(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return TRequestFailure::NoConnection;
    case CURLE_OPERATION_TIMEDOUT:
        return TRequestFailure::TimedOut;
    // A reply announced as too long, or one that grew beyond the cap: the only write error, as
    // the cap is the only reason the reply's writer refuses bytes.
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_WRITE_ERROR:
        return TRequestFailure::TooLarge;
    default:
        return TRequestFailure::Broken;
    }
}

// A connection is refused only when the server's computer said no; a network that leads nowhere
// near it, or a computer that never answered, is no connection at all.
TRequestFailure ConnectFailure(CURL *curl)
{
    long error = 0;
    // CURLINFO_OS_ERRNO holds the errno of the failed connect. If the query itself fails, error
    // stays 0 and the failure counts as Unreachable.
    curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &error);
    return error == ECONNREFUSED ? TRequestFailure::Refused : TRequestFailure::Unreachable;
}

// "name=value" pieces joined by "&" become an application/x-www-form-urlencoded body; empty
// pieces (a doubled or trailing "&") are left out.
QByteArray FormBody(const QString &fields)
{
    QByteArrayList encoded;
    for (const QString &piece : fields.split(u'&', Qt::SkipEmptyParts)) {
        // Only the first "=" splits a piece, so "q=a=b" gives the name "q" and the value "a=b"
        // with its "=" percent-encoded. A piece with no "=" is sent as an encoded bare name.
        const qsizetype equals = piece.indexOf(u'=');
        if (equals < 0)
            encoded << QUrl::toPercentEncoding(piece);
        else
            encoded << QUrl::toPercentEncoding(piece.left(equals)) + '='
                    + QUrl::toPercentEncoding(piece.mid(equals + 1));
    }
    // Example: "a b=c&&d" gives "a%20b=c&d".
    return encoded.join('&');
}

QByteArray CharsetOf(const char *contentType)
{
    if (contentType == nullptr)
        return {};
    for (QByteArray parameter : QByteArray(contentType).split(';')) {
        parameter = parameter.trimmed();
        if (parameter.toLower().startsWith("charset="))
            return parameter.mid(8).trimmed().replace('"', "").toLower();
    }
    return {};
}

QString DecodeReply(const QByteArray &body, const QByteArray &charset)
{
    // windows-1251 goes through the program's own converter. A charset QStringDecoder does not
    // know, and a reply that names no charset, is read as UTF-8.
    if (charset == "windows-1251" || charset == "cp1251")
        return Cp1251ToUnicode(body);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

bool PrepareRequest(CurlRequest &request, const QString &url, QByteArray *reply,
                    const std::atomic<bool> *stop, const TTransferLimits &limits)
{
    CURL *curl = request.easy.get();
    if (curl == nullptr)
        return false;
    request.url = url.toUtf8();
    // The state is filled in before its address is handed to both callbacks. It lives in the same
    // request object as the handle that uses it.
    request.state = {reply, stop, limits.maxReplyBytes};
    // Servers that ignore "Expect: 100-continue" would cost every upload a second's wait.
    request.headers.reset(curl_slist_append(nullptr, "Expect:"));
    curl_easy_setopt(curl, CURLOPT_URL, request.url.constData());
    // Only HTTP and HTTPS are allowed, so a URL with any other scheme fails instead of being
    // fetched.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, request.headers.get());
    // Keeps libcurl from using signals for its timeouts, which a transfer on a worker thread
    // needs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.slowestBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.slowSeconds);
    // libcurl gets the same cap and refuses a reply whose announced length exceeds it. AppendReply
    // catches a reply that announces no length or a false one.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxReplyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendReply);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request.state);
    // libcurl calls the transfer-info callback only with progress turned on, and that callback is
    // what lets Stop end a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request.state);
    return true;
}

bool SetUpMime(CurlRequest &request, const MultipartForm &form)
{
    request.mime.reset(curl_mime_init(request.easy.get()));
    if (!request.mime)
        return false;
    for (const MultipartForm::Part &part : form.Parts()) {
        curl_mimepart *mimePart = curl_mime_addpart(request.mime.get());
        // If any part cannot be added or named, the whole setup returns false and the job ends
        // unsent.
        if (mimePart == nullptr || curl_mime_name(mimePart, part.name.toUtf8().constData()) != CURLE_OK)
            return false;
        // A part with a file path sends that file's contents with its content type. A part without
        // one sends its value as text, and CURL_ZERO_TERMINATED lets libcurl take the length from
        // the terminating zero.
        const CURLcode code = part.filePath.isEmpty()
            ? curl_mime_data(mimePart, part.value.toUtf8().constData(), CURL_ZERO_TERMINATED)
            : curl_mime_filedata(mimePart, QFile::encodeName(part.filePath).constData());
        if (code != CURLE_OK)
            return false;
        if (!part.filePath.isEmpty()
            && curl_mime_type(mimePart, part.contentType.toUtf8().constData()) != CURLE_OK)
            return false;
    }
    return curl_easy_setopt(request.easy.get(), CURLOPT_MIMEPOST, request.mime.get()) == CURLE_OK;
}

} // namespace

void SetDownloadUserAgent(const QString &userAgent)
{
    const std::lock_guard lock(g_settingsMutex);
    g_userAgent = userAgent;
}

void SetTransferLimits(const TTransferLimits &limits)
{
    const std::lock_guard lock(g_settingsMutex);
    g_limits = limits;
}

TTransferLimits TransferLimits()
{
    const std::lock_guard lock(g_settingsMutex);
    return g_limits;
}

void DownloadGlobalInit()
{
    static std::once_flag once;
    // std::call_once runs the library set-up once, even when several threads construct objects at
    // the same moment.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasNetworkAddress(const ifaddrs *interfaces)
{
    for (const ifaddrs *entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // Interfaces that are down, the loopback interface, and entries that carry no address are
        // skipped.
        if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0
            || entry->ifa_addr == nullptr)
            continue;
        if (entry->ifa_addr->sa_family == AF_INET)
            return true;
        // Every interface that is up has an IPv6 link-local address, network or not.
        if (entry->ifa_addr->sa_family == AF_INET6) {
            const auto *address = reinterpret_cast<const sockaddr_in6 *>(entry->ifa_addr);
            if (!IN6_IS_ADDR_LINKLOCAL(&address->sin6_addr))
                return true;
        }
    }
    return false;
}

TDownloadThread::TDownloadThread(int job_type)
    : m_job_type(job_type)
{
    DownloadGlobalInit();
    // The copies are taken under the mutex, so a later SetTransferLimits or SetDownloadUserAgent
    // cannot change a job that is already set up.
    const std::lock_guard lock(g_settingsMutex);
    m_user_agent = g_userAgent;
    m_limits = g_limits;
}

TDownloadThread::~TDownloadThread()
{
    Stop = true;
    if (m_worker.joinable())
        m_worker.join();
}

void TDownloadThread::Start()
{
    // Start does nothing once a worker exists or once Threading is false. If a thread cannot be
    // created, Threading is cleared here and the caller sees the job end at once with ThreadResult
    // still false.
    if (m_worker.joinable() || !Threading)
        return; // one job per object
    try {
        m_worker = std::thread(&TDownloadThread::Execute, this);
    } catch (const std::system_error &) {
        Threading.store(false, std::memory_order_release);
    }
}

void TDownloadThread::Execute()
{
    try {
        // A job type not listed here, or a request job with no URL, does nothing and ends with
        // ThreadResult false.
        if (m_job_type == ConnectivityTest)
            JobCheckLocalAddress();
        else if (!m_url.isEmpty() && m_job_type == GetOrPostRequest)
            JobRequest();
        else if (!m_url.isEmpty() && m_job_type == FileUpload)
            JobUploadFile();
        else if (!m_url.isEmpty() && m_job_type == StreamPost)
            JobPostStream(StreamData);
    } catch (...) {
        // Out of memory on the worker: the job has failed, and the waiting side must still
        // see it end.
        ThreadResult = false;
    }
    // This release store publishes the result fields written above to a caller that reads
    // Threading. It has to stay the last write of the job.
    Threading.store(false, std::memory_order_release);
}

void TDownloadThread::JobCheckLocalAddress()
{
    ifaddrs *interfaces = nullptr;
    // If the interfaces cannot be listed, ThreadResult stays false, as if there were no network.
    if (getifaddrs(&interfaces) != 0)
        return;
    ThreadResult = HasNetworkAddress(interfaces);
    freeifaddrs(interfaces);
}

void TDownloadThread::JobRequest()
{
    CurlRequest request;
    if (!PrepareRequest(request, m_url, &ResponseStream, &Stop, m_limits))
        return;
    const QByteArray body = FormBody(m_headers);
    // With no fields the request stays a GET. Setting the body's size and data makes it a POST.
    if (!body.isEmpty()) {
        curl_easy_setopt(request.easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl_easy_setopt(request.easy.get(), CURLOPT_POSTFIELDS, body.constData());
    }
    const QByteArray userAgent = m_user_agent.toUtf8();
    if (!userAgent.isEmpty())
        curl_easy_setopt(request.easy.get(), CURLOPT_USERAGENT, userAgent.constData());
    // Job 2 may try up to six times, while the posting jobs try once.
    if (!Perform(request.easy.get(), kRequestAttempts))
        return;
    const char *contentType = nullptr;
    curl_easy_getinfo(request.easy.get(), CURLINFO_CONTENT_TYPE, &contentType);
    // The reply is decoded by the charset its Content-Type names, whereas a posted form's reply
    // below is always read as windows-1251.
    StringDownloaded = DecodeReply(ResponseStream, CharsetOf(contentType));
    SizeDownloaded = StringDownloaded.size();
    ThreadResult = true;
}

void TDownloadThread::JobUploadFile()
{
    MultipartForm form;
    form.AddFormField(QString::fromLatin1(kUploadFieldName), QString::fromLatin1(kUploadFieldValue));
    form.AddFile(FileFieldName, FileName, QString::fromLatin1(kUploadContentType));
    JobPostStream(form);
}

void TDownloadThread::JobPostStream(const MultipartForm &form)
{
    CurlRequest request;
    if (!PrepareRequest(request, m_url, &ResponseStream, &Stop, m_limits) || !SetUpMime(request, form)
        || !Perform(request.easy.get(), 1))
        return;
    StringDownloaded = Cp1251ToUnicode(ResponseStream);
    SizeDownloaded = StringDownloaded.size();
    ThreadResult = true;
}

bool TDownloadThread::Perform(void *curl, int maxAttempts)
{
    // Attempts counts from 1, so after the loop it holds the number of attempts tried.
    for (Attempts = 1;; ++Attempts) {
        // The body of a failed attempt is dropped, so a retry starts empty and the cap in
        // AppendReply counts only the current attempt.
        ResponseStream.clear();
        const CURLcode code = curl_easy_perform(curl);
        long requestBytes = 0;
        curl_easy_getinfo(curl, CURLINFO_REQUEST_SIZE, &requestBytes);
        // CURLINFO_REQUEST_SIZE counts the request bytes sent. Once any byte has gone out, the
        // server may have acted on the request.
        RequestSent = requestBytes > 0;
        if (code == CURLE_OK) {
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &HttpStatus);
            // A finished transfer with a status outside 2xx, such as 404 or 500, is a ServerError.
            // It is not retried, and its body is cleared below.
            if (HttpStatus >= 200 && HttpStatus < 300) {
                Failure = TRequestFailure::None;
                return true;
            }
            Failure = TRequestFailure::ServerError;
            break;
        }
        Failure = code == CURLE_COULDNT_CONNECT ? ConnectFailure(curl) : FailureOf(code);
        // A retry needs three things: the failure came before any connection, attempts remain, and
        // Stop was not set during the pause. Example: with six attempts and a host that never
        // resolves, the loop ends with Attempts at 6 and Failure set to NoConnection.
        if (!RequestWasNotSent(code) || Attempts >= maxAttempts || !PauseBeforeRetry())
            break;
    }
    ResponseStream.clear();
    return false;
}

bool TDownloadThread::PauseBeforeRetry() const
{
    // False means Stop was set, so no retry follows.
    for (auto waited = std::chrono::milliseconds(0); waited < kRetryPause; waited += kStopPollStep) {
        if (Stop)
            return false;
        std::this_thread::sleep_for(kStopPollStep);
    }
    return !Stop;
}
