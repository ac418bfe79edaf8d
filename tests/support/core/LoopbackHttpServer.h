#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// An HTTP/1.1 server on 127.0.0.1 for tests: it stands in for the game server, the updates
// server and the team-id service. It records every request and answers with scripted replies,
// one connection at a time, each closed after its reply. It stops by itself after a number of
// requests or a lifetime, so a test that goes wrong cannot leave it running.
class LoopbackHttpServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query
        std::map<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;

        QByteArray Header(const QByteArray &name) const;
    };

    struct Reply
    {
        enum class Kind
        {
            Answer, // status line, headers and the whole body
            Drop,   // the connection is closed without a reply
            Stall,  // headers and half the body, then silence until the server stops
            Trickle, // headers, then the body a byte at a time, bytePause apart
        };
        int status = 200;
        QByteArray contentType = "text/plain";
        QByteArray charset; // added to the content type when set
        QByteArray body;
        std::chrono::milliseconds delay{0}; // before anything is sent
        Kind kind = Kind::Answer;
        std::chrono::milliseconds bytePause{100}; // of a trickle
    };

    struct FormPart
    {
        QByteArray name;
        QByteArray fileName; // empty for a plain field
        QByteArray contentType;
        QByteArray data;
    };

    explicit LoopbackHttpServer(int maxRequests = 64,
                                std::chrono::seconds lifetime = std::chrono::seconds(60));
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer &) = delete;
    LoopbackHttpServer &operator=(const LoopbackHttpServer &) = delete;

    // Binds an ephemeral port and starts serving; false when no socket could be had.
    bool Start();
    void Stop();
    quint16 Port() const { return m_port; }
    QString Url(const QString &path = QStringLiteral("/")) const;

    // Replies are played in the order queued; the default reply answers when none is left.
    void QueueReply(const Reply &reply);
    // Answers every request instead of the queue and the default reply; it runs on the
    // server's own thread.
    using Responder = std::function<Reply(const Request &)>;
    void SetResponder(Responder responder);
    void SetDefaultReply(const Reply &reply);
    std::vector<Request> Requests() const;

    // A port on 127.0.0.1 where nothing listens: connecting to it is refused.
    static quint16 ClosedPort();
    // The fields of an application/x-www-form-urlencoded body, decoded, in order.
    static std::vector<std::pair<QString, QString>> FormFields(const QByteArray &body);
    // The parts of a multipart/form-data request.
    static std::vector<FormPart> MultipartParts(const Request &request);

private:
    void Serve();
    void Handle(int client);
    Reply NextReply(const Request &request);
    bool Wait(std::chrono::milliseconds duration) const;

    const int m_maxRequests;
    const std::chrono::steady_clock::time_point m_deadline;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    std::deque<Reply> m_queued;
    Reply m_default;
    Responder m_responder;
};

// A whole answer of status 200 that carries body as plain text.
inline LoopbackHttpServer::Reply PlainReply(const QByteArray &body)
{
    LoopbackHttpServer::Reply reply;
    reply.body = body;
    return reply;
}
