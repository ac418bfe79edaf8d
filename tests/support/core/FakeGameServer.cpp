/*
 * Answers each loopback request by recording its path and form fields, checking its envelope, then
 * sending a body planted with AnswerWith, a refusal, or the reply that the path's handler builds
 * from the account and the game store. The account, the store and the records share one mutex: the
 * setters and readers lock it, and Answer holds it from the choice of body to the recording, so
 * AnswerFor reads and changes the store without locking again. A held path's reply is only
 * delayed, after its action has been carried out.
 */
#include "tests/support/core/FakeGameServer.h"

#include "core/model/RavoWWWUnit.h"
#include "core/net/GameServerWire.h"
#include "core/text/TransCodes.h"

#include <QUrl>

namespace W = GameServerWire;

namespace {

// The search fields whose values are percent-decoded a second time on the search path.
const QStringList SearchPatterns{QStringLiteral("n"), QStringLiteral("g"), QStringLiteral("c"), QStringLiteral("p"),
                                 QStringLiteral("m")};

// The first field of that name wins; a missing field and an empty one both come back empty.
QString FieldOf(const std::vector<std::pair<QString, QString>> &fields, const QString &name)
{
    for (const auto &field : fields)
        if (field.first == name)
            return field.second;
    return {};
}

QString Element(const QString &root, const QString &attributes, const QString &children = {})
{
    // For example, root "a" with attributes " x=\"1\"" gives <a x="1"/>, and with children "<b/>"
    // gives <a x="1"><b/></a>.
    return u'<' + root + attributes + (children.isEmpty() ? QStringLiteral("/>") : u'>' + children + "</" + root + u'>');
}

QString Attribute(const QString &name, const QString &value)
{
    // The value is HTML-escaped so that a quote or ampersand in it cannot end the attribute early.
    return u' ' + name + QStringLiteral("=\"") + value.toHtmlEscaped() + u'"';
}

QString Refusal(const QString &message)
{
    return Element(W::kErrorRoot, Attribute(W::kErrorMessage, message));
}

// The online id the game's image carries; 0 when it cannot be read.
int IdOfImage(const QString &scrambledImage)
{
    TWWWGameData game;
    return game.InitFromOnlineString(UnscrambleText(scrambledImage)) ? game.GetOnlineId() : 0;
}

} // namespace

QString FakeGameServer::Received::Field(const QString &name) const
{
    return FieldOf(fields, name);
}

bool FakeGameServer::Received::Has(const QString &name) const
{
    for (const auto &field : fields)
        if (field.first == name)
            return true;
    return false;
}

FakeGameServer::FakeGameServer(const QString &login, const QString &digest)
    : m_login(login), m_digest(digest), m_http(256, std::chrono::seconds(120))
{
    // Every request the loopback server takes goes through Answer.
    m_http.SetResponder([this](const LoopbackHttpServer::Request &request) { return Answer(request); });
}

void FakeGameServer::SetAccount(const QString &city, const QString &fullName, int loaded, int allowed)
{
    const std::lock_guard lock(m_mutex);
    m_city = city;
    m_full_name = fullName;
    m_loaded = loaded;
    m_allowed = allowed;
}

void FakeGameServer::SetSearchReply(const QString &children)
{
    const std::lock_guard lock(m_mutex);
    m_search_children = children;
}

void FakeGameServer::StoreGame(int id, const QString &scrambledImage)
{
    const std::lock_guard lock(m_mutex);
    m_games[id] = scrambledImage;
}

void FakeGameServer::HoldRepliesTo(const QString &path)
{
    const std::lock_guard lock(m_mutex);
    m_held.append(path);
}

void FakeGameServer::AnswerWith(const QString &path, const QByteArray &body)
{
    const std::lock_guard lock(m_mutex);
    m_replacements[path] = body;
}

std::vector<FakeGameServer::Received> FakeGameServer::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_received;
}

std::vector<FakeGameServer::Received> FakeGameServer::RequestsTo(const QString &path) const
{
    // Goes through Requests, so the mutex is taken once, for the copy only.
    std::vector<Received> found;
    for (const Received &received : Requests())
        if (received.path == path)
            found.push_back(received);
    return found;
}

std::map<int, QString> FakeGameServer::Games() const
{
    const std::lock_guard lock(m_mutex);
    return m_games;
}

int FakeGameServer::GamesLoaded() const
{
    const std::lock_guard lock(m_mutex);
    return m_loaded;
}

