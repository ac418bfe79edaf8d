#pragma once

// The six 16 x 16 pictures of the result-entry grid: "+", "-" and "0", each marked (the answer
// given) and unmarked.

#include <QPixmap>

namespace Leader {

constexpr int GlyphSize = 16;

// answer: an answer code; marked: it is the answer the cell holds.
const QPixmap &AnswerGlyph(qint8 answer, bool marked);

} // namespace Leader
