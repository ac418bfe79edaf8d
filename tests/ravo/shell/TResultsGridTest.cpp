/*
 * Checks TResultsGrid, the scrolling widget that draws a TResultsCells layout with its header rows
 * and information columns held in place. The fixture builds 40 teams of 20 questions, in which
 * teams with even index answer nothing right and the others answer everything. It hides the name
 * column so the frozen columns total 95 pixels, sizes the grid 400 by 300, and rebuilds the layout
 * from game and settings on demand. Tests send real mouse, wheel and leave events, read fills back
 * from a grab of the viewport, and inspect members such as m_cur_cell and m_menu_cell.
 */
#include "ravo/shell/TResultsGrid.h"

#include "tests/support/core/QtPrinters.h"
#include "tests/support/core/TestGames.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

class TResultsGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStringList rows;
        for (int t = 0; t < 40; ++t)
            rows << QString(20, t % 2 ? QLatin1Char('1') : QLatin1Char('0'));
        game = MakeGame({20}, rows);
        game->CountResult(0, 0, false, false);
        settings.ShowTeamName = false; // N, place, score: 25 + 40 + 30 pixels
        grid.resize(400, 300);
        grid.SetStyler(10, {QColor(250, 250, 250), QColor(220, 220, 220), QColor(210, 210, 210),
                            QColor(240, 240, 240)});
        Rebuild();
        grid.show();
    }

    void Rebuild() { grid.SetCells(TResultsCells(*game, settings)); }

    // Centre of a cell in viewport coordinates; CellRect is empty for a cell scrolled out of view.
    QPoint Centre(QPoint cell) const { return grid.CellRect(cell).center(); }

    void MoveTo(QPoint cell) { QTest::mouseMove(grid.viewport(), Centre(cell)); }

    QColor FillAt(QPoint cell)
    {
        const QImage image = grid.viewport()->grab().toImage();
        // Samples the fill at a fixed point inside the cell, 3 pixels right of and 8 pixels below
        // its corner.
        return image.pixelColor(grid.CellRect(cell).topLeft() + QPoint(3, 8));
    }

    void Wheel(int delta_y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A vertical wheel event at viewport point (150, 100); 120 is one notch, and a negative
        // delta scrolls down.
        QWheelEvent event(QPointF(150, 100), grid.viewport()->mapToGlobal(QPointF(150, 100)), QPoint(),
                          QPoint(0, delta_y), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &event);
    }

    std::unique_ptr<TWWWGameData> game;
    TGridSettings settings;
    TResultsGrid grid;
};

} // namespace

TEST_F(TResultsGridTest, FindsCellsThroughTheFrozenPart)
{
    // The columns are 25, 40 and 30 pixels wide, so x 26 is column 1. Under two 18-pixel header
    // rows, y 40 falls in row 2, and (126, 54) falls in column 4, row 3.
    EXPECT_EQ(grid.CellAt(QPoint(10, 5)), QPoint(0, 0));
    EXPECT_EQ(grid.CellAt(QPoint(26, 40)), QPoint(1, 2));
    EXPECT_EQ(grid.CellAt(QPoint(95 + 31, 36 + 18)), QPoint(4, 3));
    // Afterwards the first scrolled cell is row 7, column 6, so the arguments are row then column;
    // the frozen cell (0,0) stays where it was.
    grid.ScrollToCell(7, 6);
    EXPECT_EQ(grid.CellAt(QPoint(10, 5)), QPoint(0, 0));
    EXPECT_EQ(grid.CellAt(QPoint(95 + 1, 36 + 1)), QPoint(6, 7));
    EXPECT_TRUE(grid.CellRect(QPoint(3, 2)).isEmpty()); // scrolled away
    // A point beyond the last column gives NoCell.
    EXPECT_EQ(grid.CellAt(QPoint(5000, 10)), TResultsGrid::NoCell);
}