bool FakeGameServer::EnvelopeOk(const std::vector<std::pair<QString, QString>> &fields) const
{
    // The envelope is a nonempty "t" field first and a "q" field second; any fields after them are
    // not checked.
    if (fields.size() < 2 || fields[0].first != u"t" || fields[0].second.isEmpty() || fields[1].first != u"q")
        return false;
    const QString plain = UnscrambleText(fields[1].second);
    if (plain.isEmpty())
        return false;
    // The last character of the unscrambled token is a marker; its code less the offset is the
    // filler length n, which must lie in the allowed range. Example: login "ab", digest "xyz", n 3
    // gives a token of 2 + 3 + 3 + 1 = 9 characters.
    const int filler = plain.back().unicode() - W::kTokenMarkerOffset;
    if (filler < W::kTokenFillerMinLength || filler >= W::kTokenFillerMinLength + W::kTokenFillerLengths
        || plain.size() != m_login.size() + m_digest.size() + filler + 1)
        return false;
    // An odd n puts the digest first, so the example reads "xyz", three filler characters, "ab",
    // marker; an even n puts the login first.
    const QString first = filler % 2 != 0 ? m_digest : m_login;
    const QString second = filler % 2 != 0 ? m_login : m_digest;
    if (!plain.startsWith(first) || plain.mid(first.size() + filler, second.size()) != second)
        return false;
    for (const QChar c : plain.mid(first.size(), filler))
        if (c.unicode() < W::kTokenFillerFirstCode || c.unicode() > W::kTokenFillerLastCode)
            return false;
    return true;
}

LoopbackHttpServer::Reply FakeGameServer::Answer(const LoopbackHttpServer::Request &request)
{
    Received received;
    // The target starts with "/", which is dropped so that paths compare with the wire constants.
    received.path = QString::fromUtf8(request.target).mid(1);
    received.fields = LoopbackHttpServer::FormFields(request.body);
    received.envelopeOk = EnvelopeOk(received.fields);
    // Decoding happens before the lock, and only for the search path.
    if (received.path == W::kSearchPath)
        for (auto &field : received.fields)
            if (SearchPatterns.contains(field.first))
                field.second = QUrl::fromPercentEncoding(field.second.toUtf8());
    LoopbackHttpServer::Reply reply;
    reply.contentType = "text/xml";
    reply.charset = "utf-8";
    const std::lock_guard lock(m_mutex);
    // A planted body wins even over a bad envelope, and no handler runs, so the store is left as
    // it was.
    if (const auto replacement = m_replacements.find(received.path); replacement != m_replacements.end())
        reply.body = replacement->second;
    else
        reply.body = (received.envelopeOk ? AnswerFor(received.path, received)
                                          : Refusal(QStringLiteral("Неверный запрос")))
                         .toUtf8();
    // The delay is set after the handler has run, so the server has already acted on the request.
    if (m_held.contains(received.path))
        reply.delay = std::chrono::hours(1);
    m_received.push_back(std::move(received));
    return reply;
}

QString FakeGameServer::AnswerFor(const QString &path, const Received &received)
{
    if (path == W::kLoginPath)
        return Element(W::kLoginRoot, Attribute(W::kLoginCity, m_city) + Attribute(W::kLoginFullName, m_full_name)
                                          + Attribute(W::kLoginGamesLoaded, QString::number(m_loaded))
                                          + Attribute(W::kLoginGamesAllowed, QString::number(m_allowed)));
    if (path == W::kSavePath) {
        const QString image = received.Field(QStringLiteral("g"));
        int id = IdOfImage(image);
        // A new id, from m_next_id, is handed out and the loaded count grows unless field "a" is
        // "0" and the image's id is already stored; an unreadable image gives id 0, which counts
        // as stored only if a game was kept under 0.
        if (received.Field(QStringLiteral("a")) != u"0" || m_games.count(id) == 0) {
            id = m_next_id++;
            ++m_loaded;
        }
        m_games[id] = image;
        return Element(W::kSaveRoot, Attribute(W::kSaveId, QString::number(id)));
    }
    if (path == W::kSearchPath)
        return u'<' + W::kSearchRoot + u'>' + m_search_children + QStringLiteral("</") + W::kSearchRoot + u'>';
    if (path == W::kDownloadPath) {
        const auto game = m_games.find(received.Field(QStringLiteral("id")).toInt());
        if (game == m_games.end())
            return Refusal(QStringLiteral("Игра не найдена"));
        return Element(W::kDownloadRoot, Attribute(W::kDownloadData, game->second));
    }
    if (path == W::kChangePath) {
        // With "remove", that id is erased and the loaded count drops, never below zero; without
        // it, the request only checks that "aid" names a stored game.
        if (received.Has(QStringLiteral("remove"))) {
            if (m_games.erase(received.Field(QStringLiteral("remove")).toInt()) == 0)
                return Refusal(QStringLiteral("Игра не найдена"));
            m_loaded = std::max(0, m_loaded - 1);
        } else if (m_games.count(received.Field(QStringLiteral("aid")).toInt()) == 0) {
            return Refusal(QStringLiteral("Игра не найдена"));
        }
        return Element(W::kSaveRoot, QString());
    }
    return Refusal(QStringLiteral("Неизвестный запрос"));
}
