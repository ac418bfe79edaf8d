#pragma once

// The frame every printed result page shares: the page's font units, the headings at the top,
// the framed table with its silver heading band, the rows and their cells, and the shortening of
// a text to a width. Every position follows from the page size, so a page comes out alike on
// screen and on paper in either orientation.

#include "gui/print/PageCanvas.h"

#include <QSize>
#include <QString>

// Whole-number rounding of num / den (den > 0) to the nearest, halves to the even neighbour,
// exact for the decimal fractions of the layout.
qint64 RoundRatio(qint64 num, qint64 den);

struct TPageMetrics
{
    int PWidth = 0;
    int PHeight = 0;
    int FHCommon = 0; // the body font's height and the layout's unit
    int FHTitle = 0;
};

// The font units of a page of this size.
TPageMetrics PageMetricsOf(QSize page);

// Pages the layout can draw: both sides from 1 to 32,767 pixels.
bool PageSizeFits(QSize page);
// A picture of the page that takes at most 256 MB.
bool PagePictureFits(QSize page);

// The page the preview draws for a printer page: halved until it is at most 4,000 pixels wide,
// the height in the printer page's proportion.
QSize ScreenPageSize(QSize printerPage);

// The two fonts of the pages; DejaVu has the Cyrillic letters.
extern const QString PageTitleFamily;
extern const QString PageBodyFamily;

struct TPageTexts
{
    QString RightHeading; // the fixed text at the top right
    QString Title;        // the table's title at the top left
    QString Name;         // the game's name between them
    QString PageLabel;    // across the frame's bottom edge; empty: none
};

// Text whole when it is narrower than width, else shortened from its end and followed by "...";
// only "..." when nothing of it fits. A pair of surrogates is never split.
QString FitText(IPageCanvas &canvas, int width, const QString &text);

// The font height, at most the canvas's, at which text is at most width wide; the canvas keeps
// its font.
int HeightToFit(IPageCanvas &canvas, int width, const QString &text);

// Sets font on the canvas and gives the top at which a text in it stands on the base line of a
// text at top y in the canvas's previous font: a text drawn smaller keeps to its row's line.
int SetFontOnBaseLine(IPageCanvas &canvas, const TCanvasFont &font, int y);

// What a cell does with a text wider than itself: cut it at its edge, shorten it with "..." (names)
// or draw it smaller (figures, which must never read as another figure).
enum class TCellFit { Clip, Ellipsis, Shrink };

class TPageFrame
{
public:
    explicit TPageFrame(const TPageMetrics &metrics);

    const TPageMetrics &Metrics() const { return m_m; }
    int FC() const { return m_m.FHCommon; }
    // Outer margin, left and right.
    int L() const { return m_m.FHTitle / 4; }
    // The table's width and its edges.
    int W() const { return m_m.PWidth - 4 * L(); }
    int TableLeft() const { return 2 * L(); }
    int TableRight() const { return 2 * L() + W(); }
    // At hundredths of the table's width.
    int X(int hundredths) const { return TableLeft() + int(RoundRatio(qint64(W()) * hundredths, 100)); }
    // The frame's top and bottom edges; the top is known once the frame is drawn.
    int Top() const { return m_top; }
    int FrameBottom() const { return m_m.PHeight - (L() + FC() / 2); }
    // The top of table row n, from 1.
    int RowY(int n) const;

    // The white page, the headings, the name and the framed table; the body font afterwards.
    void Draw(IPageCanvas &canvas, const TPageTexts &texts);
    // The silver band from left to right, with the bold font that the rows keep; headings go at
    // BandTextY(). EndBand returns to the rows' white brush and black pen.
    void BeginBand(IPageCanvas &canvas, int left, int right) const;
    int BandTextY() const { return m_top + FC(); }
    void EndBand(IPageCanvas &canvas) const;
    // A cell of row n from left to right, text at textX; a text drawn smaller stands on the row's
    // base line.
    void Cell(IPageCanvas &canvas, int row, int left, int right, int textX, const QString &text,
              TCellFit fit = TCellFit::Clip) const;
    // The line across the table below row n, or above it.
    void LineBelow(IPageCanvas &canvas, int row) const;
    void LineAbove(IPageCanvas &canvas, int row) const;

private:
    void SeparatorAt(IPageCanvas &canvas, int y) const;

    TPageMetrics m_m;
    int m_top = 0;
};
