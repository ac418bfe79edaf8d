/*
 * Checks that the classic (.cgk) and leader (.cgkl) game readers turn away files that are not
 * whole games and give the expected reason. The kReaders table pairs each reader with its
 * extension and tag field width, and each test loops over that table. Two tests plant sparse files
 * far larger than the memory they grant, then run the read under OutcomeWithinMemory, so a reader
 * that tried to hold the whole file would fail. The third test plants missing, special, oversized,
 * empty, text and corrupted files and compares the exact reason text.
 */
#include "core/formats/ClassicGameFile.h"
#include "core/formats/FileStrings.h"
#include "core/formats/TByteStream.h"
#include "core/model/RavoConstants.h"
#include "core/model/RavoFLUnit.h"
#include "core/model/RavoWWWUnit.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/SpecialFiles.h"
#include "tests/support/core/TestGames.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TReader = std::function<bool(const QString &fileName, QString &reason)>;

// tagWidth is the field width handed to WriteFixedString when a test builds a game header by hand:
// 41 for the classic reader, 42 for the leader reader.
struct Reader
{
    const char *extension;
    quint8 tagWidth;
    TReader read;
};

// Each lambda builds a fresh game object for every call, so no state from one read reaches the
// next.
const Reader kReaders[] = {
    {"cgk", 41, [](const QString &name, QString &reason) { return TWWWGameData().OpenFile(name, &reason); }},
    {"cgkl", 42, [](const QString &name, QString &reason) { return TFLGameData().OpenFile(name, &reason); }},
};

} // namespace

// A file of a gigabyte that is no game costs its first bytes only: the reader refuses it by its
// tag before it takes room for the rest.
TEST(GameFileReadingTest, AHugeFileOfAnotherKindIsRefusedByItsFirstBytes)
{
    // Under the address sanitizer the memory cap would fail for reasons that have nothing to do
    // with the reader, so the test is skipped there.
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    constexpr qint64 kGigabyte = 1024LL * 1024 * 1024;
    for (const Reader &reader : kReaders) {
        SCOPED_TRACE(reader.extension);
        const QString path = tmp.filePath(QStringLiteral("junk.%1").arg(QLatin1String(reader.extension)));
        // The explicit length keeps the bytes after the embedded zero byte, where a bare
        // char-pointer constructor would stop. The rest of the gigabyte is a hole, so it takes
        // almost no disk.
        ASSERT_TRUE(PlantSparse(path, QByteArray("MZ\x90\x00 not a game at all", 24), kGigabyte));
        const auto refusedAsOfAnotherKind = [&] {
            QString reason;
            return !reader.read(path, reason) && reason == QStringLiteral("это файл другого вида");
        };
        // The outcome is compared as the text "true". Any other outcome fails the expectation,
        // including a read that ran out of the 64 MiB, a sixteenth of the file.
        EXPECT_EQ(OutcomeWithinMemory(64 * 1024 * 1024, refusedAsOfAnotherKind), "true");
    }
}

// A game file's tag followed by more junk than the memory allowed is refused as damaged: the reader
// reads no further than the junk it refuses, and the signature's pass over a signed file that
// reads as an empty game keeps no room for the bytes it goes over.
TEST(GameFileReadingTest, ATagBeforeMoreJunkThanTheMemoryAllowedIsRefusedAsDamaged)
{
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    using namespace RavoConstants;
    // Counts of 0xFF..., a date that is none; or zeros, which read as a game without teams.
    const auto head = [](const char *tag, quint8 width, bool zeros) {
        TByteStream stream;
        WriteFixedString(stream, QByteArray(tag), width, false);
        return stream.GetString().toLatin1() + (zeros ? QByteArray() : QByteArray(64, '\xFF'));
    };
    struct Case
    {
        const char *tag;
        bool zeros;
        const Reader &reader;
    };
    // These references only name the two table rows, so each case can pick its reader.
    const Reader &classic = kReaders[0], &leader = kReaders[1];
    std::vector<Case> cases;
    for (const char *generation : {kNameFile1, kNameFile2, kNameFile3, kNameFile30, kNameFileRV, kNameFileRVLast,
                                   kNameFileRV2009, kNameFileRV2009Last, kNameFileRVonline, kNameFileRVonline13})
        cases.push_back({generation, false, classic});
    // Only the newest classic tag gets the zero-filled case. This exercises the signature pass
    // over a file that parses as an empty game.
    cases.push_back({kNameFileRVonline13, true, classic});
    for (const char *generation : {kNameFileRVLeader, kNameFileRVLeader13})
        cases.push_back({generation, false, leader});
    // Each file is planted at four times this cap (128 MiB), so any reader that buffered what it
    // skips would exceed the limit.
    constexpr rlim_t kMemory = 32 * 1024 * 1024;
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.zeros ? ", zeros" : ", 0xFF"));
        // The counter gives each case a file name of its own.
        const QString path = tmp.filePath(QStringLiteral("%1.%2").arg(++n).arg(QLatin1String(c.reader.extension)));
        ASSERT_TRUE(PlantSparse(path, head(c.tag, c.reader.tagWidth, c.zeros), 4 * kMemory));
        const auto refusedAsDamaged = [&] {
            QString reason;
            return !c.reader.read(path, reason) && reason == QStringLiteral("файл поврежден");
        };
        EXPECT_EQ(OutcomeWithinMemory(kMemory, refusedAsDamaged), "true");
        // Each large sparse file is removed after its case, so only one exists at a time.
        QFile::remove(path);
    }
}

