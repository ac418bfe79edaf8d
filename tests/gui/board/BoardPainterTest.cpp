#include "gui/board/BoardPainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QSize kPage(1000, 630);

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
    const BoardPageGeometry g(kPage, board.TeamsPerPage, board.At.OffSet);
    const int index = board.At.OffSet + shown;
    return image.pixelColor(1, (g.Y(index, 1.5) + g.Y(index, 2.5)) / 2);
}

// The colour in the middle of a row's mark.
QColor MarkColour(const QImage &image, const BoardPage &board, int index)
{
    const BoardPageGeometry g(kPage, board.TeamsPerPage, board.At.OffSet);
    return image.pixelColor((g.X(kMarkX1) + g.X(kMarkX2)) / 2, (g.Y(index, 1.7) + g.Y(index, 2.1)) / 2 + g.D() + 2);
}

} // namespace

// Stripes go by the row's index in the whole table: a page from an odd offset opens grey.
TEST(BoardPainterTest, StripesAndTheCursorRow)
{
    const std::vector<ProgrType> rows = Rows(30);
    BoardPage board{&rows, {1, 3}, 15, false, false, MakeBoardColumns(false, false, false, false)};
    QImage image = Paint(board);
    EXPECT_EQ(RowBackground(image, board, 0), QColor(208, 208, 208));
    EXPECT_EQ(RowBackground(image, board, 1), QColor(Qt::white));

    board.UseCursor = true;
    image = Paint(board);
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
    EXPECT_EQ(MarkColour(image, board, 0), QColor(0, 128, 0));
    EXPECT_EQ(MarkColour(image, board, 1), QColor(208, 208, 208));
    EXPECT_EQ(MarkColour(image, board, 2), QColor(255, 0, 0));

    board.Columns = MakeBoardColumns(false, false, false, false);
    image = Paint(board);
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
        QImage image(std::max(size.width(), 1), std::max(size.height(), 1), QImage::Format_RGB32);
        QPainter painter(&image);
        OutBoard(painter, size, BoardPage{&none, {}, 25, true, true, MakeBoardColumns(true, true, true, true)});
        OutBoard(painter, size, BoardPage{&rows, {2, 2}, 25, true, true, MakeBoardColumns(true, true, true, true)});
        DrawTitleStrip(painter, size,
                       BoardTitle{"01.01.2026", "После вопроса 3", QString(500, QLatin1Char('W')), " — зачёт команд"});
    }
    SUCCEED();
}

namespace {

// The box of the pixels where two paintings of the same size differ.
QRect Difference(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage PaintPage(QSize size, const BoardPage &board)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    OutBoard(painter, size, board);
    return image;
}

} // namespace

// A full page on the full-screen board of a 1024×600 screen (the page is what the title strip
// leaves), and of a larger one: the footer keeps below the last row, and the header's captions
// are as tall as print that reads, inside their band, which ends above the first row.
TEST(BoardPainterTest, FooterBelowTheLastRowAndReadableCaptionsInTheirBand)
{
    const std::vector<ProgrType> rows = Rows(30);
    for (const QSize page : {QSize(1024, 600 - TitleStripHeight(600)), QSize(1920, 1080 - TitleStripHeight(1080))}) {
        for (const int perPage : {25, 15, 10}) {
            SCOPED_TRACE(QStringLiteral("%1x%2, %3 rows").arg(page.width()).arg(page.height()).arg(perPage).toStdString());
            BoardPage board{&rows, {0, 0}, perPage, false, false, MakeBoardColumns(false, true, true, true)};
            const BoardPageGeometry g(page, perPage, 0);
            const QImage full = PaintPage(page, board);

            BoardPage noFooter = board;
            noFooter.Footer.clear();
            const QRect footer = Difference(full, PaintPage(page, noFooter));
            ASSERT_FALSE(footer.isEmpty());
            EXPECT_GT(footer.top(), g.Y(perPage - 1, 2.5));
            EXPECT_LT(footer.bottom(), page.height());

            BoardPage noCaption = board;
            noCaption.Columns.TownCaption.clear();
            const QRect caption = Difference(full, PaintPage(page, noCaption));
            ASSERT_FALSE(caption.isEmpty());
            EXPECT_GE(caption.height(), 8) << "the capitals of \"Город\"";
            const QColor band(63, 63, 175);
            EXPECT_EQ(full.pixelColor(1, caption.top() - 1), band);
            EXPECT_EQ(full.pixelColor(1, caption.bottom() + 1), band);
            int bandEnd = caption.bottom();
            while (full.pixelColor(1, bandEnd + 1) == band)
                ++bandEnd;
            EXPECT_LT(bandEnd, g.Y(0, 1.5) - 1) << "the band ends above the first row";
        }
    }
}

// The place column's caption starts where the places under it start, with or without the
// place-change column.
TEST(BoardPainterTest, ThePlaceCaptionStandsOverThePlaces)
{
    const std::vector<ProgrType> rows = Rows(12);
    std::vector<ProgrType> noPlaces = rows;
    for (ProgrType &row : noPlaces)
        row.Place.clear();
    const QColor band(63, 63, 175);
    for (const bool marks : {false, true}) {
        SCOPED_TRACE(marks ? "with marks" : "without marks");
        BoardPage board{&rows, {}, 15, false, false, MakeBoardColumns(marks, false, false, true)};
        const QImage full = PaintPage(kPage, board);
        board.Rows = &noPlaces;
        const QRect places = Difference(full, PaintPage(kPage, board));
        ASSERT_FALSE(places.isEmpty());
        const BoardPageGeometry g(kPage, board.TeamsPerPage, 0);
        int captionLeft = -1;
        for (int x = 0; x < g.X(board.Columns.TeamX) && captionLeft < 0; ++x)
            for (int y = 0; y < g.Y(0, 1.5) - 1; ++y)
                if (full.pixelColor(1, y) == band && full.pixelColor(x, y) != band) {
                    captionLeft = x;
                    break;
                }
        ASSERT_GE(captionLeft, 0) << "no caption over the places";
        // Letters and digits differ only in the blank before their strokes.
        EXPECT_LE(std::abs(captionLeft - places.left()), 3) << captionLeft << " / " << places.left();
    }
}
