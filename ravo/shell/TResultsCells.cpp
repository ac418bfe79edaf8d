/*
 * Maps a results grid's cells onto a game's data. Header rows and info columns come first, then
 * one column per question and one row per team, in the order TTeamRowMap gives. The free functions
 * pick the shown info columns, the number of header rows and a cell's colour. TResultsCells turns
 * a cell into text and caches question ratings as they are first read; the shown code never
 * refreshes them.
 */
#include "ravo/shell/TResultsCells.h"

#include "core/model/RavoWWWUnit.h"

#include <algorithm>

namespace Ravo {

namespace {

constexpr int NoRating = -1;

} // namespace

std::vector<TInfoColumn> InfoColumns(TGridSettings &settings)
{
    // The team rating is the one extra column, added when ShowTeamRating is set.
    return ShownInfoColumns(settings, {{TInfoColumn::TeamRating, settings.ShowTeamRating}});
}

QString InfoCellText(TInfoColumn column, const TWWWTeamData &team, quint8 place_mode)
{
    if (column == TInfoColumn::TeamRating)
        return QString::number(team.SumRating);
    return TeamInfoText(column, team, place_mode);
}

int HeaderRowCount(const TGridSettings &settings)
{
    // The second header row holds the question ratings.
    return settings.ShowQuestRating ? 2 : 1;
}

QColor DataCellColor(QPoint cell, QPoint hovered, bool wide_hilight, int fixed_cols, quint16 qres)
{
    if (const QColor fill = HighlightFill(cell, hovered, wide_hilight); fill.isValid())
        return fill;
    // Question columns past qres are uncounted. With 3 fixed columns and qres 36, column 39 is
    // question 37, so it gets UncountedColor. A qres of 0 marks nothing as uncounted.
    if (qres != 0 && cell.x() - fixed_cols + 1 > qres)
        return TResultsCells::UncountedColor;
    return TResultsCells::PlainColor;
}

// ---------------------------------------------------------------------------------------------

TResultsCells::TResultsCells(const TWWWGameData &game, const TGridSettings &settings)
    : m_game(&game), m_settings(settings)
{
    m_columns = InfoColumns(m_settings);
    m_fixed_rows = HeaderRowCount(m_settings);
    m_questions = game.GetQQ();
    m_rows = TTeamRowMap(game, m_settings.SortByPlaces);
    // NoRating marks a question whose rating has not been read yet.
    m_ratings.assign(m_questions, NoRating);
}

bool TResultsCells::SameShape(const TResultsCells &other) const
{
    // The settings are compared too, so grids of equal size but with different settings count as
    // different shapes.
    return ColCount() == other.ColCount() && RowCount() == other.RowCount()
           && m_fixed_rows == other.m_fixed_rows && m_settings == other.m_settings;
}

bool TResultsCells::IsInfo(QPoint cell) const
{
    return cell.x() < FixedCols() || cell.y() < m_fixed_rows;
}

bool TResultsCells::IsInfoHeader(QPoint cell) const
{
    // The info header is the last header row. With question ratings shown, that is row 1.
    return cell.x() < FixedCols() && cell.y() == m_fixed_rows - 1;
}

int TResultsCells::ColumnWidth(int col) const
{
    if (col < 0 || col >= ColCount())
        return 0;
    if (col < FixedCols())
        return InfoColumnWidth(m_columns[col], m_settings.PlaceMode);
    return QuestionWidth;
}

int TResultsCells::QuestionOfColumn(int col) const
{
    // With 3 fixed columns, column 5 is question 2; info columns and columns past the end give -1.
    return col >= FixedCols() && col < ColCount() ? col - FixedCols() : -1;
}

int TResultsCells::TeamOfRow(int row) const
{
    // Subtracts the header rows to get the row map's index, which may be -1 when there is no team
    // for the row.
    return m_rows.TeamOfRow(row - m_fixed_rows);
}

int TResultsCells::RowOfTeam(int view_index) const
{
    const int row = m_rows.RowOfTeam(view_index);
    return row < 0 ? -1 : row + m_fixed_rows;
}

QString TResultsCells::CellText(QPoint cell) const
{
    if (!Contains(cell))
        return {};
    if (cell.y() < m_fixed_rows)
        return HeaderText(cell);
    const int team = TeamOfRow(cell.y());
    if (cell.x() < FixedCols())
        return InfoCellText(m_columns[cell.x()], *m_game->WWWTeam(quint16(team)), m_settings.PlaceMode);
    // QuestSign takes a 1-based team and a 0-based question.
    return QString(m_game->QuestSign(team + 1, QuestionOfColumn(cell.x())));
}

bool TResultsCells::IsTaken(QPoint cell) const
{
    const int team = TeamOfRow(cell.y());
    const int question = QuestionOfColumn(cell.x());
    return team >= 0 && question >= 0 && m_game->QuestSign(team + 1, question) == QLatin1Char('+');
}

QString TResultsCells::HeaderText(QPoint cell) const
{
    const int question = QuestionOfColumn(cell.x());
    if (question < 0)
        return IsInfoHeader(cell) ? InfoColumnHeader(m_columns[cell.x()]) : QString();
    // Row 0 shows the 1-based question number, and row 1 shows its rating.
    if (cell.y() == 0)
        return QString::number(question + 1);
    return QString::number(QuestionRating(question));
}

int TResultsCells::QuestionRating(int question) const
{
    // A reference into the cache, so the first read stores the rating and later reads reuse it.
    int &rating = m_ratings[question];
    if (rating == NoRating)
        rating = m_game->QuestRating(question, m_settings.RatingType);
    return rating;
}

} // namespace Ravo
