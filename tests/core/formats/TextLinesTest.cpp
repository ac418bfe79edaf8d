/*
 * Tests of the text helpers. SplitSemicolons splits a line into trimmed fields and drops only a
 * single trailing empty one. SplitTextLines breaks text at CRLF, LF or CR. DecodeTextFile picks
 * UTF-8, UTF-16LE or UTF-16BE from a byte order mark, and without one it decides between UTF-8 and
 * Windows-1251. LoadTextFile reads and decodes a file and refuses a missing one. ParseDecimal
 * accepts an optional sign and ASCII digits within the qint64 range.
 */
#include "core/formats/TextLines.h"
#include "tests/support/core/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

namespace {

// The split functions return views, so the expected lists are turned into QStringView lists that
// point into texts. The texts must outlive each comparison.
QList<QStringView> Views(const QStringList &texts)
{
    return {texts.begin(), texts.end()};
}

// Fields are trimmed, and a blank line gives no fields at all. Only one trailing empty field is
// dropped: "a;" gives ["a"], while "a;;" keeps one empty field after "a". A lone ";" gives a
// single empty field.
TEST(TextLinesTest, SplitSemicolonsKeepsInnerEmptyFieldsButNotATrailingOne)
{
    const struct
    {
        QString line;
        QStringList fields;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"a", {"a"}},
        {";", {""}},
        {"a;", {"a"}},
        {"a; ", {"a"}},
        {"a;;b", {"a", "", "b"}},
        {" a ; b ;c ", {"a", "b", "c"}},
        {";Спартак;Москва", {"", "Спартак", "Москва"}},
        {"a;;", {"a", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitSemicolons(c.line), Views(c.fields)) << c.line.toStdString();
}

// CRLF counts as one break, and a lone CR or LF each counts as one. The final break adds no empty
// line, so "a\n\r" gives "a" and "": an LF followed by a CR is two breaks, not one.
TEST(TextLinesTest, LinesEndAtCrLfLfOrCr)
{
    const struct
    {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\n", {""}},
        {"a\n\r", {"a", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitTextLines(c.text), Views(c.lines)) << c.text.toStdString();
}

TEST(TextLinesTest, ByteOrderMarkSelectsTheEncoding)
{
    const QString text = QStringLiteral("1;Знатоки;Москва\r\nЁё№");
    QByteArray utf16le("\xFF\xFE"), utf16be("\xFE\xFF");
    // The UTF-16 inputs are built by hand, low byte first for LE and high byte first for BE, each
    // after its own byte order mark.
    for (const QChar c : text) {
        utf16le += char(c.unicode() & 0xFF);
        utf16le += char(c.unicode() >> 8);
        utf16be += char(c.unicode() >> 8);
        utf16be += char(c.unicode() & 0xFF);
    }
    const QByteArray utf8 = "\xEF\xBB\xBF" + text.toUtf8();
    // The Windows-1251 bytes have no mark and are expected to decode to the same text.
    const QByteArray windows1251("1;\xC7\xED\xE0\xF2\xEE\xEA\xE8;\xCC\xEE\xF1\xEA\xE2\xE0\r\n\xA8\xB8\xB9");
    // Without a mark, bytes that are valid UTF-8 with a letter beyond ASCII are UTF-8.
    for (const QByteArray &bytes : {utf8, utf16le, utf16be, windows1251, text.toUtf8()})
        EXPECT_EQ(DecodeTextFile(bytes), text);
    // Plain ASCII with no mark comes back unchanged.
    EXPECT_EQ(DecodeTextFile("1;a\r\n"), QStringLiteral("1;a\r\n"));
    // A UTF-16LE mark followed by a single odd byte is expected to decode to an empty string.
    EXPECT_EQ(DecodeTextFile(QByteArray("\xFF\xFE" "a", 3)), "");
}

TEST(TextLinesTest, LoadTextFileReadsAFileAndRefusesAMissingOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds a UTF-8 mark, a Cyrillic letter, and an empty line between CRLFs. The mark
    // must be dropped, and the line breaks and the empty line kept.
    file.write("\xEF\xBB\xBFh;\xD0\x90\r\n\r\nx");
    file.close();
    QString text;
    ASSERT_TRUE(LoadTextFile(path, text));
    EXPECT_EQ(text, "h;А\r\n\r\nx");
    EXPECT_FALSE(LoadTextFile(dir.filePath(QStringLiteral("missing.csv")), text));
}

// Anything beyond an optional sign and ASCII decimal digits is refused. That includes surrounding
// spaces, a "$" or "0x" prefix, a decimal point and an Arabic-Indic digit. Leading zeros are
// allowed. The full qint64 range is accepted, and one past either end is refused rather than
// wrapped.
TEST(TextLinesTest, NumbersAreAnOptionalSignAndDecimalDigits)
{
    const struct
    {
        QString text;
        std::optional<qint64> value;
    } cases[] = {
        {"0", 0}, {"12", 12}, {"+7", 7}, {"-3", -3}, {"007", 7}, {"65535", 65535},
        {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {" 1", std::nullopt},
        {"1 ", std::nullopt}, {"1a", std::nullopt}, {"$FF", std::nullopt}, {"0x10", std::nullopt},
        {"1.5", std::nullopt}, {"١", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt}, {"-9223372036854775809", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text.toStdString();
}

} // namespace