// A file that is not read says why, in the words a message shows after "Причина:".
TEST(GameFileReadingTest, AFileThatIsNotReadSaysWhy)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Each character of the stream's string is taken as one byte. The classic image holds a
    // two-team game; the leader image is an empty game.
    const QByteArray classic = MakeGame({2}, {"10", "01"})->GetByteStream()->GetString().toLatin1();
    TFLGameData leaderGame;
    const QByteArray leader = leaderGame.GetByteStream()->GetString().toLatin1();
    struct Case
    {
        const char *what;
        std::function<bool(const QString &path, const QByteArray &game)> plant;
        const char *reason;
    };
    const Case cases[] = {
        {"missing", [](const QString &, const QByteArray &) { return true; }, "такого файла нет"},
        {"folder", [](const QString &path, const QByteArray &) { return PlantSpecial(TSpecialKind::Folder, path); },
         "это не обычный файл, а папка, канал, устройство или сокет"},
        {"named pipe", [](const QString &path, const QByteArray &) { return PlantSpecial(TSpecialKind::Pipe, path); },
         "это не обычный файл, а папка, канал, устройство или сокет"},
        {"device link", [](const QString &path, const QByteArray &) { return PlantSpecial(TSpecialKind::Device, path); },
         "это не обычный файл, а папка, канал, устройство или сокет"},
        {"larger than a stream", [](const QString &path, const QByteArray &) {
             // This size is the largest qint32, beyond what a stream of this kind can hold.
             return PlantSpecial(TSpecialKind::Oversized, path, 0x7FFFFFFFLL);
         }, "файл больше, чем бывают файлы этого вида"},
        {"empty", [](const QString &path, const QByteArray &) { return WriteFileBytes(path, QByteArray()); },
         "это файл другого вида"},
        {"text", [](const QString &path, const QByteArray &) { return WriteFileBytes(path, "Команда;Город\r\n"); },
         "это файл другого вида"},
        {"signature broken", [](const QString &path, const QByteArray &game) {
             // XOR with 0x55 changes the final byte, so the content no longer matches its
             // signature. The reader must then report damage rather than another kind of file.
             QByteArray broken = game;
             broken[broken.size() - 1] = char(broken.back() ^ 0x55);
             return WriteFileBytes(path, broken);
         }, "файл поврежден"},
    };
    int n = 0;
    for (const Reader &reader : kReaders) {
        // Each reader gets a valid image of its own kind to corrupt.
        const QByteArray &game = QLatin1String(reader.extension) == QLatin1String("cgk") ? classic : leader;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(reader.extension) + ": " + c.what);
            const QString path = tmp.filePath(QStringLiteral("%1.%2").arg(++n).arg(QLatin1String(reader.extension)));
            ASSERT_TRUE(c.plant(path, game));
            QString reason;
            EXPECT_FALSE(reader.read(path, reason));
            // The comparison is done as std::string so that a mismatch prints both texts readably.
            EXPECT_EQ(reason.toStdString(), c.reason);
        }
    }
}
