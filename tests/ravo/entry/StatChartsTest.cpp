#include "ravo/entry/StatCharts.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

// Whether any pixel of the columns from .. to (inclusive) differs from the background.
bool HasInk(const QImage &image, int from, int to, QColor background)
{
    for (int x = std::max(0, from); x <= to && x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != background)
                return true;
    return false;
}

} // namespace

// Counts of one, two and three figures: the labels of the left axis lie whole inside the picture
// and keep their gap to the axis.
TEST(StatChartsTest, TheCountLabelsStayClearOfTheAxisAndInsideThePicture)
{
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    for (const int most : {9, 10, 150}) {
        SCOPED_TRACE(most);
        StatRules::THistogram histogram;
        histogram.lo = 1;
        histogram.hi = 31;
        histogram.columns = 31;
        histogram.counts.assign(31, 0);
        histogram.counts[0] = most;
        histogram.counts[30] = 1;
        histogram.maxCount = most;
        const QSize size(300, 240);
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        StatCharts::PaintHistogram(painter, size, histogram, palette);
        painter.end();

        // The grid's left line is the first column of ink at the height of the top row.
        int axis = 0;
        const int top = size.height() / 4;
        while (axis < size.width() && image.pixelColor(axis, top) == Qt::white)
            ++axis;
        ASSERT_LT(axis, size.width());
        EXPECT_FALSE(HasInk(image, 0, 0, Qt::white)) << "a label runs off the left edge";
        // The labels' ink ends before the gap; the bars start at the axis itself.
        EXPECT_FALSE(HasInk(image, axis - StatRules::AxisLabelGap + 1, axis - 1, Qt::white)) << "axis at " << axis;
    }
}

// On a dark window colour, whose standard button text is still black, the team's line and its
// points take the window's light text colour.
TEST(StatChartsTest, ThePlaceLineReadsOnADarkWindow)
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    StatRules::TPlaceHistory history(3, std::vector<StatRules::ResQType>(3));
    for (int q = 0; q < 3; ++q)
        for (int t = 0; t < 3; ++t)
            history[size_t(q)][size_t(t)].PlaceMin = history[size_t(q)][size_t(t)].PlaceMax = (t + q) % 3 + 1;
    const QRect area(0, 0, 400, 300);
    QImage image(area.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    StatCharts::PaintPlaceGraph(painter, area, history, 0, palette);
    painter.end();

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    const QSize digit = QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("0"));
    const StatRules::TChartGrid g = StatRules::PlaceGraphGrid(area, 3, 3, digit);
    for (int q = 0; q < 3; ++q) {
        const QPoint point(StatRules::RoundEven(q * g.cw + g.x0 - 1),
                           StatRules::RoundEven((history[size_t(q)][0].PlaceMin - 1) * g.rh + g.y0 - 1));
        EXPECT_EQ(image.pixelColor(point), QColor(Qt::white)) << "question " << q + 1;
    }
}
