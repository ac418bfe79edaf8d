/*
 * Tests the gradient helpers by painting onto small black images and reading pixels back.
 * DrawGradient fills a rectangle from one colour to another along one direction.
 * DrawGradientMirrored splits a rectangle into an upper and a lower gradient and can frame it.
 * DrawCachedGradient keeps one rendering per styler, rectangle size and further number, and reuses
 * it on repeat draws. The cache is global, so its test clears it before and after.
 */
#include "gui/grid/Drawing.h"

#include <QImage>
#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Starts from black so any pixel the paint call leaves alone reads back as black.
QImage Painted(int width, int height, const std::function<void(QPainter &)> &paint)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// One golden row: a grey ramp from 'from' to 'to' over 'height' rows, and the grey expected at
// 'row'.
struct GradientGolden
{
    int height;
    int from;
    int to;
    int row;
    int expected;
};

} // namespace

// Every channel follows the same rule, so grey ramps pin it; the rows include the halves that
// round to the even neighbour (height 18 row 4, height 300 row 150).
TEST(DrawingTest, VerticalGradientGoldenRows)
{
    // Neither end row reaches its end colour exactly: 0 to 255 over 18 rows reads 6 at row 0 and
    // 247 at row 17.
    const GradientGolden cases[] = {
        {18, 0, 255, 0, 6},     {18, 0, 255, 1, 20},    {18, 0, 255, 4, 64},
        {18, 0, 255, 9, 133},   {18, 0, 255, 17, 247},  {9, 255, 0, 0, 241},
        {9, 255, 0, 4, 127},    {9, 255, 0, 8, 16},     {300, 0, 255, 1, 0},
        {300, 0, 255, 150, 128}, {300, 0, 255, 299, 253}, {40, 10, 200, 20, 106},
    };
    for (const GradientGolden &c : cases) {
        // Two rows taller than the gradient, so the rows below it stay black.
        const QImage image = Painted(4, c.height + 2, [&](QPainter &p) {
            DrawGradient(p, QColor(c.from, c.from, c.from), QColor(c.to, c.to, c.to), 128,
                         QRect(0, 0, 4, c.height), TGradientDirection::Vertical);
        });
        const QColor pixel = image.pixelColor(2, c.row);
        EXPECT_EQ(pixel.red(), c.expected) << "height " << c.height << " row " << c.row;
        // Red and blue are both checked because a grey ramp must keep every channel equal.
        EXPECT_EQ(pixel.blue(), c.expected) << "height " << c.height << " row " << c.row;
    }
}

TEST(DrawingTest, HorizontalGradientRunsAlongTheWidth)
{
    const QImage image = Painted(20, 3, [](QPainter &p) {
        DrawGradient(p, QColor(0, 0, 0), QColor(0, 255, 0), 128, QRect(0, 0, 18, 3),
                     TGradientDirection::Horizontal);
    });
    // Along the width the numbers match the 18-row vertical ramp: column 4 gives 64 and column 17
    // gives 247.
    EXPECT_EQ(image.pixelColor(4, 1).green(), 64);
    EXPECT_EQ(image.pixelColor(17, 2).green(), 247);
}

TEST(DrawingTest, MirroredGradientSplitsAtHalfHeightAndFrames)
{
    const QColor top(200, 0, 0), top_end(100, 0, 0), low(0, 0, 200), low_end(0, 0, 100);
    // Upper half runs red 200 toward 100, reading 188 at row 0 and 113 at row 3; lower half runs
    // blue 200 toward 100, reading 191 at row 4 and 110 at row 8.
    const QImage plain = Painted(10, 10, [&](QPainter &p) {
        DrawGradientMirrored(p, QRect(0, 0, 10, 9), top, top_end, low, low_end, QColor(),
                             TGradientDirection::Vertical);
    });
    // The upper half is 9 div 2 = 4 rows high, the lower one the other 5.
    EXPECT_EQ(plain.pixelColor(5, 0), QColor(188, 0, 0));
    EXPECT_EQ(plain.pixelColor(5, 3), QColor(113, 0, 0));
    EXPECT_EQ(plain.pixelColor(5, 4), QColor(0, 0, 191));
    EXPECT_EQ(plain.pixelColor(5, 8), QColor(0, 0, 110));

    // With no valid lower start colour, the upper gradient is drawn over the whole rectangle,
    // framed in white.
    const QImage single = Painted(10, 10, [&](QPainter &p) {
        DrawGradientMirrored(p, QRect(0, 0, 10, 9), top, top_end, QColor(), low_end, QColor(Qt::white),
                             TGradientDirection::Vertical);
    });
    // Row 6 lies in the lower half yet is red with no blue, so the upper gradient fills all 9
    // rows.
    EXPECT_EQ(single.pixelColor(5, 6).blue(), 0);
    EXPECT_GT(single.pixelColor(5, 6).red(), 0);
    // The frame shows on the left edge and in the bottom-right corner.
    EXPECT_EQ(single.pixelColor(0, 5), QColor(Qt::white));
    EXPECT_EQ(single.pixelColor(9, 8), QColor(Qt::white));

    // With no valid upper start colour nothing is drawn, not even the frame.
    const QImage none = Painted(10, 10, [&](QPainter &p) {
        DrawGradientMirrored(p, QRect(0, 0, 10, 9), QColor(), top_end, low, low_end, QColor(Qt::white),
                             TGradientDirection::Vertical);
    });
    EXPECT_EQ(none.pixelColor(0, 0), QColor(Qt::black));
}

TEST(DrawingTest, CachedGradientIsComputedOncePerStyleAndSize)
{
    ClearGradientCache();
    // Fields in the order Color, ColorTo, ColorMirror and ColorMirrorTo, as the direct draw below
    // passes them.
    const TGradientStyler styler{QColor(250, 250, 250), QColor(200, 200, 200), QColor(190, 190, 190),
                                 QColor(240, 240, 240)};
    QImage direct = Painted(160, 18, [&](QPainter &p) {
        DrawGradientMirrored(p, QRect(0, 0, 160, 18), styler.Color, styler.ColorTo, styler.ColorMirror,
                             styler.ColorMirrorTo, QColor(), TGradientDirection::Vertical);
    });
    // The same size drawn at two places with the same number 10 shares one cache entry, and both
    // copies match the direct draw row for row.
    QImage cached = Painted(400, 60, [&](QPainter &p) {
        DrawCachedGradient(p, QRect(0, 0, 160, 18), 10, styler);
        DrawCachedGradient(p, QRect(200, 30, 160, 18), 10, styler);
    });
    EXPECT_EQ(GradientCacheCount(), 1);
    for (int row : {0, 8, 9, 17}) {
        EXPECT_EQ(cached.pixelColor(5, row), direct.pixelColor(5, row)) << row;
        EXPECT_EQ(cached.pixelColor(205, 30 + row), direct.pixelColor(5, row)) << row;
    }

    // A different width, or a different third argument, each adds an entry: three in all.
    Painted(200, 40, [&](QPainter &p) {
        DrawCachedGradient(p, QRect(0, 0, 30, 18), 10, styler);
        DrawCachedGradient(p, QRect(0, 20, 160, 18), 3, styler);
    });
    EXPECT_EQ(GradientCacheCount(), 3);
    ClearGradientCache();
    EXPECT_EQ(GradientCacheCount(), 0);
}
