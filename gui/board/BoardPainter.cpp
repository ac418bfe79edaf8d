#include "gui/board/BoardPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

const QString kBoardFamily = QStringLiteral("DejaVu Sans");
const QString kTitleFamily = QStringLiteral("DejaVu Serif");

const QColor kTitleBlue(0, 0, 175);
const QColor kHeaderBlue(63, 63, 175);
const QColor kCursorRow(240, 208, 208);
const QColor kOddRow(208, 208, 208);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
// The pixel height below which the header's captions would no longer read.
constexpr int kLeastCaptionPx = 13;

// A font whose line (ascent plus descent) is about cellHeight pixels, never below one pixel.
QFont FontOfHeight(const QString &family, int cellHeight, bool bold)
{
    QFont font(family);
    font.setBold(bold);
    font.setPixelSize(std::max(1, cellHeight));
    const int line = QFontMetrics(font).height();
    if (line > cellHeight && line > 0)
        font.setPixelSize(std::max(1, cellHeight * cellHeight / line));
    return font;
}

// Writes text with its top left corner at (x, y); a text wider than maxWidth (when given) is
// cut with an ellipsis.
void TextOut(QPainter &painter, int x, int y, const QString &text, int maxWidth = -1)
{
    const QFontMetrics metrics(painter.font());
    const QString shown = maxWidth >= 0 ? metrics.elidedText(text, Qt::ElideRight, maxWidth) : text;
    painter.drawText(x, y + metrics.ascent(), shown);
}

int TextWidth(const QPainter &painter, const QString &text)
{
    return QFontMetrics(painter.font()).horizontalAdvance(text);
}

int TextHeight(const QPainter &painter)
{
    return QFontMetrics(painter.font()).height();
}

void FillRect(QPainter &painter, int left, int top, int right, int bottom, const QColor &colour)
{
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), colour);
}

void DrawMark(QPainter &painter, const QPolygon &triangle, const QColor &colour)
{
    painter.save();
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
    painter.restore();
}

// The name and its kind in the largest title font up to height that fits the width. The print
// shrinks to half its height at most, smaller would not read from the hall; at that size the
// name is elided, so that the kind stays whole where it fits at all.
QString FitTitle(QPainter &painter, const BoardTitle &title, int height, int width)
{
    const QString whole = title.Name + title.Kind;
    int px = std::max(1, height);
    const int least = std::max(kSmallestTitlePx, px / 2);
    QFont font = FontOfHeight(kTitleFamily, px, true);
    painter.setFont(font);
    while (TextWidth(painter, whole) > width && px > least) {
        --px;
        painter.setFont(FontOfHeight(kTitleFamily, px, true));
    }
    const QFontMetrics metrics(painter.font());
    const int nameRoom = width - metrics.horizontalAdvance(title.Kind);
    if (nameRoom <= 0)
        return metrics.elidedText(whole, Qt::ElideRight, width);
    return metrics.elidedText(title.Name, Qt::ElideRight, nameRoom) + title.Kind;
}

// The captions keep a print that reads when many rows make the rows small; the band then moves
// up, and on the tiniest pages shrinks, so that it always ends above the first row.
void DrawHeader(QPainter &painter, const BoardPageGeometry &g, const BoardColumns &columns)
{
    const int rowH = g.RowH();
    const int lastBandRow = g.FirstRowTop() - 2;
    const int pad = std::clamp(lastBandRow / 5, 0, 5);
    painter.setFont(FontOfHeight(kBoardFamily, std::min(std::max(rowH / 2, kLeastCaptionPx), lastBandRow - 2 * pad), true));
    const int bandHeight = TextHeight(painter) + 2 * pad;
    const int top = std::max(0, std::min(rowH / 2 + 5, lastBandRow - bandHeight));
    FillRect(painter, 0, top, g.Width() - 1, top + bandHeight, kHeaderBlue);
    painter.setPen(Qt::white);
    const int y = top + pad;
    // Each caption starts where the texts of its column start.
    TextOut(painter, g.X(kPlaceX), y, QStringLiteral("М"));
    TextOut(painter, g.X(columns.TeamX), y, columns.TeamCaption);
    if (columns.TownColumn)
        TextOut(painter, g.X(kTownX), y, columns.TownCaption);
    TextOut(painter, g.X(columns.ScoreX), y, columns.ScoreCaption);
}

void DrawMove(QPainter &painter, const BoardPageGeometry &g, int index, double pr, const QFont &rowFont)
{
    const int x1 = g.X(kMarkX1);
    const int x2 = g.X(kMarkX2);
    const int y1 = g.Y(index, 1.7) + g.D();
    const int y2 = g.Y(index, 2.1) + g.D();
    if (pr > 0)
        DrawUpMark(painter, x1, y1, x2, y2);
    else
        DrawDownMark(painter, x1, y1, x2, y2);
    const QString size = MoveText(pr);
    if (size.isEmpty())
        return;
    const QPen pen = painter.pen();
    painter.setFont(FontOfHeight(kBoardFamily, RoundPx(g.RowH() * 0.75), false));
    painter.setPen(pr > 0 ? kGreen : kRed);
    // The figure may use the space up to the team column.
    TextOut(painter, g.X(kMoveTextX), g.Y(index, 1.6) + g.D(), size);
    painter.setFont(rowFont);
    painter.setPen(pen);
}

