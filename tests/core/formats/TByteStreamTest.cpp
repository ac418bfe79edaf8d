/*
 * Tests of TByteStream, a growable byte buffer with one read/write position, numbers stored
 * little-endian, wide strings with a 16-bit count, a checksum ("signature") over a clamped range,
 * and file load and save. Most tests build their stream with StreamOf, which appends the bytes and
 * rewinds to 0. They read the contents back through BytesOf, which goes through the
 * one-character-per-byte text form pinned down in TextFormIsOneCharacterPerByte. The file tests
 * check three things: that an opened file reads the same as the same bytes in memory, that a file
 * shortened on disk after opening is reported as Damaged, and that a failed open or save leaves
 * the stream and the old file as they were.
 */
#include "core/formats/TByteStream.h"

#include "core/model/RangeError.h"
#include "tests/core/formats/StreamBytes.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Writing "abc" and then 'x' at position 1 replaces the 'b' in place. The size stays 3 and the
// position moves past the written byte to 2. A negative count is refused before anything is
// written.
TEST(TByteStreamTest, WritesOverwriteAtThePositionAndGrowOnlyPastTheEnd)
{
    TByteStream stream;
    const char abc[] = {'a', 'b', 'c'};
    ASSERT_TRUE(stream.AppendData(abc, 3));
    stream.SetPosition(1);
    const char x = 'x';
    ASSERT_TRUE(stream.AppendData(&x, 1));
    EXPECT_EQ(stream.GetSize(), 3);
    EXPECT_EQ(stream.GetPosition(), 2);
    EXPECT_EQ(BytesOf(stream), QByteArray("axc"));

    EXPECT_FALSE(stream.AppendData(abc, -1));
    EXPECT_EQ(BytesOf(stream), QByteArray("axc"));
}

// The position is clamped into 0..size-1, and an empty stream holds 0 whatever is asked. For
// example, size 10 asked 10 gives 9, so SetPosition alone can never put the position at the end.
// Reads can, as the short-read test shows.
TEST(TByteStreamTest, SetPositionClampsToTheLastByte)
{
    struct Case { qint32 size, asked, expected; };
    for (const Case c : {Case{10, -5, 0}, Case{10, 100, 9}, Case{10, 4, 4}, Case{10, 10, 9},
                         Case{0, 3, 0}, Case{0, -1, 0}}) {
        TByteStream stream = StreamOf(QByteArray(c.size, '\x07'));
        stream.SetPosition(c.asked);
        EXPECT_EQ(stream.GetPosition(), c.expected) << c.size << " " << c.asked;
    }
}

// Each value is written low byte first with no padding: 0x1234 becomes 34 12, -2 becomes fe ff ff
// ff, 0xAB becomes ab, and the IEEE 754 double 1.5 becomes 00 00 00 00 00 00 f8 3f. That makes 2 +
// 4 + 1 + 8 = 15 bytes, or 30 hex digits.
TEST(TByteStreamTest, NumbersAreLittleEndian)
{
    TByteStream stream;
    stream.AppendValue<quint16>(0x1234);
    stream.AppendValue<qint32>(-2);
    stream.AppendValue<quint8>(0xAB);
    stream.AppendValue<double>(1.5);
    EXPECT_EQ(BytesOf(stream).toHex(), QByteArray("3412feffffffab000000000000f83f"));

    stream.SetPosition(0);
    quint16 word = 0;
    qint32 integer = 0;
    quint8 byte = 0;
    double real = 0;
    // The && chain stops at the first failed read. Eof afterwards shows the four reads took
    // exactly the 15 bytes written.
    EXPECT_TRUE(stream.ReadValue(word) && stream.ReadValue(integer) && stream.ReadValue(byte)
                && stream.ReadValue(real));
    EXPECT_EQ(word, 0x1234);
    EXPECT_EQ(integer, -2);
    EXPECT_EQ(byte, 0xAB);
    EXPECT_EQ(real, 1.5);
    EXPECT_TRUE(stream.Eof());
}

