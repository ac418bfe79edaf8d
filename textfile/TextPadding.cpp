/*
 * Appends cells to a text in place, each measured from where it began, so that a cell's width
 * counts only its own characters.
 */
#include "textfile/TextPadding.h"

#include "core/text/LineBreakers.h"

#include <array>

void PadFrom(QString &Out, qsizetype From, QChar Ch, int Width)
{
    // With From 10, Width 6 and 13 characters held, this appends 3. A cell that is already as wide
    // or wider gives a count of zero or less.
    AppendRepeated(Out, Ch, From + Width - Out.size());
}

void AppendOneLine(QString &Out, QStringView Text)
{
    const qsizetype from = Out.size();
    Out += Text;
    // Only the appended range is scanned, so what Out held before stays as it was.
    for (qsizetype i = from; i < Out.size(); ++i)
        if (BreaksOneLine(Out[i]))
            Out[i] = QLatin1Char(' ');
}

void PadChar(QString &Out, QStringView Text, QChar Ch, int Width)
{
    const qsizetype from = Out.size();
    AppendOneLine(Out, Text);
    PadFrom(Out, from, Ch, Width);
}

void PadStr(QString &Out, QStringView Text, int Width)
{
    PadChar(Out, Text, QLatin1Char(' '), Width);
}

void PadInt(QString &Out, int Value, int Width)
{
    const qsizetype from = Out.size();
    AppendNumber(Out, Value);
    PadFrom(Out, from, QLatin1Char(' '), Width);
}

int MinInt(int A, int B)
{
    return A < B ? A : B;
}

void AppendNumber(QString &Out, qint64 Value)
{
    // Digits from the right, in unsigned arithmetic so that the most negative value has a
    // magnitude too.
    std::array<char16_t, 20> digits{};
    size_t first = digits.size();
    quint64 magnitude = Value < 0 ? 0 - quint64(Value) : quint64(Value);
    // The do loop writes a single 0 for zero, and 20 places fit every 64-bit magnitude.
    do {
        digits[--first] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (Value < 0)
        Out += QLatin1Char('-');
    Out += QStringView(digits.data() + first, qsizetype(digits.size() - first));
}

int NumberLength(qint64 Value)
{
    // For -305 the count starts at 2, for the sign and the first digit, and gains one each for 305
    // and 30, giving 4.
    int length = Value < 0 ? 2 : 1;
    for (quint64 magnitude = Value < 0 ? 0 - quint64(Value) : quint64(Value); magnitude >= 10; magnitude /= 10)
        ++length;
    return length;
}

void AppendRepeated(QString &Out, QChar Ch, qsizetype Count)
{
    if (Count > 0)
        Out.resize(Out.size() + Count, Ch);
}
