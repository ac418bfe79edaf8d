/*
 * Reads the format parts off a field's text and applies them to the field's value. TakeFrom fills
 * the five widths, and Apply and AppendTo then use them in a fixed order: pad to the minimum, pad
 * and cut to the exact width, centre, fill with zeros, then cut to the maximum. AppendTo avoids
 * copying the value when at most the minimum width is set.
 */
#include "ravo/output/report/ReportFormat.h"

#include "core/formats/TextLines.h"
#include "ravo/output/report/ReportQuote.h"

#include <limits>

namespace Ravo {

// Parsing goes through 64 bits so that a value ParseDecimal reads but that lies outside int is
// refused rather than narrowed.
std::optional<int> ParseReportInt(QStringView text)
{
    const std::optional<qint64> value = ParseDecimal(text.toString());
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

// Each found part cuts the text at its sign, so later parts only see what lies before it, and the
// parts must be written in the reverse of the table's order. For example, "A/4:3" gives minWidth 3
// and leaves "A/4", then maxWidth 4 and leaves "A". In "A:3=5", the ":" width text "3=5" is not a
// number and fails.
std::optional<QString> TFieldFormat::TakeFrom(QString &text)
{
    struct TPart
    {
        QChar sign;
        int TFieldFormat::*width;
        const char16_t *error;
    };
    static const TPart parts[] = {
        {u':', &TFieldFormat::minWidth, u"Ширина поля не целое число: '"},
        {u'=', &TFieldFormat::exactWidth, u"Точная ширина поля не целое число: '"},
        {u';', &TFieldFormat::centreWidth, u"Ширина поля для выравнивания по центру не целое число: '"},
        {u'.', &TFieldFormat::zeroWidth, u"Число знаков с нулями впереди не целое число: '"},
        {u'/', &TFieldFormat::maxWidth, u"Ширина поля не целое число: '"},
    };
    for (const TPart &part : parts) {
        const qsizetype at = text.indexOf(part.sign);
        if (at < 0)
            continue;
        // The width text runs to the end of the remaining text, so any part written after this one
        // makes it fail to parse.
        const QStringView widthText = QStringView(text).mid(at + 1);
        const std::optional<int> width = ParseReportInt(widthText);
        if (!width)
            return QString::fromUtf16(part.error) + QuoteScript(widthText) + u'\'';
        // A negative width passes both checks and is stored; Apply then treats it as absent.
        if (*width > kMaxWidth)
            return QStringLiteral("Ширина поля больше %1: '%2%3'")
                .arg(kMaxWidth).arg(part.sign).arg(QuoteScript(widthText));
        this->*part.width = *width;
        text.truncate(at);
    }
    return std::nullopt;
}

// Worked examples: "7" with zeroWidth 3 becomes "007". "ab" with centreWidth 7 has 5 missing, 2
// spaces before and 3 after. Because the exact width is applied before centring, ";" only acts
// when its width is larger than the "=" width.
void TFieldFormat::Apply(QString &value) const
{
    if (value.size() < minWidth)
        value.resize(minWidth, u' ');
    if (exactWidth >= 0)
        value.resize(exactWidth, u' ');
    if (value.size() < centreWidth) {
        const qsizetype missing = centreWidth - value.size();
        const qsizetype before = missing / 2;
        value = QString(before, u' ') + value + QString(missing - before, u' ');
    }
    if (value.size() < zeroWidth)
        value.prepend(QString(zeroWidth - value.size(), u'0'));
    if (maxWidth >= 0)
        value.truncate(maxWidth);
}

void TFieldFormat::AppendTo(QString &out, const QString &value) const
{
    // With only a minimum width (or none), Apply would just pad, which the code below does
    // directly on the output.
    if (exactWidth >= 0 || centreWidth >= 0 || zeroWidth >= 0 || maxWidth >= 0) {
        QString formatted = value;
        Apply(formatted);
        out.append(formatted);
        return;
    }
    out.append(value);
    if (value.size() < minWidth)
        out.resize(out.size() + minWidth - value.size(), u' ');
}

} // namespace Ravo
