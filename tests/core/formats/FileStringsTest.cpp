/*
 * Checks the low-level string fields of the game file: fixed-width fields that start with a length
 * byte and are padded with zeros, optionally converted between CP866 and Windows-1251, and strings
 * with a 16-bit little-endian count in ANSI or UTF-16 form. Failed reads must report failure and
 * leave the stream and the output as each test expects, and counts above 32767 are refused because
 * a file cannot hold them again. The last test builds a small image, cuts it at every byte and
 * expects exactly the field that the cut runs through to be reported.
 */
#include "core/formats/FileStrings.h"

#include "core/formats/TByteStream.h"
#include "tests/core/formats/StreamBytes.h"

#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

TEST(FileStringsTest, FixedStringFieldLayout)
{
    TByteStream stream;
    // Width 41 is the length byte plus 40 bytes: 1 + 7 text + 33 zeros.
    ASSERT_TRUE(WriteFixedString(stream, QByteArray("Ravo 10"), 41, false));
    EXPECT_EQ(BytesOf(stream), QByteArray("\x07Ravo 10") + QByteArray(33, '\0'));

    stream.SetPosition(0);
    QByteArray tag;
    ASSERT_TRUE(ReadFixedString(stream, tag, 41, false));
    EXPECT_EQ(tag, QByteArray("Ravo 10"));
    EXPECT_TRUE(stream.Eof());
}

TEST(FileStringsTest, FixedStringTextIsCutToItsField)
{
    struct Case { QByteArray written; quint8 width; QByteArray field; QByteArray read; };
    // Width 5 holds the length byte and at most 4 text bytes, so "abcdefgh" becomes "abcd"; width
    // 1 holds only the length byte, so "abc" is dropped; width 255 keeps 254 bytes with length
    // 0xFE.
    const Case cases[] = {
        {"abcdefgh", 5, QByteArray("\x04" "abcd", 5), "abcd"},
        {"abcd", 5, QByteArray("\x04" "abcd", 5), "abcd"},
        {"", 3, QByteArray("\x00\x00\x00", 3), ""},
        {"abc", 1, QByteArray("\x00", 1), ""},
        {QByteArray(300, 'q'), 255, QByteArray(1, '\xfe') + QByteArray(254, 'q'), QByteArray(254, 'q')},
    };
    for (const Case &c : cases) {
        TByteStream stream;
        ASSERT_TRUE(WriteFixedString(stream, c.written, c.width, false));
        EXPECT_EQ(BytesOf(stream), c.field) << c.written.constData();
        stream.SetPosition(0);
        // Starting from "old" shows that a read replaces the output, even with an empty text.
        QByteArray read = "old";
        EXPECT_TRUE(ReadFixedString(stream, read, c.width, false));
        EXPECT_EQ(read, c.read);
    }
}

TEST(FileStringsTest, FixedStringLengthByteBeyondTheFieldGivesTheWholeField)
{
    // The length byte 200 is beyond the 6-byte field, so the read takes the 5 bytes after it and
    // stops at position 6, leaving "xyz" unread.
    TByteStream stream = StreamOf(QByteArray("\xc8" "abcde" "xyz", 9));
    QByteArray read;
    ASSERT_TRUE(ReadFixedString(stream, read, 6, false));
    EXPECT_EQ(read, QByteArray("abcde"));
    EXPECT_EQ(stream.GetPosition(), 6);
}

TEST(FileStringsTest, FixedStringConvertsBetweenCp866AndWindows1251)
{
    const QByteArray windows1251("\xa8\xe6\xb9 A", 5); // Ё ж № space A
    const QByteArray cp866("\xf0\xa6\xfc A", 5);
    TByteStream stream;
    // The last argument turns on the code page conversion: Windows-1251 in memory, CP866 in the
    // field.
    ASSERT_TRUE(WriteFixedString(stream, windows1251, 26, true));
    EXPECT_EQ(BytesOf(stream).mid(1, 5), cp866);
    stream.SetPosition(0);
    QByteArray read;
    ASSERT_TRUE(ReadFixedString(stream, read, 26, true));
    EXPECT_EQ(read, windows1251);
}

