#pragma once

// The gradient painter of the fixed cells of the results grids, shared by the three programs,
// and the one cut of a text too long for its cell, shared by every grid. Gradients are painted
// band by band so that every program gets the same pixels; the cell backgrounds are computed once
// per style and cell size and then copied from a cache.

#include <QColor>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

enum class TGradientDirection
{
    Vertical,   // colours change from top to bottom
    Horizontal, // colours change from left to right
};

// The background colours of a window's tool bars. An invalid colour stands for "none".
struct TGradientStyler
{
    QColor Color;
    QColor ColorTo;
    QColor ColorMirror;
    QColor ColorMirrorTo;
};

// Paints rect in steps bands; band i has each channel at from + round(i * (to - from) / steps).
void DrawGradient(QPainter &painter, const QColor &from, const QColor &to, int steps,
                  const QRect &rect, TGradientDirection direction);

// The first half of rect from color to color_to, the second from mirror to mirror_to; one
// gradient when mirror is none, nothing when color is none; border frames rect unless none.
void DrawGradientMirrored(QPainter &painter, const QRect &rect, const QColor &color,
                          const QColor &color_to, const QColor &mirror, const QColor &mirror_to,
                          const QColor &border, TGradientDirection direction);

// The fixed-cell background for the style key at rect's top-left corner, from the cache.
void DrawCachedGradient(QPainter &painter, const QRect &rect, int key, const TGradientStyler &styler);

// Frees every cached background.
void ClearGradientCache();
int GradientCacheCount();

// A cell's text as every grid shows it in width pixels of the metrics' font: whole when it fits,
// else cut after the last character that fits and ended with "…", so that a cut name keeps what
// room there is and a cut number never passes for a smaller one.
QString CutCellText(const QFontMetrics &metrics, const QString &text, int width);
