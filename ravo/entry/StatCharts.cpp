/*
 * Draws the two statistics pictures with QPainter: a histogram with one bar per value from lo to
 * hi, its height the value's count, and a graph of one team's place after each question. Both
 * first fill the area with the palette's window colour and take their cell geometry from
 * StatRules. They then draw grid lines in the dark colour, then axis numbers with crowded
 * neighbours dropped, then a bold caption. Bars and the place line are drawn twice, a dark copy
 * first and then a lighter one shifted one pixel up and left.
 */
#include "ravo/entry/StatCharts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <limits>

namespace Ravo {

using namespace StatRules;

namespace StatCharts {

namespace {

const QString FontFace = QStringLiteral("DejaVu Sans");
const QString HistogramCaption = QStringLiteral("Рейтинг вопроса");
const QString GraphCaption = QStringLiteral("Номер вопроса");
const QString GraphSideCaption = QStringLiteral("Место");
const QString SideSample = QStringLiteral("000");

QFont ChartFont(bool bold)
{
    QFont font(FontFace);
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

QPointF Rounded(double x, double y)
{
    return QPointF(RoundEven(x), RoundEven(y));
}

// Grid lines across the picture at positions first + i * step, i = 0 .. count - 1, in the
// pen's colour. Lines that fall on one pixel are drawn once, so that thousands of columns or
// places cost what the picture's pixels do; one-pixel fills are much cheaper than lines.
void GridLines(QPainter &painter, Qt::Orientation across, double first, double step, int count, double from,
               double to)
{
    const QColor colour = painter.pen().color();
    const int start = RoundEven(from);
    // The + 1 covers both end pixels: from 5 to 8 gives length 4.
    const int length = RoundEven(to) - start + 1;
    int drawn = std::numeric_limits<int>::min();
    for (int i = 0; i < count; ++i) {
        // The sentinel makes the first line always drawn. After that, a line is skipped only when
        // it rounds to the same pixel as the last one drawn: first 10 and step 0.3 give 10, 10,
        // 11, 11, so only 10 and 11 are filled.
        const int at = RoundEven(first + i * step);
        if (at == drawn)
            continue;
        drawn = at;
        painter.fillRect(across == Qt::Vertical ? QRect(at, start, 1, length) : QRect(start, at, length, 1), colour);
    }
}

// Text centred on x, its top at y, in the painter's font of these metrics.
void TextCentredAt(QPainter &painter, const QFontMetrics &metrics, const QString &text, double x, double y)
{
    // drawText places text by its baseline, so the ascent is added to put the top at y.
    painter.drawText(RoundEven(x - metrics.horizontalAdvance(text) / 2.0), RoundEven(y) + metrics.ascent(), text);
}

struct TLabel
{
    int value;
    double at; // the centre along the axis
};

// Numbers along the bottom axis (centred on their x, tops at y) or the left one (ending
// AxisLabelGap pixels left of x, centred on their y); the ones that would run together are left
// out.
void DrawAxisLabels(QPainter &painter, const QFontMetrics &metrics, const std::vector<TLabel> &labels, bool bottom,
                    double x, double y)
{
    std::vector<std::pair<double, double>> spans;
    for (const TLabel &label : labels) {
        // Bottom labels take their text width along the axis, and left labels take the font
        // height.
        const double size = bottom ? metrics.horizontalAdvance(QString::number(label.value)) : metrics.height();
        spans.emplace_back(label.at - size / 2, label.at + size / 2);
    }
    // The left axis runs upwards: order its spans top to bottom.
    if (!bottom)
        for (auto &span : spans)
            span = {-span.second, -span.first};
    // Left labels come with falling y, so the flipped spans rise in list order as the bottom ones
    // do; SpacedLabels then returns the indexes that are drawn.
    for (size_t index : SpacedLabels(spans, 3)) {
        const QString text = QString::number(labels[index].value);
        if (bottom)
            TextCentredAt(painter, metrics, text, labels[index].at, y);
        else
            painter.drawText(RoundEven(x - AxisLabelGap - metrics.horizontalAdvance(text)),
                             RoundEven(labels[index].at - metrics.height() / 2.0) + metrics.ascent(), text);
    }
}

void Fill(QPainter &painter, QRect area, const QPalette &palette)
{
    painter.fillRect(area, palette.color(QPalette::Window));
}

} // namespace

void PaintHistogram(QPainter &painter, QSize size, const THistogram &histogram, const QPalette &palette)
{
    Fill(painter, QRect(QPoint(0, 0), size), palette);
    const int rows = histogram.maxCount;
    const int columns = histogram.columns;
    // An empty histogram leaves just the filled background.
    if (rows == 0 || columns == 0)
        return;
    painter.setFont(ChartFont(false));
    const QFontMetrics metrics(painter.font());
    const TChartGrid g = HistogramGrid(size, columns, rows, metrics.size(Qt::TextSingleLine, QStringLiteral("0")),
                                       metrics.horizontalAdvance(QString::number(rows)));
    const QColor shadow = palette.color(QPalette::Dark);
    painter.setPen(shadow);
    // columns + 1 and rows + 1 lines bound every cell; the horizontal ones reach one pixel further
    // right.
    GridLines(painter, Qt::Vertical, g.x0, g.cw, columns + 1, g.y0, rows * g.rh + g.y0);
    GridLines(painter, Qt::Horizontal, g.y0, g.rh, rows + 1, g.x0, columns * g.cw + g.x0 + 1);

    for (int r = histogram.lo; r <= histogram.hi; ++r) {
        const int count = histogram.counts[size_t(r - histogram.lo)];
        if (count == 0)
            continue;
        const int k = r - histogram.lo;
        // Column k spans k * cw to (k + 1) * cw from x0, and a bar of count c rises c rows from
        // the base: with rows 5 and c 2, its top is at 3 * rh + y0. Its right and bottom edges
        // stop one pixel short of the grid line.
        const QRect bar(QPoint(RoundEven(k * g.cw) + RoundEven(g.x0), RoundEven((rows - count) * g.rh + g.y0)),
                        QPoint(RoundEven((k + 1) * g.cw) + RoundEven(g.x0) - 1, RoundEven(rows * g.rh + g.y0) - 1));
        painter.setPen(shadow);
        painter.setBrush(shadow);
        painter.drawRect(bar);
        painter.setPen(palette.color(QPalette::ButtonText));
        // The copy one pixel up and left keeps the dark fill but takes a ButtonText outline,
        // leaving the first rectangle showing as a dark edge below and to the right.
        painter.drawRect(bar.translated(-1, -1));
    }
    painter.setBrush(Qt::NoBrush);

    painter.setPen(palette.color(QPalette::WindowText));
    const int sx = LabelStep(columns / 4);
    const int sy = LabelStep(rows / 8);
    std::vector<TLabel> ratings;
    for (int r = histogram.lo; r <= histogram.hi; ++r) {
        if (IsLabelled(r, histogram.lo, histogram.hi, sx))
            ratings.push_back({r, (r - histogram.lo + 1) * g.cw + g.x0 - g.cw / 2});
    }
    DrawAxisLabels(painter, metrics, ratings, true, 0, rows * g.rh + g.y0 + 3);
    std::vector<TLabel> counts;
    for (int j = 1; j <= rows; ++j) {
        if (IsLabelled(j, 1, rows, sy))
            counts.push_back({j, (rows - j) * g.rh + g.y0});
    }
    DrawAxisLabels(painter, metrics, counts, false, g.x0, 0);
    painter.setFont(ChartFont(true));
    // The caption sits one regular-font height below the label line.
    TextCentredAt(painter, QFontMetrics(painter.font()), HistogramCaption, size.width() / 2.0, metrics.height() + rows * g.rh + g.y0 + 6);
}

void PaintPlaceGraph(QPainter &painter, QRect area, const TPlaceHistory &history, int team, const QPalette &palette)
{
    Fill(painter, area, palette);
    const TPlaceRange range = PlaceRange(history, team);
    const int questions = int(history.size());
    const int places = range.hi - range.lo + 1;
    // With no questions, or a range ending at 0, only the background is drawn.
    if (questions == 0 || range.hi == 0)
        return;
    painter.setFont(ChartFont(false));
    const QFontMetrics metrics(painter.font());
    const QSize digit = metrics.size(Qt::TextSingleLine, QStringLiteral("0"));
    const TChartGrid g = PlaceGraphGrid(area, questions, places, digit);
    const QColor shadow = palette.color(QPalette::Dark);
    const double right = (questions - 1) * g.cw + g.x0;
    const double bottom = (places - 1) * g.rh + g.y0;
    painter.setPen(shadow);
    // Questions sit on vertical lines and places on horizontal ones, so each gets exactly as many
    // lines as items.
    GridLines(painter, Qt::Vertical, g.x0, g.cw, questions, g.y0, bottom);
    GridLines(painter, Qt::Horizontal, g.y0, g.rh, places, g.x0, right);

    painter.setPen(palette.color(QPalette::WindowText));
    const int sx = LabelStep(questions / 8);
    const int sy = LabelStep(places / 8);
    std::vector<TLabel> numbers;
    for (int n = 1; n <= questions; ++n) {
        if (IsLabelled(n, 1, questions, sx))
            numbers.push_back({n, (n - 1) * g.cw + g.x0});
    }
    DrawAxisLabels(painter, metrics, numbers, true, 0, bottom + 3);
    std::vector<TLabel> rows;
    for (int p = 1; p <= places; ++p) {
        // Row p counts from the bottom, so place hi sits on the bottom line and place lo on the
        // top one, as the points' placeMin - lo places them. With lo 2 and hi 5 there are 4 rows,
        // and place 5 is at the bottom. Both ends are always labelled.
        const int place = range.hi - p + 1;
        if (p == 1 || p == places || place % sy == 0)
            rows.push_back({place, (places - p) * g.rh + g.y0});
    }
    DrawAxisLabels(painter, metrics, rows, false, g.x0, 0);
    painter.setFont(ChartFont(true));
    const QFontMetrics bold(painter.font());
    TextCentredAt(painter, bold, GraphCaption, area.left() + area.width() / 2.0, digit.height() + bottom + 6);
    // The side caption runs down one letter per line, centred on the area's height. It sits left
    // of a three-digit label by one bold letter's width plus 9 pixels.
    const double sideX = g.x0 - 9 - metrics.horizontalAdvance(SideSample) - bold.horizontalAdvance(QStringLiteral("М"));
    const double sideTop = area.top() + (area.height() - GraphSideCaption.size() * digit.height()) / 2.0;
    for (int i = 0; i < GraphSideCaption.size(); ++i)
        painter.drawText(RoundEven(sideX), RoundEven(sideTop + i * digit.height()) + bold.ascent(),
                         GraphSideCaption.at(i));

    // The line in the window's text colour, which reads on a dark window colour as on a light one.
    for (int s = 1; s >= 0; --s) {
        const QColor colour = palette.color(s == 1 ? QPalette::Dark : QPalette::WindowText);
        painter.setPen(colour);
        painter.setBrush(colour);
        QPointF previous;
        for (int q = 0; q < questions; ++q) {
            const int placeMin = history[size_t(q)][size_t(team)].PlaceMin;
            const QPointF point = Rounded(q * g.cw + g.x0 + s - 1, (placeMin - range.lo) * g.rh + g.y0 + s - 1);
            if (q > 0)
                painter.drawLine(previous, point);
            // Each point also gets a small square of side 4 centred on it.
            painter.drawRect(QRectF(point - QPointF(2, 2), point + QPointF(2, 2)));
            previous = point;
        }
    }
    painter.setBrush(Qt::NoBrush);
}

} // namespace StatCharts

} // namespace Ravo
