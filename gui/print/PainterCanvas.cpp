/*
 * Implements the page canvas on a QPainter. Each SetFont fetches or fits a QFont, caches it under
 * a key built from all four fields, and renews m_metrics, which every measurement reads. The pen
 * and brush are only stored and are applied by each drawing call.
 */
#include "gui/print/PainterCanvas.h"

#include <QPainter>

namespace {

// The largest pixel size whose line height on this device fits the wanted height: the layout
// puts rows one height apart and expects nothing to reach into the next.
QFont FittedFont(const TCanvasFont &font, QPaintDevice *device)
{
    QFont qfont(font.Family);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    const int wanted = std::max(1, font.Height);
    qfont.setPixelSize(wanted);
    const int height = QFontMetrics(qfont, device).height();
    if (height <= wanted)
        return qfont;
    // The proportional guess is followed by stepping down: wanted 10 with a line height of 12
    // starts at 8.
    int size = std::max(1, int(qint64(wanted) * wanted / height));
    qfont.setPixelSize(size);
    while (size > 1 && QFontMetrics(qfont, device).height() > wanted)
        qfont.setPixelSize(--size);
    return qfont;
}

} // namespace

TPainterCanvas::TPainterCanvas(QPainter &painter) : m_painter(painter)
{
    // Filling m_metrics here lets measurements work before any caller sets a font.
    SetFont(m_font);
}

void TPainterCanvas::SetFont(const TCanvasFont &font)
{
    m_font = font;
    const QString key = font.Family + QLatin1Char('/') + QString::number(font.Height) + QLatin1Char(font.Bold ? 'b' : '-')
                        + QLatin1Char(font.Italic ? 'i' : '-');
    auto fitted = m_fitted.find(key);
    if (fitted == m_fitted.end())
        fitted = m_fitted.insert(key, FittedFont(font, m_painter.device()));
    m_qfont = *fitted;
    m_metrics.emplace(m_qfont, m_painter.device());
    m_painter.setFont(m_qfont);
}

int TPainterCanvas::TextWidth(const QString &text)
{
    return m_metrics->horizontalAdvance(text);
}

int TPainterCanvas::TextHeight(const QString &)
{
    return m_metrics->height();
}

int TPainterCanvas::Ascent()
{
    return m_metrics->ascent();
}

void TPainterCanvas::SetPen(const QColor &colour, int width)
{
    // A zero width still draws. The square caps and mitred joins keep frame corners closed.
    m_pen = QPen(colour, std::max(1, width), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void TPainterCanvas::SetBrush(const QColor &colour)
{
    m_brush = colour;
}

void TPainterCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    // Right and bottom are exclusive, but QRect's corners are inclusive, hence the -1s. An empty
    // or inverted rectangle returned above without drawing.
    const QRect rect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    m_painter.fillRect(rect, m_brush);
    // A wide pen stays inside the rectangle, as the fill does.
    const int inset = m_pen.width() / 2;
    m_painter.setPen(m_pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(rect.adjusted(inset, inset, -inset, -inset));
}

void TPainterCanvas::Line(int x1, int y1, int x2, int y2)
{
    m_painter.setPen(m_pen);
    m_painter.drawLine(x1, y1, x2, y2);
}

void TPainterCanvas::DrawText(int x, int y, const QString &text)
{
    // The page is white whatever the desktop's theme: its texts are always black.
    m_painter.setPen(Qt::black);
    // drawText places the base line, so the ascent turns the canvas's top into it.
    m_painter.drawText(QPoint(x, y + m_metrics->ascent()), text);
}

void TPainterCanvas::TextOut(int x, int y, const QString &text)
{
    m_painter.fillRect(QRect(x, y, TextWidth(text), TextHeight(text)), m_brush);
    DrawText(x, y, text);
}

void TPainterCanvas::TextRect(const QRect &cell, int x, int y, const QString &text)
{
    m_painter.fillRect(cell, m_brush);
    // save and restore keep the cell's clip from reaching later drawing.
    m_painter.save();
    m_painter.setClipRect(cell);
    DrawText(x, y, text);
    m_painter.restore();
}
