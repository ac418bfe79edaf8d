#pragma once

// The game server for tests, on the loopback server: it checks the envelope of every request
// (time stamp, and a token that unscrambles to the account's login and digest with its
// marker), keeps the games saved to it by id, and answers the login, save, search, download
// and change requests of one account.

#include "tests/support/core/LoopbackHttpServer.h"

#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

class FakeGameServer
{
public:
    struct Received
    {
        QString path; // without the leading "/"
        // Form-decoded; the search patterns decoded a second time, as the server does.
        std::vector<std::pair<QString, QString>> fields;
        bool envelopeOk = false;

        QString Field(const QString &name) const;
        bool Has(const QString &name) const;
    };

    FakeGameServer(const QString &login, const QString &digest);

    bool Start() { return m_http.Start(); }
    QString Url() const { return m_http.Url(); }

    // What the login reply tells of the account.
    void SetAccount(const QString &city, const QString &fullName, int loaded, int allowed);
    // The children of the search reply, as the server would send them.
    void SetSearchReply(const QString &children);
    // A game as if saved earlier: its scrambled image under the id.
    void StoreGame(int id, const QString &scrambledImage);
    // Requests to the path are carried out, but their replies are held back until the server
    // stops: a reply that is lost after the server acted.
    void HoldRepliesTo(const QString &path);
    // Requests to the path are answered with this body instead, and nothing is carried out.
    void AnswerWith(const QString &path, const QByteArray &body);

    std::vector<Received> Requests() const;
    std::vector<Received> RequestsTo(const QString &path) const;
    std::map<int, QString> Games() const;
    int GamesLoaded() const;

private:
    LoopbackHttpServer::Reply Answer(const LoopbackHttpServer::Request &request);
    QString AnswerFor(const QString &path, const Received &received);
    bool EnvelopeOk(const std::vector<std::pair<QString, QString>> &fields) const;

    const QString m_login;
    const QString m_digest;
    LoopbackHttpServer m_http;
    mutable std::mutex m_mutex;
    QString m_city;
    QString m_full_name;
    int m_loaded = 0;
    int m_allowed = 0;
    QString m_search_children;
    std::map<int, QString> m_games;
    QStringList m_held;
    std::map<QString, QByteArray> m_replacements;
    int m_next_id = 100;
    std::vector<Received> m_received;
};
