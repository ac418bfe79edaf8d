/*
 * Draws tables on the page frame and places a sign table's blocks. TTablePage's calls need an
 * order: the frame drawn first, then Band, which sets the bold font that Widen measures in, then
 * Headings, which ends the band. TSignTable works out from the page number which block of teams
 * and which block of numbered columns the page shows.
 */
#include "gui/print/PageTable.h"

#include <algorithm>

void TTablePage::Band()
{
    // The inset is half the margin, so the band stays inside the frame's edges at L.
    const int inset = Frame.Metrics().FHTitle / 8;
    Band(Frame.L() + inset, Frame.Metrics().PWidth - Frame.L() - inset);
}

void TTablePage::Widen(std::vector<TPageColumn> &columns, size_t wide, size_t from, const std::vector<QString> &texts)
{
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, Canvas.TextWidth(text));
    TPageColumn &widened = columns[wide];
    TPageColumn &giver = columns[from];
    // The shift is how far the widest text overruns the cell, at least 0 and at most half the
    // giver's text width. With TextX 100, Right 150 and widest 80 it is 30.
    const int shift = std::clamp(widened.TextX + widest - widened.Right, 0, (giver.Right - giver.TextX) / 2);
    const auto move = [](TPageColumn &column, int by) {
        column.Left += by;
        column.Right += by;
        column.TextX += by;
    };
    // The edge facing the giver moves, as do the columns between, and the giver's own edge facing
    // them. The giver's far edge stays.
    if (from > wide) {
        widened.Right += shift;
        for (size_t c = wide + 1; c < from; ++c)
            move(columns[c], shift);
        giver.Left += shift;
        giver.TextX += shift;
    } else {
        widened.Left -= shift;
        widened.TextX -= shift;
        for (size_t c = from + 1; c < wide; ++c)
            move(columns[c], -shift);
        giver.Right -= shift;
    }
}

void TTablePage::Headings(const std::vector<TPageColumn> &columns)
{
    const TCanvasFont font = Canvas.Font();
    TCanvasFont fitted = font;
    for (const TPageColumn &column : columns) {
        const int width = column.Right - column.TextX;
        // Below three quarters of the font a heading stops shrinking and is shortened instead.
        fitted.Height = std::max(HeightToFit(Canvas, width, column.Heading), int(RoundRatio(qint64(font.Height) * 3, 4)));
        const int y = SetFontOnBaseLine(Canvas, fitted, Frame.BandTextY());
        const bool fits = Canvas.TextWidth(column.Heading) <= width;
        Canvas.TextOut(column.TextX, y, fits ? column.Heading : FitText(Canvas, width, column.Heading));
        Canvas.SetFont(font);
    }
    Frame.EndBand(Canvas);
}

void TTablePage::Row(int row, const std::vector<TPageColumn> &columns, const std::vector<QString> &texts)
{
    for (size_t c = 0; c < columns.size() && c < texts.size(); ++c)
        Frame.Cell(Canvas, row, columns[c].Left, columns[c].Right, columns[c].TextX, texts[c], columns[c].Fit);
}

QString TTablePage::TeamWithTown(const TPageColumn &cell, const QString &name, const QString &town)
{
    const QString bracketed = QStringLiteral(" (") + town.left(2) + QLatin1Char(')');
    return FitText(Canvas, cell.Right - cell.Left - Canvas.TextWidth(bracketed), name) + bracketed;
}

int SignTablePages(int rowsPerPage, int teams, int columns, int perPage)
{
    // Ceiling divisions: 61 teams at 30 rows give 3 blocks, and 36 columns at 15 a page give 3, so
    // there are 9 pages.
    return ((teams - 1) / rowsPerPage + 1) * ((columns - 1) / perPage + 1);
}

TSignTable::TSignTable(const TTablePage &page, int perPage, int columnCount)
    : m_frame(page.Frame), m_per_page(perPage), m_rows(page.RowsPerPage)
{
    // Pages run through every column block of one team block before the next. With 3 column
    // blocks, page 5 is column block 2 of team block 2.
    const int columnPages = (columnCount - 1) / perPage + 1;
    const int block = (page.Number - 1) % columnPages + 1;
    m_team_block = (page.Number - block) / columnPages + 1;
    m_first = perPage * (block - 1);
    m_shown = std::max(0, std::min(perPage, columnCount - m_first));
}

int TSignTable::Xf(int hundredths) const
{
    return m_frame.TableLeft() + int(RoundRatio(qint64(m_frame.W()) * (100 - m_per_page) * hundredths, 10000));
}

int TSignTable::Xc(int j) const
{
    const qint64 q = m_per_page;
    return m_frame.TableLeft()
           + int(RoundRatio(qint64(m_frame.W()) * (qint64(63) * (100 - q) * q + qint64(j - 1) * (63 * q + 3700)), qint64(10000) * q));
}

void TSignTable::DrawNumbers(TTablePage &page) const
{
    const TCanvasFont font = page.Canvas.Font();
    const int pitch = Xc(2) - Xc(1);
    // One height serves every number on the page: the largest number, m_first + m_shown, must fit
    // in nine tenths of the pitch.
    const int fitted = HeightToFit(page.Canvas, pitch - pitch / 10, QString::number(m_first + m_shown));
    TCanvasFont small = font;
    for (int j = 1; j <= m_shown; ++j) {
        const int number = m_first + j;
        small.Height = std::min(fitted, number >= 100 ? int(RoundRatio(qint64(m_frame.FC()) * 3, 4)) : font.Height);
        const int y = SetFontOnBaseLine(page.Canvas, small, m_frame.BandTextY());
        page.Canvas.TextOut(Xc(j), y, QString::number(number));
        page.Canvas.SetFont(font);
    }
}