// From position 2 of a 4-byte stream only 2 of the 4 asked bytes exist. The read fails, and the
// whole target is zeroed rather than holding the two bytes that were there. The position still
// advances by the full count to 6, past the size, while BytesLeft reports 0 rather than a negative
// number.
TEST(TByteStreamTest, AShortReadIsReportedZeroedAndLeavesTheStreamAtItsEnd)
{
    TByteStream stream = StreamOf(QByteArray("\x01\x02\x03\x04", 4));
    stream.SetPosition(2);
    quint8 target[4] = {9, 9, 9, 9};
    EXPECT_FALSE(stream.ReadData(target, 4));
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(target), 4), QByteArray(4, '\0'));
    EXPECT_EQ(stream.GetPosition(), 6);
    EXPECT_TRUE(stream.Eof());
    EXPECT_EQ(stream.BytesLeft(), 0);

    // ReadValue on the exhausted stream zeroes its output, so the 7 put in beforehand does not
    // survive.
    quint16 word = 7;
    EXPECT_FALSE(stream.ReadValue(word));
    EXPECT_EQ(word, 0);
    EXPECT_FALSE(stream.ReadData(target, -1));
}

// ReadDataPos reads at an explicit position and leaves the stream position at 0, as checked after
// the loop. A range that is not wholly inside the 6 bytes fails and zeroes count bytes of the
// target: 4+3 > 6, a negative start, or a start at the size. A zero count succeeds anywhere
// inside.
TEST(TByteStreamTest, ReadDataPosCopiesOnlyWholeRangesInsideTheData)
{
    const TByteStream stream = StreamOf(QByteArray("abcdef"));
    struct Case { qint32 pos, count; bool ok; const char *expected; };
    for (const Case c : {Case{1, 3, true, "bcd"}, Case{4, 2, true, "ef"}, Case{0, 0, true, ""},
                         Case{4, 3, false, "\0\0\0"}, Case{-1, 2, false, "\0\0"},
                         Case{6, 1, false, "\0"}}) {
        char target[3] = {'z', 'z', 'z'};
        EXPECT_EQ(stream.ReadDataPos(target, c.pos, c.count), c.ok) << c.pos << " " << c.count;
        // Only the first count bytes are compared, so the untouched 'z' bytes beyond a shorter
        // range do not matter.
        EXPECT_EQ(QByteArray(target, c.count), QByteArray(c.expected, c.count));
    }
    EXPECT_EQ(stream.GetPosition(), 0);

    // The tests expect a zero-count read with a null target to succeed on an empty stream, both
    // with and without a position.
    const TByteStream empty;
    EXPECT_TRUE(empty.ReadDataPos(nullptr, 0, 0));
    EXPECT_TRUE(TByteStream().ReadData(nullptr, 0));
}

TEST(TByteStreamTest, StringWideRoundTripsEveryCodeUnit)
{
    // The texts cover an empty string, Cyrillic letters, code units 0x8000 and 0xFFFF, a lone
    // surrogate 0xD800, and 32767 units, the largest count accepted. Each unit must come back
    // unchanged, valid Unicode or not.
    const QString texts[] = {QString(), QStringLiteral("Знатоки"),
                             QString(QChar(0x8000)) + QChar(0xFFFF) + QChar(0xD800),
                             QString(32767, QChar(0x0416))};
    TByteStream stream;
    for (const QString &text : texts)
        ASSERT_TRUE(stream.AppendStringWide(text));
    stream.SetPosition(0);
    for (const QString &text : texts) {
        // The "old" value shows that each read replaces the target, including with an empty
        // string.
        QString read = QStringLiteral("old");
        ASSERT_TRUE(stream.ReadStringWide(read));
        EXPECT_EQ(read, text);
    }
    EXPECT_TRUE(stream.Eof());

    // The expected bytes for one unit 0x8001 are the count 01 00 followed by the unit 01 80, both
    // little-endian.
    TByteStream one;
    one.AppendStringWide(QString(QChar(0x8001)));
    EXPECT_EQ(BytesOf(one).toHex(), QByteArray("01000180"));
}

// 32768 units are one more than the count can hold. The append throws rather than writing a
// wrapped count.
TEST(TByteStreamTest, StringWideLongerThanItsCountIsARangeError)
{
    TByteStream stream;
    EXPECT_THROW(stream.AppendStringWide(QString(32768, QLatin1Char('a'))), RangeError);
}

