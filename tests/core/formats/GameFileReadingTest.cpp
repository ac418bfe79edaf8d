#include "core/formats/ClassicGameFile.h"
#include "core/model/RavoFLUnit.h"
#include "core/model/RavoWWWUnit.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/SpecialFiles.h"
#include "tests/support/core/TestGames.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using TReader = std::function<bool(const QString &fileName, QString &reason)>;

struct Reader
{
    const char *extension;
    TReader read;
};

const Reader kReaders[] = {
    {"cgk", [](const QString &name, QString &reason) { return TWWWGameData().OpenFile(name, &reason); }},
    {"cgkl", [](const QString &name, QString &reason) { return TFLGameData().OpenFile(name, &reason); }},
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// A sparse file of size bytes that begins with head.
bool PlantSparse(const QString &path, const QByteArray &head, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(size);
}

// Runs the call in a child process that may map only so much more memory than it has; true when
// the call returned true there (and did not run out of memory).
bool TrueWithinMemory(rlim_t extraBytes, const std::function<bool()> &call)
{
    const pid_t child = ::fork();
    if (child == 0) {
        TMemoryLimit limit(extraBytes);
        ::_exit(call() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// A file of a gigabyte that is no game costs its first bytes only: the reader refuses it by its
// tag before it takes room for the rest.
TEST(GameFileReadingTest, AHugeFileOfAnotherKindIsRefusedByItsFirstBytes)
{
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    constexpr qint64 kGigabyte = 1024LL * 1024 * 1024;
    for (const Reader &reader : kReaders) {
        SCOPED_TRACE(reader.extension);
        const QString path = tmp.filePath(QStringLiteral("junk.%1").arg(QLatin1String(reader.extension)));
        ASSERT_TRUE(PlantSparse(path, QByteArray("MZ\x90\x00 not a game at all", 24), kGigabyte));
        EXPECT_TRUE(TrueWithinMemory(64 * 1024 * 1024, [&] {
            QString reason;
            return !reader.read(path, reason) && reason == QStringLiteral("это файл другого вида");
        }));
    }
}

// A file that is not read says why, in the words a message shows after "Причина:".
TEST(GameFileReadingTest, AFileThatIsNotReadSaysWhy)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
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
             return PlantSpecial(TSpecialKind::Oversized, path, 0x7FFFFFFFLL);
         }, "файл больше, чем бывают файлы этого вида"},
        {"empty", [](const QString &path, const QByteArray &) { return WriteFileBytes(path, QByteArray()); },
         "это файл другого вида"},
        {"text", [](const QString &path, const QByteArray &) { return WriteFileBytes(path, "Команда;Город\r\n"); },
         "это файл другого вида"},
        {"signature broken", [](const QString &path, const QByteArray &game) {
             QByteArray broken = game;
             broken[broken.size() - 1] = char(broken.back() ^ 0x55);
             return WriteFileBytes(path, broken);
         }, "файл поврежден"},
    };
    int n = 0;
    for (const Reader &reader : kReaders) {
        const QByteArray &game = QLatin1String(reader.extension) == QLatin1String("cgk") ? classic : leader;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(reader.extension) + ": " + c.what);
            const QString path = tmp.filePath(QStringLiteral("%1.%2").arg(++n).arg(QLatin1String(reader.extension)));
            ASSERT_TRUE(c.plant(path, game));
            QString reason;
            EXPECT_FALSE(reader.read(path, reason));
            EXPECT_EQ(reason.toStdString(), c.reason);
        }
    }
}
