/*
 * Right-pads texts, or a number's decimal text, with spaces or a given character; leftJustified
 * leaves longer texts uncut.
 */
#include "TextPadding.h"

QString PadChar(const QString &Text, QChar Ch, int Width)
{
    return Text.leftJustified(Width, Ch);
}

QString PadStr(const QString &Text, int Width)
{
    return PadChar(Text, QLatin1Char(' '), Width);
}

QString PadInt(int Value, int Width)
{
    return PadStr(QString::number(Value), Width);
}

int MinInt(int A, int B)
{
    return A < B ? A : B;
}