TEST_F(TResultsGridTest, WheelScrollsFiveRowsOrWithShiftFiveColumnsWithinTheGrid)
{
    // One notch down moves the top row from 2, the first data row, to 7; scrolling back up stops
    // at 2.
    Wheel(-120);
    EXPECT_EQ(grid.TopRow(), 2 + 5);
    Wheel(120);
    Wheel(120);
    EXPECT_EQ(grid.TopRow(), 2);
    for (int i = 0; i < 20; ++i)
        Wheel(-120);
    // Twenty notches down stop where the last rows just fill the view.
    EXPECT_EQ(grid.TopRow(), grid.Cells().RowCount() - grid.VisibleRowCount());
    Wheel(-120, Qt::ShiftModifier);
    // A notch with Shift moves the left column from 3, the first question column, to 8.
    EXPECT_EQ(grid.LeftCol(), 3 + 5);
}

TEST_F(TResultsGridTest, HoverHighlightsTheCellAndWithTheWideHighlightItsRowAndColumn)
{
    const QPoint hovered(5, 4), same_row(8, 4), same_col(5, 9), other(8, 9);
    MoveTo(hovered);
    EXPECT_EQ(grid.m_cur_cell, hovered);
    EXPECT_FALSE(grid.m_above_fixed);
    // Without the wide highlight, only the hovered cell is coloured.
    EXPECT_EQ(FillAt(hovered), TResultsCells::HoveredColor);
    EXPECT_EQ(FillAt(same_row), TResultsCells::PlainColor);

    // The wide highlight and QRes 4 take effect through a rebuild, without moving the mouse.
    settings.WideHilight = true;
    settings.QRes = 4;
    Rebuild();
    EXPECT_EQ(FillAt(same_row), TResultsCells::WideColor);
    EXPECT_EQ(FillAt(same_col), TResultsCells::WideColor);
    // Column 8 is question 6, past the 4 counted, so it takes UncountedColor instead of
    // PlainColor.
    EXPECT_EQ(FillAt(other), TResultsCells::UncountedColor); // question 6 of 4 counted

    // (1,6) is an information cell; hovering it sets m_above_fixed and gives the viewport a
    // pointing-hand cursor.
    MoveTo(QPoint(1, 6));
    EXPECT_TRUE(grid.m_above_fixed);
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::PointingHandCursor);
    // Leave is sent to the grid itself, not its viewport, and clears the hovered cell.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&grid, &leave);
    EXPECT_EQ(grid.m_cur_cell, TResultsGrid::NoCell);
}

TEST_F(TResultsGridTest, ClicksGoOutAsSignalsForTheHoveredCell)
{
    QSignalSpy toggles(&grid, &TResultsGrid::CellDoubleClicked);
    QSignalSpy headers(&grid, &TResultsGrid::HeaderClicked);
    QSignalSpy menus(&grid, &TResultsGrid::ContextMenuRequested);

    MoveTo(QPoint(4, 3));
    // A double click on a data cell sends one CellDoubleClicked with that cell; a right click asks
    // for a menu and stores the cell in m_menu_cell.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, Centre(QPoint(4, 3)));
    ASSERT_EQ(toggles.count(), 1);
    EXPECT_EQ(toggles.at(0).at(0).toPoint(), QPoint(4, 3));
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, Centre(QPoint(4, 3)));
    EXPECT_EQ(menus.count(), 1);
    EXPECT_EQ(grid.m_menu_cell, QPoint(4, 3));

    MoveTo(QPoint(6, 0)); // question 4's header
    // A double click on a question header sends no toggle, but a single click sends HeaderClicked
    // with the header cell.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, Centre(QPoint(6, 0)));
    EXPECT_EQ(toggles.count(), 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Centre(QPoint(6, 0)));
    ASSERT_GE(headers.count(), 1);
    EXPECT_EQ(headers.last().at(0).toPoint(), QPoint(6, 0));

    const int before = headers.count();
    // (1,1) is in the corner above the information columns, so a click there reports no header.
    MoveTo(QPoint(1, 1)); // the top-left block of the information headers
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Centre(QPoint(1, 1)));
    EXPECT_EQ(headers.count(), before);

    // The release of a click whose press another window took (the closing click of the board)
    // opens nothing.
    MoveTo(QPoint(6, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, Centre(QPoint(6, 0)));
    EXPECT_EQ(headers.count(), before);

    // Setting new cells drops the stored context-menu cell.
    grid.SetCells(TResultsCells(*game, settings));
    EXPECT_EQ(grid.m_menu_cell, TResultsGrid::NoCell);
}

