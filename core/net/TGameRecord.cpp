#include "core/net/TGameRecord.h"

#include "core/model/RavoBaseUnit.h"
#include "core/net/GameServerWire.h"
#include "core/text/TransCodes.h"

#include <algorithm>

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

int CompareTexts(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// Negative, 0 or positive as a is less than, equal to or greater than b in the column.
int CompareByColumn(const TGameRecord &a, const TGameRecord &b, int column)
{
    const auto order = [](const auto &x, const auto &y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (column) {
    case ColDate: return order(a.date, b.date);
    case ColCity: return CompareTexts(a.city, b.city);
    case ColGroup: return CompareTexts(a.group_name, b.group_name);
    case ColName: return CompareTexts(a.name, b.name);
    case ColPresenter: return CompareTexts(a.presenter, b.presenter);
    case ColTeams: return order(a.qt, b.qt);
    case ColQuestions: return order(a.qq, b.qq);
    case ColUpdated: return order(a.updated, b.updated);
    case ColOwner: return CompareTexts(a.owner, b.owner);
    case ColAccess: return order(!a.pub, !b.pub);
    default: return 0;
    }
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
    std::stable_sort(games.begin(), games.end(), [column, ascending](const TGameRecord &a, const TGameRecord &b) {
        const int c = CompareByColumn(a, b, column);
        return ascending ? c < 0 : c > 0;
    });
}
