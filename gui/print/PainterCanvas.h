#pragma once

// The page canvas on a QPainter: the preview's picture or the printer's page.

#include "gui/print/PageCanvas.h"

#include <QFont>
#include <QHash>
#include <QFontMetrics>
#include <QPen>

#include <optional>

class QPainter;

class TPainterCanvas : public IPageCanvas
{
public:
    explicit TPainterCanvas(QPainter &painter);

    void SetFont(const TCanvasFont &font) override;
    const TCanvasFont &Font() const override { return m_font; }
    int TextWidth(const QString &text) override;
    int TextHeight(const QString &text) override;
    int Ascent() override;
    void SetPen(const QColor &colour, int width) override;
    void SetBrush(const QColor &colour) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const QString &text) override;
    void TextRect(const QRect &cell, int x, int y, const QString &text) override;

private:
    void DrawText(int x, int y, const QString &text);

    QPainter &m_painter;
    // Fitting a font takes several measurements; a page sets few fonts many times.
    QHash<QString, QFont> m_fitted;
    TCanvasFont m_font;
    QFont m_qfont;
    std::optional<QFontMetrics> m_metrics;
    QPen m_pen;
    QColor m_brush = Qt::white;
};
