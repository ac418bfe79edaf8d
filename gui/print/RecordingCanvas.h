#pragma once

// A page canvas that keeps what is drawn on it instead of drawing, with fixed metrics: every
// character is half the font height wide, unless given a width of its own, and a text is as high
// as its font, its base line four fifths of the way down. Layout tests read exact coordinates
// from it; the benchmarks draw on it without a painter.

#include "gui/print/PageCanvas.h"

#include <QHash>

#include <optional>
#include <vector>

struct TRecordedText
{
    int X = 0;
    int Y = 0;
    QString Text;
    TCanvasFont Font;
    QColor Background;
    // The cell the text was clipped to; none for a text drawn outside cells.
    std::optional<QRect> Cell;
};

struct TRecordedRect
{
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    QColor Pen;
    int PenWidth = 1;
    QColor Brush;
};

struct TRecordedLine
{
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int PenWidth = 1;
};

class TRecordingCanvas : public IPageCanvas
{
public:
    static int CharWidth(int fontHeight) { return std::max(1, fontHeight / 2); }

    void SetFont(const TCanvasFont &font) override { m_font = font; }
    const TCanvasFont &Font() const override { return m_font; }
    int TextWidth(const QString &text) override
    {
        if (WidthPercent.isEmpty())
            return int(text.size()) * CharWidth(m_font.Height);
        int width = 0;
        for (const QChar c : text)
            width += WidthPercent.contains(c) ? m_font.Height * WidthPercent.value(c) / 100 : CharWidth(m_font.Height);
        return width;
    }
    int TextHeight(const QString &) override { return m_font.Height; }
    static int AscentOf(int fontHeight) { return fontHeight - fontHeight / 5; }
    int Ascent() override { return AscentOf(m_font.Height); }
    void SetPen(const QColor &colour, int width) override
    {
        m_pen = colour;
        m_pen_width = width;
    }
    void SetBrush(const QColor &colour) override { m_brush = colour; }
    void Rectangle(int left, int top, int right, int bottom) override
    {
        Rects.push_back({left, top, right, bottom, m_pen, m_pen_width, m_brush});
    }
    void Line(int x1, int y1, int x2, int y2) override { Lines.push_back({x1, y1, x2, y2, m_pen_width}); }
    void TextOut(int x, int y, const QString &text) override
    {
        Texts.push_back({x, y, text, m_font, m_brush, std::nullopt});
    }
    void TextRect(const QRect &cell, int x, int y, const QString &text) override
    {
        Texts.push_back({x, y, text, m_font, m_brush, cell});
    }

    // Forgets what was drawn and keeps the room, for the next page.
    void Clear()
    {
        Texts.clear();
        Rects.clear();
        Lines.clear();
    }

    // The first text drawn that equals text; none when there is none.
    const TRecordedText *Find(const QString &text) const
    {
        for (const TRecordedText &drawn : Texts)
            if (drawn.Text == text)
                return &drawn;
        return nullptr;
    }

    // Characters as wide as these hundredths of the font height, as a print font's signs are.
    QHash<QChar, int> WidthPercent;

    std::vector<TRecordedText> Texts;
    std::vector<TRecordedRect> Rects;
    std::vector<TRecordedLine> Lines;

private:
    TCanvasFont m_font;
    QColor m_pen = Qt::black;
    int m_pen_width = 1;
    QColor m_brush = Qt::white;
};
