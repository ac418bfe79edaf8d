/*
 * Turns a page size into the layout's units and draws the shared frame through IPageCanvas alone.
 * Draw must come first on a page: it measures the right heading and stores the frame's top in
 * m_top, which RowY, BandTextY, BeginBand and the separators all read. FitText only measures, and
 * HeightToFit puts back the font it found.
 */
#include "gui/print/PageFrame.h"

#include <limits>

namespace {

constexpr int MaxPageSide = std::numeric_limits<qint16>::max();
constexpr qint64 MaxPictureBytes = qint64(256) << 20;
constexpr int MaxScreenWidth = 4000;
const QColor Silver(0xC0, 0xC0, 0xC0);
const QString Ellipsis = QStringLiteral("...");

} // namespace

const QString PageTitleFamily = QStringLiteral("DejaVu Serif");
const QString PageBodyFamily = QStringLiteral("DejaVu Sans");

qint64 RoundRatio(qint64 num, qint64 den)
{
    // Division truncates toward zero, so a negative remainder is moved into 0..den-1 and the
    // quotient lowered to the floor: -7 / 2 gives q -4, r 1.
    qint64 q = num / den;
    qint64 r = num % den;
    if (r < 0) {
        r += den;
        --q;
    }
    // Over half rounds up, exactly half only from an odd floor: 7 / 2 gives 4, 5 / 2 gives 2, -7 /
    // 2 stays -4.
    if (2 * r > den || (2 * r == den && (q & 1)))
        ++q;
    return q;
}

TPageMetrics PageMetricsOf(QSize page)
{
    TPageMetrics m;
    m.PWidth = page.width();
    m.PHeight = page.height();
    // The longer side sets the unit, so both orientations share it: 2480 × 3508 gives 3508 / 60 =
    // 58.47, rounded to 58, and a title height of 87.
    m.FHCommon = int(RoundRatio(std::max(page.width(), page.height()), 60));
    m.FHTitle = int(RoundRatio(qint64(m.FHCommon) * 3, 2));
    return m;
}

bool PageSizeFits(QSize page)
{
    return page.width() >= 1 && page.height() >= 1 && page.width() <= MaxPageSide && page.height() <= MaxPageSide;
}

bool PagePictureFits(QSize page)
{
    return PageSizeFits(page) && qint64(page.width()) * page.height() * 4 <= MaxPictureBytes;
}

QSize ScreenPageSize(QSize printerPage)
{
    if (printerPage.width() <= 0 || printerPage.height() <= 0)
        return {};
    int width = printerPage.width();
    while (width > MaxScreenWidth)
        width /= 2;
    const qint64 height = RoundRatio(qint64(printerPage.height()) * width, printerPage.width());
    return {width, int(std::min<qint64>(height, std::numeric_limits<int>::max()))};
}

