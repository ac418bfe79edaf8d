#include "core/net/TGameRecord.h"

#include "core/model/RavoBaseUnit.h"
#include "core/net/GameServerWire.h"
#include "core/text/TransCodes.h"

#include <algorithm>
#include <utility>

namespace W = GameServerWire;

namespace {

int NumberOr0(const QString &text)
{
    return ServerDecimal(text).value_or(0);
}

QDateTime DateOf(const QString &text)
{
    const std::optional<int> seconds = ServerDecimal(text);
    return seconds ? UnixSecondsToDateTime(*seconds) : ServerDayZero();
}

QChar AsciiUpper(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

// What one column compares, worked out once per game: a pass of the sort compares each game
// with its neighbour again and again.
template <typename Key, typename KeyOf>
std::vector<Key> KeysOf(const std::vector<TGameRecord> &games, KeyOf keyOf)
{
    std::vector<Key> keys;
    keys.reserve(games.size());
    for (const TGameRecord &game : games)
        keys.push_back(keyOf(game));
    return keys;
}

QString TextKey(const QString &text)
{
    QString key = text;
    for (QChar &c : key)
        c = AsciiUpper(c);
    return key;
}

bool KeyLess(const QString &a, const QString &b)
{
    return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(), b.utf16(), b.utf16() + b.size());
}

template <typename Key>
bool KeyLess(const Key &a, const Key &b)
{
    return a < b;
}

// For k from n - 1 down to 1 and j from k to n - 1, neighbours j - 1 and j are exchanged when the
// earlier is less than the later (descending) or not less (ascending).
template <typename Key>
void ExchangeSort(std::vector<TGameRecord> &games, std::vector<Key> keys, bool ascending)
{
    const size_t n = games.size();
    for (size_t k = n == 0 ? 0 : n - 1; k >= 1; --k) {
        for (size_t j = k; j < n; ++j) {
            if (KeyLess(keys[j - 1], keys[j]) != ascending) {
                std::swap(keys[j - 1], keys[j]);
                std::swap(games[j - 1], games[j]);
            }
        }
    }
}

template <typename Key, typename KeyOf>
void SortBy(std::vector<TGameRecord> &games, bool ascending, KeyOf keyOf)
{
    ExchangeSort(games, KeysOf<Key>(games, keyOf), ascending);
}

void SortByText(std::vector<TGameRecord> &games, bool ascending, QString TGameRecord::*field)
{
    SortBy<QString>(games, ascending, [field](const TGameRecord &game) { return TextKey(game.*field); });
}

} // namespace

QDateTime ServerDayZero()
{
    return QDateTime(OleDayToDate(0), QTime(0, 0));
}

std::vector<TGameRecord> GamesOfSearchReply(const TServerReply &reply, const QString &login)
{
    std::vector<TGameRecord> games;
    for (const QMap<QString, QString> &child : reply.Children) {
        // Only a missing, unreadable or zero id leaves a game out: the list shows what the server
        // has, and the id goes back to the server as it came.
        const int id = NumberOr0(child.value(W::kGameId));
        if (id == 0)
            continue;
        TGameRecord game;
        game.id = id;
        game.name = child.value(W::kGameName);
        game.group_name = child.value(W::kGameGroup);
        game.presenter = child.value(W::kGamePresenter);
        game.city = child.value(W::kGameCity);
        game.owner = child.value(W::kGameOwner);
        game.editable = game.owner == login;
        game.date = DateOf(child.value(W::kGameDate));
        game.updated = DateOf(child.value(W::kGameUpdated));
        game.qq = NumberOr0(child.value(W::kGameQuestions));
        game.qt = NumberOr0(child.value(W::kGameTeams));
        game.pub = child.value(W::kGamePublic) == u"1";
        games.push_back(std::move(game));
    }
    return games;
}

void SortGames(std::vector<TGameRecord> &games, int column, bool ascending)
{
    switch (column) {
    case ColDate: return SortBy<QDateTime>(games, ascending, [](const TGameRecord &g) { return g.date; });
    case ColCity: return SortByText(games, ascending, &TGameRecord::city);
    case ColGroup: return SortByText(games, ascending, &TGameRecord::group_name);
    case ColName: return SortByText(games, ascending, &TGameRecord::name);
    case ColPresenter: return SortByText(games, ascending, &TGameRecord::presenter);
    case ColTeams: return SortBy<int>(games, ascending, [](const TGameRecord &g) { return g.qt; });
    case ColQuestions: return SortBy<int>(games, ascending, [](const TGameRecord &g) { return g.qq; });
    case ColUpdated: return SortBy<QDateTime>(games, ascending, [](const TGameRecord &g) { return g.updated; });
    case ColOwner: return SortByText(games, ascending, &TGameRecord::owner);
    case ColAccess: return SortBy<int>(games, ascending, [](const TGameRecord &g) { return g.pub ? 0 : 1; });
    default: return;
    }
}
