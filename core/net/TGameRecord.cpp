#include "core/net/TGameRecord.h"

#include "core/model/RavoBaseUnit.h"
#include "core/net/GameServerWire.h"
#include "core/text/TransCodes.h"

#include <algorithm>
#include <numeric>
#include <span>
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

// What one column compares, worked out once per game: the sort compares each game many times.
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

// Counts over the positions 0 to n - 1 (a Fenwick tree): how many marked positions stand before
// a position, and where the k-th marked one stands, each in log n.
class TPositionCounts
{
public:
    TPositionCounts(size_t n, bool allMarked)
        : m_tree(n + 1, 0)
    {
        if (allMarked)
            for (size_t i = 1; i <= n; ++i)
                m_tree[i] = LowestBit(i);
    }

    void Mark(size_t position)
    {
        for (size_t i = position + 1; i < m_tree.size(); i += LowestBit(i))
            ++m_tree[i];
    }

    void Unmark(size_t position)
    {
        for (size_t i = position + 1; i < m_tree.size(); i += LowestBit(i))
            --m_tree[i];
    }

    size_t CountBefore(size_t position) const
    {
        size_t count = 0;
        for (size_t i = position; i > 0; i -= LowestBit(i))
            count += m_tree[i];
        return count;
    }

    // k from 0; k must be less than the number of marked positions.
    size_t FindMarked(size_t k) const
    {
        size_t position = 0;
        size_t step = 1;
        while (step * 2 < m_tree.size())
            step *= 2;
        for (; step > 0; step /= 2) {
            if (position + step < m_tree.size() && m_tree[position + step] <= k) {
                position += step;
                k -= m_tree[position];
            }
        }
        return position;
    }

private:
    static size_t LowestBit(size_t i) { return i & (~i + 1); }

    // m_tree[i] counts the marked positions from i - LowestBit(i) to i - 1.
    std::vector<size_t> m_tree;
};

// The list's order is that of an exchange of neighbours: for k from n - 1 down to 1 and j from k
// to n - 1, games j - 1 and j change places when the earlier key is less than the later
// (descending) or not less (ascending). Run as it stands that is n² / 2 comparisons, tens of
// seconds of a frozen window for 30,000 games; the same order comes from a sort and a count:
//
// Pass k takes game k - 1, which no earlier pass touched, and carries it right through the tail
// behind it, which the earlier passes left sorted; the games are taken last to first. Descending,
// the game passes the greater keys and stops before its equals, and no later pair is out of
// order: a stable sort. Ascending, it passes the smaller keys and all its equals and stops before
// the first greater key; from there the pass goes on exchanging equal neighbours, which carries
// the first game of every later run of equal keys to that run's end. So a run of one key is a
// queue: a game of that key joins its end, a smaller key turns it once (its first game to its
// end), a greater key leaves it alone. Replayed backwards, first game to last, a smaller key turns
// the queue back once and a game of the run takes the queue's last place and leaves it; the turns
// since the run's previous game are the smaller keys before it less those counted so far, and
// "the queue's last place" is the k-th place of the run still free. Both counts take log n.
//
// PlaceEqualRun replays one run: its games in list order, smaller marking the list positions of
// the smaller keys, freePlaces the places not yet taken, of which the run's are the first.
void PlaceEqualRun(std::span<const size_t> run, const TPositionCounts &smaller, TPositionCounts &freePlaces,
                   std::vector<size_t> &placed)
{
    size_t left = run.size();
    // The queue's first place, counted among the run's free places.
    size_t head = 0;
    size_t turnsCounted = 0;
    for (const size_t game : run) {
        const size_t smallerBefore = smaller.CountBefore(game);
        head = (head + left - (smallerBefore - turnsCounted) % left) % left;
        turnsCounted = smallerBefore;
        const size_t last = (head + left - 1) % left;
        const size_t place = freePlaces.FindMarked(last);
        freePlaces.Unmark(place);
        placed[place] = game;
        --left;
        head = left == 0 ? 0 : last % left;
    }
}

// The list positions of the games in their sorted order.
template <typename Key>
std::vector<size_t> ExchangeOrder(const std::vector<Key> &keys, bool ascending)
{
    const size_t n = keys.size();
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    if (!ascending) {
        std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return KeyLess(keys[b], keys[a]); });
        return order;
    }
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return KeyLess(keys[a], keys[b]); });
    std::vector<size_t> placed(n);
    TPositionCounts smaller(n, false);
    TPositionCounts freePlaces(n, true);
    for (size_t first = 0, end = 0; first < n; first = end) {
        end = first + 1;
        while (end < n && !KeyLess(keys[order[first]], keys[order[end]]))
            ++end;
        const std::span<const size_t> run(order.data() + first, end - first);
        PlaceEqualRun(run, smaller, freePlaces, placed);
        for (const size_t game : run)
            smaller.Mark(game);
    }
    return placed;
}

// Moves every game to its place, one cycle of the order at a time: no second list of tens of
// thousands of games to allocate and fill.
void MoveToPlaces(std::vector<TGameRecord> &games, std::vector<size_t> placed)
{
    for (size_t start = 0; start < placed.size(); ++start) {
        if (placed[start] == start)
            continue;
        TGameRecord carried = std::move(games[start]);
        size_t to = start;
        while (placed[to] != start) {
            const size_t from = placed[to];
            games[to] = std::move(games[from]);
            placed[to] = to;
            to = from;
        }
        games[to] = std::move(carried);
        placed[to] = to;
    }
}

template <typename Key>
void ExchangeSort(std::vector<TGameRecord> &games, const std::vector<Key> &keys, bool ascending)
{
    MoveToPlaces(games, ExchangeOrder(keys, ascending));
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
