#include "StatCharts.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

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
