/*
 * Paints the answer pictures once and hands out references to them. The first call fills a static
 * array from Looks: positions 0 to 2 hold the marked pictures in Looks order, 3 to 5 the unmarked
 * ones. Marked pictures are filled with the answer's colour and carry a white sign; unmarked ones
 * are white with grey lines.
 */
#include "leader/entry/AnswerGlyphs.h"

#include "core/model/RavoFLUnit.h"

#include <QPainter>

#include <array>

namespace Leader {

namespace {

struct TGlyphLook
{
    qint8 answer;
    QColor marked;
};

// Right is green and wrong red, as the points of the results grid; none is a quiet blue.
const std::array<TGlyphLook, 3> Looks{{
    {kAnswerRight, QColor(0, 160, 0)},
    {kAnswerWrong, QColor(200, 0, 0)},
    {kAnswerNone, QColor(70, 110, 170)},
}};

const QColor UnmarkedFrame(170, 170, 170);
const QColor UnmarkedSign(150, 150, 150);

void DrawSign(QPainter &painter, qint8 answer)
{
    const QPointF centre(GlyphSize / 2.0, GlyphSize / 2.0);
    if (answer == kAnswerNone) {
        painter.drawEllipse(centre, 3.5, 4.5);
        return;
    }
    // Right and wrong both get this horizontal bar; right adds the vertical one to make "+".
    painter.drawLine(QPointF(3.5, centre.y()), QPointF(GlyphSize - 3.5, centre.y()));
    if (answer == kAnswerRight)
        painter.drawLine(QPointF(centre.x(), 3.5), QPointF(centre.x(), GlyphSize - 3.5));
}

QPixmap MakeGlyph(const TGlyphLook &look, bool marked)
{
    QPixmap glyph(GlyphSize, GlyphSize);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset puts the one-pixel frame on pixel centres, so antialiasing keeps it
    // sharp.
    const QRectF box(0.5, 0.5, GlyphSize - 1, GlyphSize - 1);
    painter.setPen(marked ? look.marked.darker(130) : UnmarkedFrame);
    painter.setBrush(marked ? look.marked : QColor(Qt::white));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(QPen(marked ? QColor(Qt::white) : UnmarkedSign, 2));
    painter.setBrush(Qt::NoBrush);
    DrawSign(painter, look.answer);
    return glyph;
}

} // namespace

const QPixmap &AnswerGlyph(qint8 answer, bool marked)
{
    static const std::array<QPixmap, 6> glyphs = [] {
        std::array<QPixmap, 6> made;
        for (size_t i = 0; i < Looks.size(); ++i) {
            made[i] = MakeGlyph(Looks[i], true);
            made[i + Looks.size()] = MakeGlyph(Looks[i], false);
        }
        return made;
    }();
    size_t index = 0;
    // The search stops at the last entry, so a code not in Looks gets the "0" picture.
    while (index + 1 < Looks.size() && Looks[index].answer != answer)
        ++index;
    // For example, an unmarked "-" is entry 1 plus 3, which is picture 4.
    return glyphs[index + (marked ? 0 : Looks.size())];
}

} // namespace Leader