TEST(FileStringsTest, ShortFixedStringIsReported)
{
    // The field is 41 bytes but only 3 are there: the read fails, clears the output and leaves the
    // stream at its end.
    TByteStream stream = StreamOf(QByteArray("\x03" "ab", 3));
    QByteArray read = "old";
    EXPECT_FALSE(ReadFixedString(stream, read, 41, false));
    EXPECT_TRUE(read.isEmpty());
    EXPECT_TRUE(stream.Eof());
}

TEST(FileStringsTest, CountedStringsCheckTheirCountAgainstTheBytesLeft)
{
    struct Case { QByteArray bytes; bool ok; QByteArray ansi; qint32 position_after; };
    // On a bad count the output stays "old" and the stream stops after the count (position 2); a
    // single byte cannot even hold the count, so the position stays 0.
    const Case cases[] = {
        {QByteArray("\x03\x00" "abc", 5), true, "abc", 5},
        {QByteArray("\x00\x00", 2), true, "", 2},
        {QByteArray("\x04\x00" "abc", 5), false, "old", 2},
        {QByteArray("\xff\xff" "abc", 5), false, "old", 2},
        {QByteArray("\x01", 1), false, "old", 0},
    };
    for (const Case &c : cases) {
        TByteStream stream = StreamOf(c.bytes);
        QByteArray read = "old";
        EXPECT_EQ(ReadAnsiString16(stream, read), c.ok) << c.bytes.toHex().constData();
        EXPECT_EQ(read, c.ansi);
        EXPECT_EQ(stream.GetPosition(), c.position_after);
    }
}

TEST(FileStringsTest, WideString16TakesItsCountAsUnsigned)
{
    // A count of 32,768 or more: negative for ReadStringWide, too long to be written back here.
    const QString text(32767, QChar(0x0439));
    // 0xFF, 0x7F is 32767 little-endian, and each character 0x0439 is written as 0x39, 0x04.
    QByteArray bytes("\xFF\x7F", 2);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes.append("\x39\x04", 2);
    TByteStream stream = StreamOf(bytes);
    QString read;
    ASSERT_TRUE(ReadWideString16(stream, read));
    EXPECT_EQ(read, text);
    EXPECT_TRUE(stream.Eof());

    // 0x00, 0x80 is 32768, which ReadStringWide still reads successfully, but as an empty string.
    QByteArray negative = bytes + QByteArray("\x39\x04", 2);
    negative[1] = '\x80';
    negative[0] = '\x00';
    TByteStream signed_stream = StreamOf(negative);
    ASSERT_TRUE(signed_stream.ReadStringWide(read));
    EXPECT_TRUE(read.isEmpty());

    // Dropping one byte leaves the last character incomplete: the read fails, the output stays
    // "old" and the stream stops after the count.
    bytes.chop(1);
    TByteStream short_stream = StreamOf(bytes);
    read = QStringLiteral("old");
    EXPECT_FALSE(ReadWideString16(short_stream, read));
    EXPECT_EQ(read, QStringLiteral("old"));
    EXPECT_EQ(short_stream.GetPosition(), 2);

    TByteStream zero = StreamOf(QByteArray("\x00\x00", 2));
    EXPECT_TRUE(ReadWideString16(zero, read));
    EXPECT_TRUE(read.isEmpty());
}

// A text is taken only when a game file can hold it again: its count there is a signed 16-bit
// number.
TEST(FileStringsTest, CountedTextsLongerThanAFileCanWriteAreRefused)
{
    // Only 32767 fits, for both the wide and the ANSI form; a text that was read must also be
    // writable with AppendStringWide.
    for (const int length : {32767, 32768, 65535}) {
        SCOPED_TRACE(length);
        const bool fits = length <= 32767;
        QByteArray wide(2, '\0');
        qToLittleEndian(quint16(length), wide.data());
        QByteArray ansi = wide;
        wide += QByteArray(2 * length, 'a');
        ansi += QByteArray(length, 'a');

        TByteStream wideStream = StreamOf(wide);
        QString text;
        EXPECT_EQ(ReadWideString16(wideStream, text), fits);
        TByteStream ansiStream = StreamOf(ansi);
        QByteArray bytes;
        EXPECT_EQ(ReadAnsiString16(ansiStream, bytes), fits);
        if (fits) {
            TByteStream written;
            EXPECT_TRUE(written.AppendStringWide(text));
        }
    }
}

