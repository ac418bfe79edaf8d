#include "core/formats/TextLines.h"

#include "core/formats/RegularFile.h"
#include "core/text/Cp1251.h"

#include <QStringDecoder>

#include <limits>

namespace {

// Far above any question table; a larger file is not one.
constexpr qint64 kMaxTextFileBytes = 64 * 1024 * 1024;

struct ByteOrderMark
{
    QByteArray bytes;
    QStringConverter::Encoding encoding;
};

} // namespace

QString DecodeTextFile(const QByteArray &bytes)
{
    const ByteOrderMark marks[] = {
        {QByteArray("\xEF\xBB\xBF"), QStringConverter::Utf8},
        {QByteArray("\xFF\xFE"), QStringConverter::Utf16LE},
        {QByteArray("\xFE\xFF"), QStringConverter::Utf16BE},
    };
    for (const ByteOrderMark &mark : marks) {
        if (bytes.startsWith(mark.bytes)) {
            QStringDecoder decoder(mark.encoding, QStringConverter::Flag::Stateless);
            return decoder.decode(QByteArrayView(bytes).sliced(mark.bytes.size()));
        }
    }
    return UndeclaredTextToUnicode(bytes);
}

QList<QStringView> SplitTextLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

bool LoadTextFile(const QString &fileName, QString &text, TFileRead *why)
{
    QByteArray bytes;
    const TFileRead read = ReadRegularFile(fileName, kMaxTextFileBytes, bytes);
    if (why)
        *why = read;
    if (read != TFileRead::Read)
        return false;
    text = DecodeTextFile(bytes);
    return true;
}

QList<QStringView> SplitSemicolons(QStringView line)
{
    QList<QStringView> fields;
    SplitSemicolons(line, fields);
    return fields;
}

void SplitSemicolons(QStringView line, QList<QStringView> &fields)
{
    fields.clear();
    // One pass over the characters: the fields are short, and a search started for each of them
    // cost more than the field itself in a table of a line per team and tour.
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != u';')
            continue;
        fields << line.sliced(start, i - start).trimmed();
        start = i + 1;
    }
    if (const QStringView rest = line.sliced(start).trimmed(); !rest.isEmpty())
        fields << rest;
}

std::optional<qint64> ParseDecimal(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    const qsizetype digitsFrom = (negative || text.startsWith(u'+')) ? 1 : 0;
    if (text.size() == digitsFrom)
        return std::nullopt;
    // Gathered below zero in the same pass that checks the digits, so that the smallest number
    // fits too; readers parse a number or more per line of files of hundreds of thousands.
    constexpr qint64 kSmallest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        const int digit = text[i].unicode() - u'0';
        if (value < (kSmallest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == kSmallest)
        return std::nullopt;
    return -value;
}
