/*
 * Paints banded colour gradients and keeps fixed-cell backgrounds in one function-local cache,
 * keyed by style key and cell size. DrawGradient fills a rectangle band by band.
 * DrawGradientMirrored splits it into two such gradients and can frame it. DrawCachedGradient
 * renders a vertical mirrored gradient into a pixmap on a cache miss and copies it on each call.
 * Entries are never dropped singly, only all at once by ClearGradientCache.
 */
#include "gui/grid/Drawing.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

constexpr int GradientSteps = 128;

// Halves go to the even neighbour, as everywhere in the layout values.
int RoundEven(double value)
{
    // std::nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour: 2.5 gives 2, 3.5 gives 4.
    return int(std::nearbyint(value));
}

int Blend(int from, int to, int step, int steps)
{
    // Example: from 0 to 255 in 128 steps, step 64 gives 0 + round(127.5) = 128.
    return from + RoundEven(double(step) * (to - from) / steps);
}

// A style key and a cell size; kept as numbers, as the cache is asked once per painted cell.
struct TGradientKey
{
    int key;
    int width;
    int height;

    bool operator==(const TGradientKey &) const = default;
};

size_t qHash(const TGradientKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.key, k.width, k.height);
}

QHash<TGradientKey, QPixmap> &GradientCache()
{
    static QHash<TGradientKey, QPixmap> cache;
    return cache;
}

} // namespace

void DrawGradient(QPainter &painter, const QColor &from, const QColor &to, int steps,
                  const QRect &rect, TGradientDirection direction)
{
    // Zero or negative steps would divide by zero in the band length, so nothing is painted.
    if (steps <= 0)
        return;
    const bool vertical = direction == TGradientDirection::Vertical;
    const int length = vertical ? rect.height() : rect.width();
    // Each band is one pixel longer than its rounded share so neighbouring bands overlap and no
    // gap shows where offsets round down. For example, length 100 in 128 steps gives round(0.78) +
    // 1 = 2.
    const int band = RoundEven(double(length) / steps) + 1;
    for (int i = 0; i < steps; ++i) {
        const QColor color(Blend(from.red(), to.red(), i, steps), Blend(from.green(), to.green(), i, steps),
                           Blend(from.blue(), to.blue(), i, steps));
        const int offset = RoundEven(double(i) * length / steps);
        const QRect part = vertical ? QRect(rect.left(), rect.top() + offset, rect.width(), band)
                                    : QRect(rect.left() + offset, rect.top(), band, rect.height());
        painter.fillRect(part, color);
    }
}

void DrawGradientMirrored(QPainter &painter, const QRect &rect, const QColor &color,
                          const QColor &color_to, const QColor &mirror, const QColor &mirror_to,
                          const QColor &border, TGradientDirection direction)
{
    if (!color.isValid())
        return;
    if (!mirror.isValid()) {
        DrawGradient(painter, color, color_to, GradientSteps, rect, direction);
    } else {
        // The split runs across the direction of the gradients.
        QRect first = rect;
        QRect second = rect;
        if (direction == TGradientDirection::Vertical) {
            // For an odd size the second part takes the extra line: height 7 gives 3 rows, then 4.
            first.setHeight(rect.height() / 2);
            second.setTop(first.bottom() + 1);
        } else {
            first.setWidth(rect.width() / 2);
            second.setLeft(first.right() + 1);
        }
        DrawGradient(painter, color, color_to, GradientSteps, first, direction);
        DrawGradient(painter, mirror, mirror_to, GradientSteps, second, direction);
    }
    if (border.isValid()) {
        painter.save();
        painter.setPen(border);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen outline of a rectangle reaches one pixel past its right and bottom
        // edges, so the frame is shrunk by one to stay inside rect.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.restore();
    }
}

void DrawCachedGradient(QPainter &painter, const QRect &rect, int key, const TGradientStyler &styler)
{
    QHash<TGradientKey, QPixmap> &cache = GradientCache();
    const TGradientKey cache_key{key, rect.width(), rect.height()};
    // The styler is only read on a miss. A later call with the same key and size gets the first
    // bitmap even if its colours differ, until ClearGradientCache.
    auto found = cache.constFind(cache_key);
    if (found == cache.constEnd()) {
        QPixmap pixmap(rect.width() + 1, rect.height() + 1);
        pixmap.fill(Qt::transparent);
        QPainter pixmap_painter(&pixmap);
        DrawGradientMirrored(pixmap_painter, QRect(0, 0, rect.width(), rect.height()), styler.Color,
                             styler.ColorTo, styler.ColorMirror, styler.ColorMirrorTo, QColor(),
                             TGradientDirection::Vertical);
        pixmap_painter.end();
        found = cache.insert(cache_key, pixmap);
    }
    // The bitmap's extra pixel row and column take the last band's overhang; only the
    // rectangle is shown.
    painter.drawPixmap(rect.topLeft(), *found, QRect(0, 0, rect.width(), rect.height()));
}

void ClearGradientCache()
{
    GradientCache().clear();
}

int GradientCacheCount()
{
    return int(GradientCache().size());
}

QString CutCellText(const QFontMetrics &metrics, const QString &text, int width)
{
    return metrics.elidedText(text, Qt::ElideRight, width);
}
