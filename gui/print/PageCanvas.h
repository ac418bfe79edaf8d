#pragma once

// What a printed page is drawn on: the preview's picture, the printer's page or, in tests and
// benchmarks, a recording. Coordinates are pixels of the page, text is anchored at its top-left.

#include <QColor>
#include <QRect>
#include <QString>

struct TCanvasFont
{
    QString Family;
    // The line height in pixels: the text's height on the canvas is at most this.
    int Height = 10;
    bool Bold = false;
    bool Italic = false;
};

class IPageCanvas
{
public:
    virtual ~IPageCanvas() = default;

    virtual void SetFont(const TCanvasFont &font) = 0;
    virtual const TCanvasFont &Font() const = 0;
    virtual int TextWidth(const QString &text) = 0;
    virtual int TextHeight(const QString &text) = 0;
    // How far below a text's top its base line lies in the current font.
    virtual int Ascent() = 0;
    virtual void SetPen(const QColor &colour, int width) = 0;
    virtual void SetBrush(const QColor &colour) = 0;
    // The rectangle left, top to right, bottom (both exclusive), filled with the brush and
    // outlined with the pen.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Black text on a background in the brush colour.
    virtual void TextOut(int x, int y, const QString &text) = 0;
    // The cell filled with the brush colour, then the text drawn inside it only.
    virtual void TextRect(const QRect &cell, int x, int y, const QString &text) = 0;
};