TEST(TByteStreamTest, ReadStringWideRefusesCountsBeyondTheData)
{
    // When the 2-byte count cannot be read, the position stays at 0 and the text keeps "old". When
    // the count is read but its units do not fit (5 units need 10 bytes, only 6 remain), the text
    // is also kept, but the position ends just past the count, at 2.
    struct Case { QByteArray bytes; bool ok; const char *text; qint32 position_after; };
    const Case cases[] = {
        {QByteArray("\x05\x00" "abcdef", 8), false, "old", 2}, // 5 units, 6 bytes left
        {QByteArray("\x03\x00" "a\0b\0c\0", 8), true, "abc", 8},
        {QByteArray("\x00\x00", 2), true, "", 2},
        {QByteArray("\xff\xff" "a\0", 4), true, "", 2}, // a negative count is an empty text
        {QByteArray("\x01", 1), false, "old", 0},
        {QByteArray(), false, "old", 0},
    };
    for (const Case &c : cases) {
        TByteStream stream = StreamOf(c.bytes);
        QString text = QStringLiteral("old");
        EXPECT_EQ(stream.ReadStringWide(text), c.ok) << c.bytes.toHex().constData();
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        EXPECT_EQ(stream.GetPosition(), c.position_after);
    }
}

TEST(TByteStreamTest, RemoveDataKeepsThePositionInsideTheData)
{
    // After a removal the position is kept but limited to the new size, and it does not shift with
    // the bytes. For example, 50 stays 50 after 10 bytes before it go, 99 becomes 96 after the
    // last 4 go, and 9 becomes 0 when all go. A range not wholly inside the data fails and changes
    // neither size nor position: a start of 8 plus a length of 3 against 10 bytes, a negative
    // start, or a negative length.
    struct Case { qint32 size, position, start, length; bool ok; qint32 size_after, position_after; };
    for (const Case c : {Case{100, 0, 96, 4, true, 96, 0}, Case{100, 99, 96, 4, true, 96, 96},
                         Case{100, 50, 0, 10, true, 90, 50}, Case{10, 9, 0, 10, true, 0, 0},
                         Case{45, 41, 41, 4, true, 41, 41}, // a tag-only image after its signature
                         Case{10, 5, 8, 3, false, 10, 5}, Case{10, 5, -1, 2, false, 10, 5},
                         Case{10, 5, 2, -1, false, 10, 5}}) {
        // Byte i holds i, so a removal taken from the wrong place would show in the content check
        // below.
        QByteArray bytes(c.size, '\0');
        for (qint32 i = 0; i < c.size; ++i)
            bytes[i] = static_cast<char>(i);
        TByteStream stream = StreamOf(bytes);
        stream.SetPosition(c.position);
        EXPECT_EQ(stream.RemoveData(c.start, c.length), c.ok) << c.start << " " << c.length;
        EXPECT_EQ(stream.GetSize(), c.size_after);
        EXPECT_EQ(stream.GetPosition(), c.position_after);
        if (c.ok) {
            // QByteArray::remove on the same source bytes is the reference for what the stream
            // must now hold.
            EXPECT_EQ(BytesOf(stream), bytes.remove(c.start, c.length));
        }
    }
}

// ClearData resets the position as well as the size, even from a non-zero position.
TEST(TByteStreamTest, ClearDataEmptiesTheStream)
{
    TByteStream stream = StreamOf(QByteArray("abc"));
    stream.SetPosition(2);
    EXPECT_TRUE(stream.ClearData());
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_EQ(stream.GetPosition(), 0);
    EXPECT_TRUE(stream.Eof());
}

// GetString maps each byte to the character of the same code 0..255, which is why BytesOf can turn
// it back with toLatin1.
TEST(TByteStreamTest, TextFormIsOneCharacterPerByte)
{
    const TByteStream stream = StreamOf(QByteArray("\x00\x41\xff", 3));
    const QString text = stream.GetString();
    ASSERT_EQ(text.size(), 3);
    EXPECT_EQ(text[0].unicode(), 0);
    EXPECT_EQ(text[1].unicode(), 65);
    EXPECT_EQ(text[2].unicode(), 255);

    TByteStream back;
    back.AppendData("junk", 4);
    // InitFromString replaces the prior "junk" and rewinds to 0. The character 0x0441 is stored as
    // the single byte 0x41, its low byte, so the size is 4.
    ASSERT_TRUE(back.InitFromString(text + QChar(0x0441)));
    EXPECT_EQ(back.GetSize(), 4);
    EXPECT_EQ(back.GetPosition(), 0);
    EXPECT_EQ(BytesOf(back), QByteArray("\x00\x41\xff\x41", 4));
}

