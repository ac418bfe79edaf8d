/*
 * Paints scoreboard pages into an image with OutBoard and reads back single pixels. The tests
 * check the row stripes, the cursor row, the marks beside moved teams, and that the mark helpers
 * restore the painter's pen and brush. The helpers rebuild BoardPageGeometry from the same page
 * size, teams per page and offset as the painted page, so the pixels they sample follow the
 * painter's layout.
 */
#include "BoardPainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QSize kPage(1000, 630);

// Row i gets the name "Команда i+1", and its text place and average place both equal i+1.
std::vector<ProgrType> Rows(int count)
{
    std::vector<ProgrType> rows;
    rows.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        rows[size_t(i)].Name = QStringLiteral("Команда %1").arg(i + 1);
        rows[size_t(i)].Place = QString::number(i + 1);
        rows[size_t(i)].PlaceAvg = i + 1;
    }
    return rows;
}

QImage Paint(const BoardPage &board)
{
    QImage image(kPage, QImage::Format_RGB32);
    QPainter painter(&image);
    OutBoard(painter, kPage, board);
    return image;
}

// The background at the left edge of the row shown n-th on the page.
QColor RowBackground(const QImage &image, const BoardPage &board, int shown)
{
    // Geometry works on the index in the whole table, so the shown position is moved by At.OffSet.
    // The sample is taken one pixel in from the left, halfway between the row's 1.5 and 2.5
    // offsets.
    const BoardPageGeometry g(kPage, board.TeamsPerPage, board.At.OffSet);
    const int index = board.At.OffSet + shown;
    return image.pixelColor(1, (g.Y(index, 1.5) + g.Y(index, 2.5)) / 2);
}

// The colour in the middle of a row's mark.
QColor MarkColour(const QImage &image, const BoardPage &board, int index)
{
    const BoardPageGeometry g(kPage, board.TeamsPerPage, board.At.OffSet);
    // Samples midway between the mark columns, and g.D() plus two pixels below the middle of the
    // row's 1.7 to 2.1 band.
    return image.pixelColor((g.X(kMarkX1) + g.X(kMarkX2)) / 2, (g.Y(index, 1.7) + g.Y(index, 2.1)) / 2 + g.D() + 2);
}

} // namespace

// Stripes go by the row's index in the whole table: a page from an odd offset opens grey.
TEST(BoardPainterTest, StripesAndTheCursorRow)
{
    const std::vector<ProgrType> rows = Rows(30);
    BoardPage board{&rows, {1, 3}, 15, false, false, MakeBoardColumns(false, false, false, false)};
    QImage image = Paint(board);
    // At offset 1 the first shown row has table index 1, which is odd, so it is grey; the next row
    // is white.
    EXPECT_EQ(RowBackground(image, board, 0), QColor(208, 208, 208));
    EXPECT_EQ(RowBackground(image, board, 1), QColor(Qt::white));

    board.UseCursor = true;
    image = Paint(board);
    // With the cursor on, the row shown third, at table index 3, turns pink, and the other rows
    // keep their stripes.
    EXPECT_EQ(RowBackground(image, board, 2), QColor(240, 208, 208));
    EXPECT_EQ(RowBackground(image, board, 0), QColor(208, 208, 208));
}

TEST(BoardPainterTest, MarksPointTheWayTheTeamMoved)
{
    std::vector<ProgrType> rows = Rows(4);
    rows[0].Pr = 0.5;
    rows[2].Pr = -2.5;
    BoardPage board{&rows, {}, 15, false, false, MakeBoardColumns(true, false, false, false)};
    QImage image = Paint(board);
    // A positive Pr draws the green mark and a negative one draws the red mark. Row 1 has zero Pr,
    // so only its grey stripe shows.
    EXPECT_EQ(MarkColour(image, board, 0), QColor(0, 128, 0));
    EXPECT_EQ(MarkColour(image, board, 1), QColor(208, 208, 208));
    EXPECT_EQ(MarkColour(image, board, 2), QColor(255, 0, 0));

    board.Columns = MakeBoardColumns(false, false, false, false);
    image = Paint(board);
    // When MakeBoardColumns gets false as its first flag, no mark is drawn, so the red is gone.
    EXPECT_NE(MarkColour(image, board, 2), QColor(255, 0, 0));
}

TEST(BoardPainterTest, MarksLeaveThePainterAsTheyFoundIt)
{
    QImage image(20, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(Qt::blue);
    painter.setBrush(Qt::yellow);
    DrawUpMark(painter, 0, 0, 10, 10);
    DrawDownMark(painter, 0, 0, 10, 10);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
    EXPECT_EQ(painter.brush().color(), QColor(Qt::yellow));
}

// Tiny windows and empty tables still paint: sizes never drop below a pixel.
TEST(BoardPainterTest, TinyPagesAndEmptyTablesPaint)
{
    const std::vector<ProgrType> none;
    const std::vector<ProgrType> rows = Rows(3);
    for (const QSize size : {QSize(1, 1), QSize(30, 10), QSize(0, 0)}) {
        // A QImage needs at least one pixel, yet OutBoard and DrawTitleStrip still receive the
        // zero size.
        QImage image(std::max(size.width(), 1), std::max(size.height(), 1), QImage::Format_RGB32);
        QPainter painter(&image);
        OutBoard(painter, size, BoardPage{&none, {}, 25, true, true, MakeBoardColumns(true, true, true, true)});
        OutBoard(painter, size, BoardPage{&rows, {2, 2}, 25, true, true, MakeBoardColumns(true, true, true, true)});
        DrawTitleStrip(painter, size, BoardTitle{"01.01.2026", "После вопроса 3", QString(500, QLatin1Char('W'))});
    }
    // The test passes as long as painting returns.
    SUCCEED();
}
