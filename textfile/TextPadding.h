#pragma once

// Column padding of the text export, appending to the text being built so that no cell needs a
// text of its own. None of these ever shortens a text: a longer name pushes the rest of its
// line to the right.

#include <QString>
#include <QStringView>

// Appends Text with every character that breaks a line or turns its direction (BreaksOneLine)
// written as a space: one that an older file left in a name would break the name's line.
void AppendOneLine(QString &Out, QStringView Text);
// Appends Ch until what Out holds from position From on is at least Width characters long.
void PadFrom(QString &Out, qsizetype From, QChar Ch, int Width);
// Appends Text, then Ch up to Width characters.
void PadChar(QString &Out, QStringView Text, QChar Ch, int Width);
void PadStr(QString &Out, QStringView Text, int Width);
// The decimal text of Value, padded with spaces on the right.
void PadInt(QString &Out, int Value, int Width);
int MinInt(int A, int B);

// The decimal text of Value.
void AppendNumber(QString &Out, qint64 Value);
// How many characters AppendNumber appends for Value.
int NumberLength(qint64 Value);
void AppendRepeated(QString &Out, QChar Ch, qsizetype Count);
