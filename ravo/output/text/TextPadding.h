#pragma once

// Column padding of the text export. None of these ever shortens a text: a longer name pushes
// the rest of its line to the right.

#include <QString>

QString PadChar(const QString &Text, QChar Ch, int Width);
QString PadStr(const QString &Text, int Width);
// The decimal text of Value, padded with spaces on the right.
QString PadInt(int Value, int Width);
int MinInt(int A, int B);