TEST_F(TResultsGridTest, BlockedOrEmptyGridDrawsNothing)
{
    // While updates are blocked DrawCell leaves the canvas black. Afterwards a cell outside the
    // layout still draws nothing, and a real one fills with PlainColor.
    grid.SetBlockUpdate(true);
    QImage canvas(40, 20, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        grid.DrawCell(painter, QPoint(4, 3), QRect(0, 0, 30, 18));
    }
    EXPECT_EQ(canvas.pixelColor(3, 8), QColor(Qt::black));
    grid.SetBlockUpdate(false);
    {
        QPainter painter(&canvas);
        grid.DrawCell(painter, QPoint(400, 3), QRect(0, 0, 30, 18));
        EXPECT_EQ(canvas.pixelColor(3, 8), QColor(Qt::black));
        grid.DrawCell(painter, QPoint(4, 3), QRect(0, 0, 30, 18));
    }
    EXPECT_EQ(canvas.pixelColor(3, 8), TResultsCells::PlainColor);
}

// A number too wide for its fixed cell ends in "…" instead of losing its last digits unseen; the
// dots of "…" are the only ink low in the text's last column, where any digit reaches higher.
TEST_F(TResultsGridTest, AFixedCellTooNarrowForItsNumberEndsInAnEllipsis)
{
    const QPoint score(2, 2); // the first row's "О" cell
    struct Case {
        qint32 value;
        bool cut;
    };
    // 65535 is too wide for the 30-pixel score column; 99 fits.
    for (const Case c : {Case{65535, true}, Case{99, false}}) {
        game->WWWTeam(quint16(grid.Cells().TeamOfRow(score.y())))->Score = c.value;
        Rebuild();
        const QRect cell = grid.CellRect(score);
        const QImage image = grid.viewport()->grab().toImage();
        QRect ink;
        // The ink is the box round every dark pixel of the cell.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 128)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << c.value;
        int highest = ink.bottom();
        // Finds the highest dark pixel in the ink's rightmost column; if it lies below the ink's
        // middle, the last glyph is the ellipsis.
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            if (image.pixelColor(ink.right(), y).lightness() < 128)
                highest = std::min(highest, y);
        EXPECT_EQ(highest > ink.center().y(), c.cut) << c.value;
    }
}

TEST_F(TResultsGridTest, RebuildRepaintsOnlyTheCellsThatChanged)
{
    const QPoint answer(5, 4); // question 3 of the team in row 4
    const int team = grid.Cells().TeamOfRow(answer.y());
    TWWWTeamData *data = game->WWWTeam(quint16(team));
    data->SetQuest(2, !data->GetQuest(2));
    // SetCells returns the region that changed: the toggled answer cell and the rating cell of its
    // column in row 1.
    const QRegion changed = grid.SetCells(TResultsCells(*game, settings));
    EXPECT_EQ(changed, QRegion(grid.CellRect(answer)) + grid.CellRect(QPoint(5, 1))); // and its rating

    // An identical rebuild changes nothing, and a new QRes repaints the whole viewport.
    EXPECT_TRUE(grid.SetCells(TResultsCells(*game, settings)).isEmpty());

    settings.QRes = 3; // the grey columns change
    EXPECT_EQ(grid.SetCells(TResultsCells(*game, settings)), QRegion(grid.viewport()->rect()));
}