// Golden values pin Ravo's signature constants: a change to them breaks every saved game.
TEST(TByteStreamTest, SignatureGoldenValues)
{
    // GetCRC returns 4 bytes (8 hex digits) for a start and length. An empty stream gives the same
    // value for any range. A start past the end is moved to the last byte (40 on 15 bytes means
    // starting at 14), and a length past the end is cut to the end (10+100 on 15 bytes covers 5).
    struct Case { QByteArray bytes; qint32 start, length; const char *hex; };
    const QByteArray image("Ravo game image");
    const Case cases[] = {
        {QByteArray(), 0, 0, "000d111d"},
        {QByteArray(), -3, 10, "000d111d"},
        {QByteArray("A"), 0, 1, "c032d0dc"},
        {image, 0, 15, "9a569ca8"},
        {QByteArray("Ravo game imagf"), 0, 15, "99569ba7"}, // one byte changed
        {QByteArray("\xff\x00\x00\xff\x00\x00\xff\xff\x00\xff", 10), 0, 10, "f68ec191"}, // sum < 0
        {image, 5, 4, "02a10f1b"},
        {image, 40, 10, "9c32acb8"}, // start clamped to the last byte
        {image, 10, 100, "7cc68894"}, // length clamped to the end
    };
    for (const Case &c : cases) {
        const TByteStream stream = StreamOf(c.bytes);
        EXPECT_EQ(stream.GetCRC(c.start, c.length).toHex(), QByteArray(c.hex))
            << c.bytes.constData() << " " << c.start << " " << c.length;
    }
}

TEST(TByteStreamTest, SignatureDetectsEverySingleByteChange)
{
    // Byte i holds i*37, wrapped to a char, so the 64 bytes are all different. Every position is
    // then changed by +1 one at a time.
    QByteArray image;
    for (int i = 0; i < 64; ++i)
        image.append(static_cast<char>(i * 37));
    const QByteArray original = StreamOf(image).GetCRC(0, 64);
    for (int i = 0; i < image.size(); ++i) {
        QByteArray changed = image;
        changed[i] = static_cast<char>(changed[i] + 1);
        EXPECT_NE(StreamOf(changed).GetCRC(0, 64), original) << i;
    }
}

TEST(TByteStreamTest, FilesRoundTripWholeAndEmpty)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The Cyrillic file name checks that non-ASCII paths reach the file system intact.
    const QString name = dir.filePath(QStringLiteral("игра.cgk"));

    QByteArray bytes;
    // Byte i holds i wrapped to a char, so the 3000 bytes span many 256-byte cycles. A dropped or
    // repeated block would change the content.
    for (int i = 0; i < 3000; ++i)
        bytes.append(static_cast<char>(i));
    ASSERT_TRUE(StreamOf(bytes).SaveFile(name));
    EXPECT_EQ(ReadFileBytes(name), bytes);

    // The "old" bytes check that OpenFile replaces the contents and rewinds the position rather
    // than appending.
    TByteStream loaded;
    loaded.AppendData("old", 3);
    ASSERT_TRUE(loaded.OpenFile(name));
    EXPECT_EQ(loaded.GetSize(), 3000);
    EXPECT_EQ(loaded.GetPosition(), 0);
    EXPECT_EQ(BytesOf(loaded), bytes);

    // An empty stream must save a zero-length file, and opening that file gives a size of 0 with
    // Eof at once.
    ASSERT_TRUE(TByteStream().SaveFile(name));
    EXPECT_TRUE(ReadFileBytes(name).isEmpty());
    ASSERT_TRUE(loaded.OpenFile(name));
    EXPECT_EQ(loaded.GetSize(), 0);
    EXPECT_TRUE(loaded.Eof());
}

