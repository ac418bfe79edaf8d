/*
 * Computes the results grid's shape and texts from a game and a settings snapshot. The fixed info
 * columns come first, then one column per theme, with a header row only when there are info
 * columns. The free functions supply the column widths and the fill and pen colours that
 * TLeaderGrid paints with. TLeaderResultsCells keeps a pointer to the game, so the game must
 * outlive it, and it maps grid rows to view teams through TTeamRowMap.
 */
#include "leader/shell/TLeaderResultsCells.h"

#include "core/model/RavoFLUnit.h"

namespace Leader {

namespace {

// A theme's points run to thousands: the score column is wider than Ravo32's.
constexpr int ScoreWidth = 60;

} // namespace

std::vector<TInfoColumn> LeaderInfoColumns(TLeaderGridSettings &settings)
{
    return ShownInfoColumns(settings);
}

int LeaderColumnWidth(TInfoColumn column, quint8 place_mode)
{
    // Only the score column departs from the shared widths, at 60 pixels.
    return column == TInfoColumn::Score ? ScoreWidth : InfoColumnWidth(column, place_mode);
}

QColor ThemeCellColor(QPoint cell, QPoint hovered, bool wide_hilight)
{
    const QColor fill = HighlightFill(cell, hovered, wide_hilight);
    // With no highlight the cell gets the model's plain colour, so a theme cell is always filled.
    return fill.isValid() ? fill : IGridCellModel::PlainColor;
}

QColor PointsColor(qint32 points)
{
    if (points == 0)
        return {};
    return points > 0 ? TLeaderResultsCells::GainColor : TLeaderResultsCells::LossColor;
}

TLeaderResultsCells::TLeaderResultsCells(const TFLGameData &game, const TLeaderGridSettings &settings)
    : m_game(&game), m_settings(settings)
{
    // A game with no themes and no view teams keeps the default empty state: no info columns, so
    // no header row and no theme columns.
    if (game.GetThemeCount() == 0 && game.GetQT() == 0)
        return;
    m_columns = LeaderInfoColumns(m_settings);
    m_themes = game.GetThemeCount();
    m_rows = TTeamRowMap(game, m_settings.SortByPlaces);
}

bool TLeaderResultsCells::SameShape(const TLeaderResultsCells &other) const
{
    // Settings are compared too, so a change of counting kind or sorting makes the shapes differ
    // even when the counts are equal.
    return ColCount() == other.ColCount() && RowCount() == other.RowCount() && m_settings == other.m_settings;
}

int TLeaderResultsCells::ColumnWidth(int col) const
{
    if (col < 0 || col >= ColCount())
        return 0;
    if (col < FixedCols())
        return LeaderColumnWidth(m_columns[col], m_settings.PlaceMode);
    // For example, with 3 info columns col 3 is theme 0 and gets 70; any col outside
    // 0..ColCount()-1 gets 0.
    return ThemeWidth;
}

bool TLeaderResultsCells::IsInfo(QPoint cell) const
{
    return cell.x() < FixedCols() || cell.y() < FixedRows();
}

bool TLeaderResultsCells::IsInfoHeader(QPoint cell) const
{
    return cell.y() == 0 && cell.x() < FixedCols();
}

int TLeaderResultsCells::ThemeOfColumn(int col) const
{
    return col >= FixedCols() && col < ColCount() ? col - FixedCols() : -1;
}

int TLeaderResultsCells::TeamOfRow(int row) const
{
    // The header row is subtracted first, so with a header, grid row 1 is the map's row 0.
    return m_rows.TeamOfRow(row - FixedRows());
}

int TLeaderResultsCells::RowOfTeam(int view_index) const
{
    const int row = m_rows.RowOfTeam(view_index);
    // A team that is not in the map gives -1, which becomes 0, the header row, rather than a
    // negative row.
    return row < 0 ? 0 : row + FixedRows();
}

qint32 TLeaderResultsCells::Points(QPoint cell) const
{
    const int theme = ThemeOfColumn(cell.x());
    const int team = TeamOfRow(cell.y());
    // Info and header cells give no theme or no team, so they read as 0 points.
    if (theme < 0 || team < 0)
        return 0;
    return m_game->FLTeam(quint16(team))->GetThemeSum(quint16(theme), m_settings.Mode);
}

QString TLeaderResultsCells::CellText(QPoint cell) const
{
    if (!Contains(cell))
        return {};
    if (cell.y() < FixedRows()) {
        if (cell.x() < FixedCols())
            return InfoColumnHeader(m_columns[cell.x()]);
        const int theme = ThemeOfColumn(cell.x());
        // Theme headers are numbered from 1: theme 0 named X shows "1. X".
        return QString::number(theme + 1) + QStringLiteral(". ") + m_game->GetThemeByIndex(quint16(theme))->Name;
    }
    if (cell.x() < FixedCols())
        return TeamInfoText(m_columns[cell.x()], *m_game->GetTeamData(quint16(TeamOfRow(cell.y()))), m_settings.PlaceMode);
    // Theme cells show the same number that Points gives, 0 included.
    return QString::number(Points(cell));
}

} // namespace Leader
