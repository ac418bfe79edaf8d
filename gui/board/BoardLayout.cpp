/*
 * Turns a page size, the rows per page and the first shown row into pixel positions for the
 * board's rows and columns. It also picks the board's column set and captions from the display
 * options. Rows are 1.2 row heights apart, and the page keeps three more row heights for the
 * header and the footer.
 */
#include "gui/board/BoardLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// The distance between row tops, in row heights.
constexpr double kRowPitch = 1.2;

} // namespace

int RoundPx(double value)
{
    // The default floating-point rounding mode rounds halves to even.
    return int(std::nearbyint(value));
}

int TitleStripHeight(int windowHeight)
{
    // A window 700 pixels high gives a title strip of 100 pixels.
    return windowHeight / 7;
}

// The row height is rounded down: rounded up, a full page's last row would reach into the
// footer's room at the page's bottom.
BoardPageGeometry::BoardPageGeometry(QSize page, int teamsPerPage, int offSet)
    : m_width(page.width()), m_height(page.height()), m_offset(offSet),
      m_row_h(std::max(1, int(page.height() / (teamsPerPage * kRowPitch + 3)))),
      m_d(RoundPx(m_row_h * 0.06))
{
}

int BoardPageGeometry::Y(int index, double k) const
{
    // Positions are counted from the first shown row: with a 600-pixel page and 15 rows, the row
    // height is 600/21 = 28, and Y(offset, 1.5) = round(1.5 × 28 × 1.2) = round(50.4) = 50.
    return RoundPx((index - m_offset + k) * m_row_h * kRowPitch);
}

int BoardPageGeometry::FirstRowTop() const
{
    // The offset cancels out, so the first shown row always starts at the same height.
    return Y(m_offset, 1.5);
}

int BoardPageGeometry::RowsBottom(int teamsPerPage) const
{
    // With the figures above, Y(offset+14, 2.5) = round(16.5 × 33.6) = 554, which leaves 46 pixels
    // for the footer.
    return Y(m_offset + teamsPerPage - 1, 2.5);
}

int BoardPageGeometry::X(double fraction) const
{
    return RoundPx(m_width * fraction);
}

BoardColumns MakeBoardColumns(bool marks, bool outputCity, bool separateCity, bool withRating)
{
    BoardColumns columns;
    columns.Marks = marks;
    columns.TownInBrackets = outputCity && !separateCity;
    columns.TownColumn = outputCity && separateCity;
    columns.WithRating = withRating;
    // The team column starts further right when the marks column needs room before it.
    columns.TeamX = marks ? 0.2 : 0.12;
    // With a rating, the score column starts earlier to fit "score/rating".
    columns.ScoreX = withRating ? 0.85 : 0.9;
    columns.TeamCaption = columns.TownInBrackets ? QStringLiteral("Команда (город)") : QStringLiteral("Команда");
    columns.TownCaption = QStringLiteral("Город");
    columns.ScoreCaption = withRating ? QStringLiteral("Взято/Рейтинг") : QStringLiteral("Взято");
    return columns;
}

QString TeamText(const ProgrType &row, const BoardColumns &columns)
{
    if (columns.TownInBrackets && !row.Town.isEmpty())
        return row.Name + QStringLiteral(" (") + row.Town + QLatin1Char(')');
    return row.Name;
}

double TeamColumnEnd(const BoardColumns &columns)
{
    // With a town column, the team column ends where the town begins.
    return columns.TownColumn ? kTownX : columns.ScoreX;
}
