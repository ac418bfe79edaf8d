#pragma once

// The literal unscrambler: a text kept in scrambled form (three characters per plain character)
// turned back into plain text at its point of use. Ravo keeps its own texts plain, so source and
// messages stay readable; the routine serves texts that arrive scrambled.

#include <QString>
#include <QStringView>

// The plain text of a scrambled literal: length div 3 characters, read from the last group of
// three backwards; a literal shorter than three characters gives an empty text.
QString UnscrambleString(QStringView literal);

// The scrambled literal of a plain text, the exact inverse of UnscrambleString.
QString ScrambleString(QStringView plain);