QString FitText(IPageCanvas &canvas, int width, const QString &text)
{
    if (canvas.TextWidth(text) < width)
        return text;
    // The longest prefix that fits with the ellipsis; widths grow with the prefix.
    qsizetype fits = 0;
    // Prefix lengths 1 to size - 1 are searched, and fits stays 0 when no prefix fits with the
    // ellipsis. With 5-pixel characters and width 30, "abcdefgh" gives "abc...".
    qsizetype low = 1;
    qsizetype high = text.size() - 1;
    while (low <= high) {
        const qsizetype middle = low + (high - low) / 2;
        if (canvas.TextWidth(text.left(middle) + Ellipsis) <= width) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // A prefix ending in a high surrogate would split a pair, so that character is dropped too.
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits;
    return text.left(fits) + Ellipsis;
}

int HeightToFit(IPageCanvas &canvas, int width, const QString &text)
{
    const TCanvasFont font = canvas.Font();
    const int wide = canvas.TextWidth(text);
    if (wide <= width)
        return font.Height;
    TCanvasFont smaller = font;
    // The first guess scales the height by width / wide in 64 bits, so the loop starts near the
    // answer: height 10, a 40-pixel text and width 30 give 7. A negative width counts as 0.
    smaller.Height = std::max(1, int(qint64(font.Height) * std::max(0, width) / wide));
    canvas.SetFont(smaller);
    while (smaller.Height > 1 && canvas.TextWidth(text) > width) {
        --smaller.Height;
        canvas.SetFont(smaller);
    }
    canvas.SetFont(font);
    return smaller.Height;
}

int SetFontOnBaseLine(IPageCanvas &canvas, const TCanvasFont &font, int y)
{
    // The ascent is read in the old font before the switch and in the new one after. On the
    // recording canvas, y 100 at height 10 gives a base line at 108, and height 7 then gives a top
    // of 102.
    const int baseLine = y + canvas.Ascent();
    canvas.SetFont(font);
    return baseLine - canvas.Ascent();
}

TPageFrame::TPageFrame(const TPageMetrics &metrics) : m_m(metrics) {}

int TPageFrame::RowY(int n) const
{
    // Rows start 1.5 units below the frame's top and lie 1.1 units apart: with FC 58, row n's top
    // is m_top + 87 + 64n.
    return m_top + int(RoundRatio(qint64(FC()) * 3, 2)) + n * int(RoundRatio(qint64(FC()) * 11, 10));
}

void TPageFrame::Draw(IPageCanvas &canvas, const TPageTexts &texts)
{
    const int l = L();
    const int ft = m_m.FHTitle;
    canvas.SetPen(Qt::white, 1);
    canvas.SetBrush(Qt::white);
    canvas.Rectangle(0, 0, m_m.PWidth, m_m.PHeight);

    canvas.SetFont({PageTitleFamily, ft, true, false});
    const int rightWidth = canvas.TextWidth(texts.RightHeading);
    const int rightHeight = canvas.TextHeight(texts.RightHeading);
    canvas.TextOut(m_m.PWidth - l - rightWidth, ft / 7, texts.RightHeading);
    canvas.TextOut(l, l, texts.Title);
    // The frame's top is half a title height below the measured heading.
    m_top = rightHeight + l + ft / 2;

    const QRect nameBox(QPoint(canvas.TextWidth(texts.Title) + 2 * l, l),
                        QPoint(m_m.PWidth - 2 * l - rightWidth - 1, rightHeight + l - 1));
    canvas.SetFont({PageTitleFamily, ft, true, true});
    const QString name = FitText(canvas, nameBox.width(), texts.Name);
    canvas.TextRect(nameBox, nameBox.left() + (nameBox.width() - canvas.TextWidth(name)) / 2, l, name);

    canvas.SetPen(Qt::black, ft / 12);
    canvas.SetBrush(Qt::white);
    canvas.Rectangle(l, m_top, m_m.PWidth - l, FrameBottom());

    if (!texts.PageLabel.isEmpty()) {
        canvas.SetFont({PageBodyFamily, FC(), true, true});
        // The label straddles the frame's bottom edge, which lies FC/2 above the label's bottom.
        // The white brush background that TextOut paints covers the line behind it.
        canvas.TextOut((m_m.PWidth - canvas.TextWidth(texts.PageLabel)) / 2, m_m.PHeight - l - FC(), texts.PageLabel);
    }
    canvas.SetFont({PageBodyFamily, FC(), false, false});
    canvas.SetPen(Qt::black, 1);
}

void TPageFrame::BeginBand(IPageCanvas &canvas, int left, int right) const
{
    TCanvasFont font = canvas.Font();
    font.Bold = true;
    canvas.SetFont(font);
    canvas.SetBrush(Silver);
    canvas.SetPen(Silver, 1);
    const int fc = FC();
    canvas.Rectangle(left, m_top + fc - fc / 3, right, m_top + fc + canvas.TextHeight(QStringLiteral(")")) + fc / 3);
}

void TPageFrame::EndBand(IPageCanvas &canvas) const
{
    canvas.SetBrush(Qt::white);
    canvas.SetPen(Qt::black, 1);
}

void TPageFrame::Cell(IPageCanvas &canvas, int row, int left, int right, int textX, const QString &text,
                      TCellFit fit) const
{
    const int y = RowY(row);
    const QRect cell(QPoint(left, y), QPoint(right - 1, y + FC() - 1));
    const TCanvasFont font = canvas.Font();
    // Only Shrink measures a new height. A text that keeps the full height takes the plain path,
    // where Ellipsis shortens it and Clip leaves it to TextRect.
    const int height = fit == TCellFit::Shrink ? HeightToFit(canvas, right - textX, text) : font.Height;
    if (height == font.Height) {
        canvas.TextRect(cell, textX, y, fit == TCellFit::Ellipsis ? FitText(canvas, right - textX, text) : text);
        return;
    }
    TCanvasFont smaller = font;
    smaller.Height = height;
    const int top = SetFontOnBaseLine(canvas, smaller, y);
    canvas.TextRect(cell, textX, top, text);
    canvas.SetFont(font);
}

void TPageFrame::SeparatorAt(IPageCanvas &canvas, int y) const
{
    canvas.Line(2 * L(), y, m_m.PWidth - 2 * L(), y);
}

void TPageFrame::LineBelow(IPageCanvas &canvas, int row) const
{
    SeparatorAt(canvas, RowY(row) + FC() + int(RoundRatio(FC(), 20)));
}

void TPageFrame::LineAbove(IPageCanvas &canvas, int row) const
{
    SeparatorAt(canvas, RowY(row) - int(RoundRatio(FC(), 20)));
}