// An opened file comes in as reads reach it; wherever they go, it reads as its bytes in memory do.
TEST(TByteStreamTest, AnOpenedFileReadsAsItsBytesInMemory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("игра.cgk"));
    // i*31 alone would repeat every 256 bytes. Adding i/256 makes each 256-byte block differ, so a
    // read from the wrong offset of the file would not match.
    QByteArray bytes(300 * 1024, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 + i / 256);
    ASSERT_TRUE(WriteFileBytes(name, bytes));
    const TByteStream memory = StreamOf(bytes);
    TByteStream file;
    ASSERT_TRUE(file.OpenFile(name));
    EXPECT_EQ(file.GetSize(), bytes.size());

    // The end and signatures over ranges not read yet.
    QByteArray tail(4, '\0');
    // The tail is read first, before any earlier part has been read.
    ASSERT_TRUE(file.ReadDataPos(tail.data(), file.GetSize() - 4, 4));
    EXPECT_EQ(tail, bytes.right(4));
    // The ranges cover the whole file, a middle part, and one running 50000 bytes past the end.
    // That last one checks that clamping works the same on a file as in memory.
    for (const auto &[start, length] : {std::pair{0, 300 * 1024}, {100000, 5000}, {250000, 100000}})
        EXPECT_EQ(file.GetCRC(start, length), memory.GetCRC(start, length)) << start;

    // The end taken off unread; reads then cross what came in at each step.
    ASSERT_TRUE(file.RemoveData(file.GetSize() - 4, 4));
    const QByteArray content = bytes.chopped(4);
    QByteArray read;
    // 41 + 70001 + 200000 = 270042 bytes are read in odd-sized steps. That leaves 37154 bytes,
    // which is 18577 two-byte units for ReadUtf16, and those units end the stream exactly.
    for (const int count : {41, 70001, 200000}) {
        QByteArray part(count, '\0');
        ASSERT_TRUE(file.ReadData(part.data(), count));
        read += part;
    }
    QString text;
    ASSERT_TRUE(file.ReadUtf16(text, (content.size() - read.size()) / 2));
    // Only the ReadData part is compared, and the UTF-16 text is not checked. That read only has
    // to succeed and reach Eof.
    EXPECT_EQ(read, content.left(read.size()));
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(BytesOf(file), content);
}

// A file cut short after it was opened ends where it now does: the read that reaches past its end
// fails, and nothing beyond it is ever taken for content.
TEST(TByteStreamTest, AFileCutAfterOpeningEndsWhereItNowDoes)
{
    // The file is opened at 200 KiB and then cut on disk to 100 KiB before any read. A 150 KiB
    // read must then fail with a zeroed target, the size must follow the file to 100 KiB, and
    // ReadFailure must report Damaged.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("игра.cgk"));
    ASSERT_TRUE(WriteFileBytes(name, QByteArray(200 * 1024, 'x')));
    TByteStream file;
    ASSERT_TRUE(file.OpenFile(name));
    ASSERT_TRUE(QFile::resize(name, 100 * 1024));

    QByteArray part(150 * 1024, '\0');
    EXPECT_FALSE(file.ReadData(part.data(), part.size()));
    EXPECT_EQ(part, QByteArray(part.size(), '\0'));
    EXPECT_EQ(file.GetSize(), 100 * 1024);
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.ReadFailure(), TFileRead::Damaged);
}

TEST(TByteStreamTest, FailedOpenOrSaveIsReportedAndChangesNothing)
{
    // Opening a missing file and opening a directory both fail, and the "keep" contents survive.
    // Saving into a missing subfolder and saving onto a directory path both fail, and the
    // directory is still there afterwards.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TByteStream stream = StreamOf(QByteArray("keep"));

    EXPECT_FALSE(stream.OpenFile(dir.filePath(QStringLiteral("нет.cgk"))));
    EXPECT_FALSE(stream.OpenFile(dir.path()));
    EXPECT_EQ(BytesOf(stream), QByteArray("keep"));

    EXPECT_FALSE(stream.SaveFile(dir.filePath(QStringLiteral("нет/игра.cgk"))));
    const QString folder = dir.filePath(QStringLiteral("папка"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("папка")));
    EXPECT_FALSE(stream.SaveFile(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(TByteStreamTest, AWriteCutShortFailsAndKeepsTheOldFile)
{
    // First "old" is saved. While the FileSizeLimit of 100 is in scope, saving 3000 bytes to the
    // same path must fail. After the scope ends, the file must still read as "old", not as a
    // partial write.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("игра.cgk"));
    ASSERT_TRUE(StreamOf(QByteArray("old")).SaveFile(name));
    {
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(StreamOf(QByteArray(3000, 'x')).SaveFile(name));
    }
    EXPECT_EQ(ReadFileBytes(name), QByteArray("old"));
}
