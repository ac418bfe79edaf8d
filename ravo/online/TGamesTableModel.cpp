/*
 * Presents the window's found games as a read-only table of fixed columns whose texts are built on
 * request for each visible cell. The model holds only a reference to the owner's vector and a sort
 * column and direction. Reset is the one way to tell the view that the vector changed: it brings
 * every row count and cell in anew and moves the header arrow. Sorting itself happens in the
 * owner; the model only marks it.
 */
#include "ravo/online/TGamesTableModel.h"

#include "core/text/UserLocale.h"

namespace Ravo {

namespace {

const QString OpenText = QStringLiteral("Открытая");
const QString ClosedText = QStringLiteral("Закрытая");
const QString DescendingMark = QStringLiteral(" ▼");
const QString AscendingMark = QStringLiteral(" ▲");
const QString Headers[GameColumnCount] = {
    QStringLiteral("Дата"),    QStringLiteral("Город"),   QStringLiteral("Турнир"),    QStringLiteral("Игра"),
    QStringLiteral("Ведущий"), QStringLiteral("Команд"),  QStringLiteral("Вопросов"),  QStringLiteral("Загружена"),
    QStringLiteral("Владелец"), QStringLiteral("Доступ"),
};

// A date the server did not send reads as none, not as the day its dates count from.
QString ShortDate(const QDateTime &date)
{
    // Dates equal to ServerDayZero show as empty cells.
    if (date == ServerDayZero())
        return {};
    return UserLocale().toString(date.date(), QLocale::ShortFormat);
}

QString CellText(const TGameRecord &game, int column)
{
    switch (column) {
    case ColDate: return ShortDate(game.date);
    case ColCity: return game.city;
    case ColGroup: return game.group_name;
    case ColName: return game.name;
    case ColPresenter: return game.presenter;
    case ColTeams: return QString::number(game.qt);
    case ColQuestions: return QString::number(game.qq);
    case ColUpdated: return ShortDate(game.updated);
    case ColOwner: return game.owner;
    // Games that are not editable, which belong to others, show "-" in the access column. Editable
    // games show open or closed, after their pub flag.
    case ColAccess: return !game.editable ? QStringLiteral("-") : game.pub ? OpenText : ClosedText;
    // Any column outside the known ones shows an empty cell.
    default: return {};
    }
}

} // namespace

TGamesTableModel::TGamesTableModel(const std::vector<TGameRecord> &games, QObject *parent)
    : QAbstractTableModel(parent)
    , m_games(games)
{
}

void TGamesTableModel::Reset(int sortColumn, bool ascending)
{
    // The sort fields change between begin and end of the reset, so the view reads the new header
    // marks together with the new rows.
    beginResetModel();
    m_sort_column = sortColumn;
    m_ascending = ascending;
    endResetModel();
}

int TGamesTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_games.size());
}

int TGamesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : GameColumnCount;
}

QVariant TGamesTableModel::data(const QModelIndex &index, int role) const
{
    // The row check guards against a view asking for rows the vector no longer has.
    if (!index.isValid() || index.row() >= int(m_games.size()))
        return {};
    if (role == Qt::DisplayRole)
        return CellText(m_games[size_t(index.row())], index.column());
    // The two count columns, teams and questions, are right-aligned so their digits line up.
    if (role == Qt::TextAlignmentRole && (index.column() == ColTeams || index.column() == ColQuestions))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TGamesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and sections out of range get the base class behaviour.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= GameColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Only the sort column gets an arrow: with the defaults, ColDate and descending, the first
    // header reads "Дата ▼".
    return Headers[section] + (section == m_sort_column ? (m_ascending ? AscendingMark : DescendingMark) : QString());
}

} // namespace Ravo