TEST(FileStringsTest, TrimTrailingDots)
{
    // Only dots at the very end are removed: "..." becomes empty, and "Ok. " ends in a space, so
    // it stays as it is.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Знатоки..."), QStringLiteral("Знатоки")},
        {QStringLiteral("..."), QString()},
        {QString(), QString()},
        {QStringLiteral("г. Минск."), QStringLiteral("г. Минск")},
        {QStringLiteral("Ok. "), QStringLiteral("Ok. ")},
    };
    for (auto [text, expected] : cases) {
        TrimTrailingDots(text);
        EXPECT_EQ(text, expected);
    }
}

// Every cut point of a small image: the fields before the cut read back, the field that the cut
// runs through is reported short, and nothing is read outside the buffer (the sanitizer build
// checks that).
TEST(FileStringsTest, EveryTruncationOfAnImageIsReported)
{
    const QByteArray tag("Ravo 10");
    const QString name = QStringLiteral("Кубок \u20AC");
    const QByteArray presenter("\xcf\xe5\xf2\xf0"); // Петр in Windows-1251
    const QString city = QStringLiteral("Минск");
    const QByteArray team("\xc7\xed\xe0\xf2\xee\xea\xe8"); // Знатоки
    const quint16 questions = 36;

    // Each field is written with the writer that pairs with the reader used on it below, in the
    // same order.
    TByteStream image;
    WriteFixedString(image, tag, 41, false);
    image.AppendStringWide(name);
    image.AppendValue<quint16>(static_cast<quint16>(presenter.size()));
    image.AppendData(presenter.constData(), static_cast<qint32>(presenter.size()));
    image.AppendValue<quint16>(static_cast<quint16>(city.size()));
    image.AppendData(city.utf16(), static_cast<qint32>(city.size() * 2));
    WriteFixedString(image, team, 26, true);
    image.AppendValue(questions);
    // The signature covers every byte before it and takes four bytes at the end.
    const QByteArray signature = image.GetCRC(0, image.GetSize());
    image.AppendData(signature.constData(), 4);
    const QByteArray whole = BytesOf(image);

    using Field = std::function<bool(TByteStream &)>;
    const std::vector<Field> fields = {
        [&](TByteStream &s) { QByteArray v; return ReadFixedString(s, v, 41, false) && v == tag; },
        [&](TByteStream &s) { QString v; return s.ReadStringWide(v) && v == name; },
        [&](TByteStream &s) { QByteArray v; return ReadAnsiString16(s, v) && v == presenter; },
        [&](TByteStream &s) { QString v; return ReadWideString16(s, v) && v == city; },
        [&](TByteStream &s) { QByteArray v; return ReadFixedString(s, v, 26, true) && v == team; },
        [&](TByteStream &s) { quint16 v = 0; return s.ReadValue(v) && v == questions; },
        [&](TByteStream &s) {
            char v[4];
            // The signature field is compared with the CRC of everything except its own four
            // bytes.
            return s.ReadData(v, 4) && QByteArray(v, 4) == s.GetCRC(0, s.GetSize() - 4);
        },
    };

    // The end position of each field when reading the whole image; the last one must equal the
    // image size.
    std::vector<qint32> field_ends;
    TByteStream full = StreamOf(whole);
    for (const Field &field : fields) {
        ASSERT_TRUE(field(full));
        field_ends.push_back(full.GetPosition());
    }
    ASSERT_EQ(field_ends.back(), whole.size());

    for (qint32 cut = 0; cut < whole.size(); ++cut) {
        TByteStream stream = StreamOf(whole.left(cut));
        size_t i = 0;
        // Since every cut is shorter than the last end, the loop always stops at a real field: the
        // fields ending at or before the cut read correctly, and the field after them must fail.
        for (; field_ends[i] <= cut; ++i)
            ASSERT_TRUE(fields[i](stream)) << "cut " << cut << " field " << i;
        EXPECT_FALSE(fields[i](stream)) << "cut " << cut << " field " << i;
        // The rest are read even though the stream is exhausted, so reads after a failure run too.
        for (++i; i < fields.size(); ++i)
            fields[i](stream);
    }
}
