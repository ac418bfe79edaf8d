#include "tests/support/core/LoopbackHttpServer.h"

#include <QByteArrayList>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Requests whose headers don't end within 64 KiB, or that announce a body above 64 MiB, are
// dropped unanswered. The 10 ms step bounds how long a stop or the deadline goes unnoticed.
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
constexpr qsizetype kMaxBodyBytes = 64 * 1024 * 1024;
constexpr auto kPollStep = std::chrono::milliseconds(10);

// The zeroed address leaves port 0, so the system picks a free port, which getsockname reads back.
// On failure -1 is returned and *port is left as it was.
int OpenLoopbackSocket(quint16 *port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

// Loops because send may take only part of the data. MSG_NOSIGNAL turns a peer that has hung up
// into an error instead of SIGPIPE.
bool SendAll(int fd, const QByteArray &data)
{
    for (qsizetype sent = 0; sent < data.size();) {
        const ssize_t n = send(fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// Matches name=value among the ';'-separated parameters, lower-casing only the header, so name
// must be given in lower case. Surrounding quotes are stripped: boundary="abc" yields abc. Returns
// empty when absent, and "filename=" is not taken for "name=".
QByteArray QuotedParameter(const QByteArray &header, const QByteArray &name)
{
    for (QByteArray parameter : header.split(';')) {
        parameter = parameter.trimmed();
        if (!parameter.toLower().startsWith(name + '='))
            continue;
        QByteArray value = parameter.mid(name.size() + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// Any status without a phrase here still gets a well-formed status line.
QByteArray StatusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

// Lower-cases the name to match the keys Handle stores; a missing header gives an empty array.
QByteArray LoopbackHttpServer::Request::Header(const QByteArray &name) const
{
    const auto found = headers.find(name.toLower());
    return found == headers.end() ? QByteArray() : found->second;
}

// The deadline is fixed here, so the lifetime counts from construction, not from Start.
LoopbackHttpServer::LoopbackHttpServer(int maxRequests, std::chrono::seconds lifetime)
    : m_maxRequests(maxRequests)
    , m_deadline(std::chrono::steady_clock::now() + lifetime)
{
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    Stop();
}

// The listener is set before the thread starts, because Serve polls it right away.
bool LoopbackHttpServer::Start()
{
    m_listener = OpenLoopbackSocket(&m_port);
    if (m_listener < 0 || listen(m_listener, 16) != 0)
        return false;
    m_thread = std::thread(&LoopbackHttpServer::Serve, this);
    return true;
}

// The flag is raised first so that Serve, Handle and Wait all return within one poll step. The
// listener is closed only after the join, so the thread never polls a closed descriptor. A second
// call finds nothing to join or close.
void LoopbackHttpServer::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        close(m_listener);
    m_listener = -1;
}

QString LoopbackHttpServer::Url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

// The setters and Requests lock because the server thread reads and writes these members.
void LoopbackHttpServer::QueueReply(const Reply &reply)
{
    const std::lock_guard lock(m_mutex);
    m_queued.push_back(reply);
}

void LoopbackHttpServer::SetResponder(Responder responder)
{
    const std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

void LoopbackHttpServer::SetDefaultReply(const Reply &reply)
{
    const std::lock_guard lock(m_mutex);
    m_default = reply;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

// The responder is copied out and called outside the lock, so it may itself call QueueReply or the
// other setters without deadlocking. The responder takes precedence, then the queue front, then
// the default.
LoopbackHttpServer::Reply LoopbackHttpServer::NextReply(const Request &request)
{
    Responder responder;
    {
        const std::lock_guard lock(m_mutex);
        responder = m_responder;
    }
    if (responder)
        return responder(request);
    const std::lock_guard lock(m_mutex);
    if (m_queued.empty())
        return m_default;
    Reply reply = m_queued.front();
    m_queued.pop_front();
    return reply;
}

// Sleeps in poll steps. It returns false as soon as the server is stopped or past its lifetime,
// and true once the whole duration has passed; a zero duration is true at once.
bool LoopbackHttpServer::Wait(std::chrono::milliseconds duration) const
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        if (m_stop || std::chrono::steady_clock::now() > m_deadline)
            return false;
        std::this_thread::sleep_for(kPollStep);
    }
    return true;
}

// The poll timeout makes the loop recheck the stop flag and the deadline every step. Only accepted
// connections count toward the request limit.
void LoopbackHttpServer::Serve()
{
    for (int served = 0; served < m_maxRequests && !m_stop
         && std::chrono::steady_clock::now() < m_deadline;) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (poll(&waiting, 1, int(kPollStep.count())) <= 0)
            continue;
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        Handle(client);
        close(client);
        ++served;
    }
}

void LoopbackHttpServer::Handle(int client)
{
    QByteArray received;
    qsizetype headerEnd = -1;
    // Until the headers are found the read is bounded by the header cap. If no blank line arrives
    // within it, the loop ends with headerEnd still -1.
    qsizetype wanted = kMaxHeaderBytes;
    Request request;
    // Reads until the headers are complete, then until the announced body is.
    while (received.size() < wanted) {
        pollfd readable{client, POLLIN, 0};
        if (m_stop || std::chrono::steady_clock::now() > m_deadline)
            return;
        if (poll(&readable, 1, int(kPollStep.count())) <= 0)
            continue;
        char buffer[16384];
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        received.append(buffer, n);
        // Once headerEnd is known the headers are not parsed again; further reads only wait for
        // the body.
        if (headerEnd >= 0 || (headerEnd = received.indexOf("\r\n\r\n")) < 0)
            continue;
        // Splitting on LF and trimming also removes each CR. A header repeated in the request
        // keeps its last value.
        const QByteArrayList lines = received.left(headerEnd).split('\n');
        const QByteArrayList requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        // A missing or non-numeric Content-Length reads as 0. A negative or oversized one closes
        // the connection with nothing recorded.
        const qsizetype bodyLength = request.Header("content-length").toLongLong();
        if (bodyLength < 0 || bodyLength > kMaxBodyBytes)
            return;
        // Headers ending at 100 with a 20-byte body give wanted 124.
        wanted = headerEnd + 4 + bodyLength;
        // Clients that wait for the interim reply before sending the body would otherwise stall.
        if (request.Header("expect").toLower() == "100-continue")
            SendAll(client, "HTTP/1.1 100 Continue\r\n\r\n");
    }
    // Reached with no header end only when the header cap was hit; nothing is recorded or
    // answered.
    if (headerEnd < 0)
        return;
    request.body = received.mid(headerEnd + 4);
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
    }

    const Reply reply = NextReply(request);
    // The request stays recorded even when the delay is cut short by a stop or a Drop closes it
    // unanswered.
    if (!Wait(reply.delay) || reply.kind == Reply::Kind::Drop)
        return;
    QByteArray contentType = reply.contentType;
    if (!reply.charset.isEmpty())
        contentType += "; charset=" + reply.charset;
    // Content-Length always gives the full body, even for Stall and Trickle, so the client keeps
    // waiting for the rest.
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + StatusText(reply.status)
        + "\r\nContent-Type: " + contentType
        + "\r\nContent-Length: " + QByteArray::number(reply.body.size())
        + "\r\nConnection: close\r\n\r\n";
    if (reply.kind == Reply::Kind::Trickle) {
        SendAll(client, head);
        for (const char byte : reply.body) {
            if (!Wait(reply.bytePause) || !SendAll(client, QByteArray(1, byte)))
                return;
        }
        return;
    }
    // Sends the first half of the body, rounded down (2 bytes of 5). It then holds the connection
    // until Stop or the lifetime ends the wait.
    if (reply.kind == Reply::Kind::Stall) {
        SendAll(client, head + reply.body.left(reply.body.size() / 2));
        Wait(std::chrono::hours(1));
        return;
    }
    SendAll(client, head + reply.body);
}

// The port stays bound, never listening, to the end of the test program: a port closed again could
// be given at once to a server of another test program running beside this one.
quint16 LoopbackHttpServer::ClosedPort()
{
    // The socket is opened once per process and never closed. If it cannot be opened the port
    // stays 0.
    static const quint16 port = [] {
        quint16 bound = 0;
        OpenLoopbackSocket(&bound);
        return bound;
    }();
    return port;
}

std::vector<std::pair<QString, QString>> LoopbackHttpServer::FormFields(const QByteArray &body)
{
    // '+' becomes a space before percent-decoding, so an encoded %2B still yields '+'.
    const auto decode = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
    std::vector<std::pair<QString, QString>> fields;
    for (const QByteArray &piece : body.split('&')) {
        if (piece.isEmpty())
            continue;
        const qsizetype equals = piece.indexOf('=');
        // Empty pieces such as those in "a=1&&b" are skipped, and a piece without '=' gives a name
        // with an empty value: "a=1+2&b" yields (a, 1 2) and (b, empty).
        fields.emplace_back(decode(piece.left(equals < 0 ? piece.size() : equals)),
                            equals < 0 ? QString() : decode(piece.mid(equals + 1)));
    }
    return fields;
}

std::vector<LoopbackHttpServer::FormPart> LoopbackHttpServer::MultipartParts(const Request &request)
{
    const QByteArray boundary = QuotedParameter(request.Header("content-type"), "boundary");
    std::vector<FormPart> parts;
    if (boundary.isEmpty())
        return parts;
    // Each delimiter is "--" plus the boundary, and a trailing "--" right after one marks the end.
    const QByteArray delimiter = "--" + boundary;
    qsizetype from = request.body.indexOf(delimiter);
    while (from >= 0) {
        from += delimiter.size();
        if (request.body.mid(from, 2) == "--")
            break; // the closing delimiter
        // The CR LF before the next delimiter belongs to it, not to the part's data.
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, from);
        if (next < 0)
            break;
        // Skips the CR LF that ends the delimiter line. A section without a blank line stops
        // parsing, keeping the parts found so far.
        const QByteArray section = request.body.mid(from + 2, next - from - 2); // after its CR LF
        const qsizetype headEnd = section.indexOf("\r\n\r\n");
        if (headEnd < 0)
            break;
        FormPart part;
        for (const QByteArray &line : section.left(headEnd).split('\n')) {
            const QByteArray lower = line.trimmed().toLower();
            if (lower.startsWith("content-disposition:")) {
                part.name = QuotedParameter(line.trimmed(), "name");
                part.fileName = QuotedParameter(line.trimmed(), "filename");
            } else if (lower.startsWith("content-type:")) {
                // Thirteen is the length of "content-type:", so what follows it is the part's
                // content type.
                part.contentType = line.trimmed().mid(13).trimmed();
            }
        }
        part.data = section.mid(headEnd + 4);
        parts.push_back(part);
        // Moves to the start of the next delimiter, past its leading CR LF.
        from = next + 2;
    }
    return parts;
}