void DrawRow(QPainter &painter, const BoardPageGeometry &g, const BoardPage &board, int index, const QFont &rowFont)
{
    const ProgrType &row = (*board.Rows)[size_t(index)];
    const BoardColumns &columns = board.Columns;
    const int top = g.Y(index, 1.5);
    if (board.UseCursor && index == board.At.CursorPos)
        FillRect(painter, 0, top - 1, g.Width() - 1, g.Y(index, 2.5), kCursorRow);
    else if (index % 2 == 1)
        FillRect(painter, 0, top - 1, g.Width() - 1, g.Y(index, 2.5), kOddRow);
    painter.setPen(board.GroupColors && !row.GroupColor ? kGreen : Qt::black);
    const int y = top + g.D();
    const int placeEnd = g.X(columns.Marks ? kMarkX1 : columns.TeamX);
    TextOut(painter, g.X(kPlaceX), y, row.Place, placeEnd - g.X(kPlaceX));
    if (columns.Marks && row.Pr != 0)
        DrawMove(painter, g, index, row.Pr, rowFont);
    const int teamX = g.X(columns.TeamX);
    TextOut(painter, teamX, y, TeamText(row, columns), std::max(0, g.X(TeamColumnEnd(columns)) - teamX - g.RowH() / 2));
    if (columns.TownColumn)
        TextOut(painter, g.X(kTownX), y, row.Town, std::max(0, g.X(columns.ScoreX) - g.X(kTownX) - g.RowH() / 2));
    TextOut(painter, g.X(columns.ScoreX), y, ScoreText(row, columns.WithRating));
}

// At the bottom right, in the room below a full page's last row; a page too low for the
// footer's print gets a smaller one.
void DrawFooter(QPainter &painter, const BoardPageGeometry &g, int teamsPerPage, const QString &text)
{
    QFont font(kBoardFamily);
    font.setBold(true);
    font.setItalic(true);
    font.setPointSize(std::max(1, g.RowH() / 3));
    const int top = g.RowsBottom(teamsPerPage) + 1;
    const int room = g.Height() - top;
    if (QFontMetrics(font).height() > room)
        font.setPixelSize(std::max(1, FontOfHeight(kBoardFamily, room, true).pixelSize()));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int textHeight = TextHeight(painter);
    TextOut(painter, g.Width() - TextWidth(painter, text) - 10, std::max(top, g.Height() - textHeight - 10), text);
}

} // namespace

void DrawUpMark(QPainter &painter, int x1, int y1, int x2, int y2)
{
    DrawMark(painter, QPolygon({QPoint(x1, y2), QPoint(x2, y2), QPoint((x1 + x2) / 2, y1)}), kGreen);
}

void DrawDownMark(QPainter &painter, int x1, int y1, int x2, int y2)
{
    DrawMark(painter, QPolygon({QPoint(x1, y1), QPoint(x2, y1), QPoint((x1 + x2) / 2, y2)}), kRed);
}

void DrawTitleStrip(QPainter &painter, QSize strip, const BoardTitle &title)
{
    const int w = strip.width();
    const int h = strip.height();
    FillRect(painter, 0, 0, w - 1, h - 1, Qt::white);
    painter.setFont(FontOfHeight(kBoardFamily, h / 4, true));
    painter.setPen(kTitleBlue);
    const int small = TextHeight(painter);
    TextOut(painter, w - 10 - TextWidth(painter, title.Date), (h / 4 - small) / 2, title.Date);
    if (!title.Question.isEmpty())
        TextOut(painter, (w - TextWidth(painter, title.Question)) / 2, h - small / 2 - h / 8, title.Question);
    FillRect(painter, 0, h / 4, w - 1, h - h / 4, kTitleBlue);
    // A little margin on each side, so that a shrunk name does not touch the screen's edges.
    const QString name = FitTitle(painter, title, h / 3, std::max(1, w - 20));
    painter.setPen(Qt::white);
    TextOut(painter, (w - TextWidth(painter, name)) / 2, (h / 2 - TextHeight(painter)) / 2 + h / 4, name);
}

void OutBoard(QPainter &painter, QSize page, const BoardPage &board)
{
    const int perPage = SoundTeamsPerPage(board.TeamsPerPage);
    const BoardPageGeometry g(page, perPage, board.At.OffSet);
    FillRect(painter, 0, 0, g.Width() - 1, g.Height() - 1, Qt::white);
    DrawHeader(painter, g, board.Columns);
    const int rowCount = board.Rows ? int(board.Rows->size()) : 0;
    const int last = std::min(board.At.OffSet + perPage - 1, rowCount - 1);
    const QFont rowFont = FontOfHeight(kBoardFamily, g.RowH(), false);
    painter.setFont(rowFont);
    for (int index = std::max(0, board.At.OffSet); index <= last; ++index)
        DrawRow(painter, g, board, index, rowFont);
    DrawFooter(painter, g, perPage, board.Footer);
}
