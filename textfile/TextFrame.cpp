/*
 * Builds the opening, the centred name and the closing lines of a result text with CR LF line
 * ends. It then encodes the finished text in Windows-1251 and saves it, reporting whether any
 * character had to become a question mark.
 */
#include "textfile/TextFrame.h"

#include "core/formats/TByteStream.h"
#include "core/text/Cp1251.h"
#include "textfile/TextPadding.h"

const QString GameTextOpening = QStringLiteral("Ravo: результаты игры");

void AppendTown2(QString &out, const QString &town)
{
    AppendOneLine(out, QStringView(town).first(std::min<qsizetype>(2, town.size())));
}

void EndLine(QString &out)
{
    out += QStringView(u"\r\n");
}

void AppendLine(QString &out, QStringView line)
{
    out += line;
    EndLine(out);
}

void AppendCentred(QString &out, const QString &text)
{
    // A shorter text gets half the spare columns on its left, so a 10-character name starts after
    // 35 spaces. A longer one gives a negative count, which appends nothing.
    AppendRepeated(out, QLatin1Char(' '), (TextLineWidth - text.size()) / 2);
    AppendOneLine(out, text);
    EndLine(out);
}

void AppendTextOpening(QString &out, const QString &opening, const QString &name)
{
    AppendLine(out, opening);
    EndLine(out);
    AppendCentred(out, name);
    EndLine(out);
}

void AppendTextClosing(QString &out, const QString &closing)
{
    EndLine(out);
    AppendLine(out, closing);
}

TEncodedText EncodeText(const QString &text)
{
    TEncodedText encoded{UnicodeToCp1251(text), false};
    // A character without a byte of its own is the only way to a "?" that the text lacks.
    encoded.replaced = encoded.bytes.count('?') != text.count(QLatin1Char('?'));
    return encoded;
}

TTextWriteResult WriteTextFile(const QString &fileName, const QString &text)
{
    if (text.isEmpty())
        return TTextWriteResult::Failed;
    const TEncodedText encoded = EncodeText(text);
    QString reason;
    if (!SaveBytesToFile(fileName, encoded.bytes, &reason))
        return {TTextWriteResult::Failed, reason};
    return encoded.replaced ? TTextWriteResult::WrittenWithReplacements : TTextWriteResult::Written;
}
