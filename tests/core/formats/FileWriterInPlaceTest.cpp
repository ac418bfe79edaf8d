// Writes in place, into a writable file in a folder that takes no new file, by a user whom the
// folder's permissions bind: whatever fails, the old file is whole, or its old bytes are in a copy
// of their own that the failure names.

#include "core/formats/FileWriter.h"

#include "tests/support/core/FileBytes.h"
#include "tests/support/core/FileSizeLimit.h"
#include "tests/support/core/Unprivileged.h"

#include <QDataStream>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <optional>
#include <sys/file.h>
#include <sys/prctl.h>

namespace {

const QString kIntact = QStringLiteral("; старый файл не изменен");

// Every truncation fails as a disk that fails it would: the old bytes can then not be put back
// after the new ones went in.
bool FailEveryCut()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_ftruncate, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{sizeof(filter) / sizeof(filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

QByteArray Bytes(int size, char fill)
{
    QByteArray bytes(size, fill);
    for (int i = 0; i < size; i += 997)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

struct TInPlaceSave
{
    QByteArray oldBytes;
    QByteArray newBytes;
    const char *fileSystem = nullptr; // tmpfs options for the game's folder; none: the test's folder
    rlim_t limit = 0;                 // a file-size limit; 0: none
    qint64 stretchTo = 0;             // the old file made this long with a hole after its bytes
    bool keepFolderClosed = false;    // the folder of kept copies takes no file
    bool failCuts = false;
    bool keepFolderUnset = false; // no folder set: the temporary folder, here the keep folder
};

// What the save left, as the child saw it.
struct TInPlaceOutcome
{
    bool ready = false; // false: the machine allowed no such file system
    bool saved = false;
    QString reason;
    bool fileIsOld = false;
    bool fileIsNew = false;
    QStringList keepFolder; // every name in it
    QStringList keptLeft;   // KeptCopiesLeft(keep folder, "cgk") once the writer is gone
    bool keptIsOld = false; // the first of them holds the old bytes
};

QDataStream &operator<<(QDataStream &out, const TInPlaceOutcome &o)
{
    return out << o.ready << o.saved << o.reason << o.fileIsOld << o.fileIsNew << o.keepFolder << o.keptLeft
               << o.keptIsOld;
}

QDataStream &operator>>(QDataStream &in, TInPlaceOutcome &o)
{
    return in >> o.ready >> o.saved >> o.reason >> o.fileIsOld >> o.fileIsNew >> o.keepFolder >> o.keptLeft
           >> o.keptIsOld;
}

class FileWriterInPlaceTest : public ::testing::Test
{
protected:
    QString Games() const { return m_tmp.filePath(QStringLiteral("games")); }
    QString Game() const { return m_tmp.filePath(QStringLiteral("games/game.cgk")); }
    QString Keep() const { return m_tmp.filePath(QStringLiteral("keep")); }

    // The save in a child process of its own; nullopt when the child gave no report.
    std::optional<TInPlaceOutcome> Save(const TInPlaceSave &save)
    {
        if (!m_tmp.isValid() || !QDir().mkpath(Games()) || !QDir().mkpath(Keep()))
            return std::nullopt;
        HandToUnprivileged(m_tmp.path());
        const QByteArray report = RunInChild([&] { return Report(InChild(save)); });
        if (report.isEmpty())
            return std::nullopt;
        TInPlaceOutcome outcome;
        QDataStream in(report);
        in >> outcome;
        return outcome;
    }

private:
    static QByteArray Report(const TInPlaceOutcome &outcome)
    {
        QByteArray report;
        QDataStream out(&report, QIODevice::WriteOnly);
        out << outcome;
        return report;
    }

    TInPlaceOutcome InChild(const TInPlaceSave &save) const
    {
        TInPlaceOutcome outcome;
        if (!BecomeUnprivileged(Games(), save.fileSystem) || !WriteFileBytes(Game(), save.oldBytes)
            || (save.stretchTo > 0 && !QFile::resize(Game(), save.stretchTo)))
            return outcome;
        outcome.ready = true;
        const QByteArray before = ReadFileBytes(Game());
        QFile::setPermissions(Games(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (save.keepFolderClosed)
            QFile::setPermissions(Keep(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (save.keepFolderUnset)
            qputenv("TMPDIR", QFile::encodeName(Keep()));
        else
            SetKeptCopiesFolder(Keep());
        {
            std::optional<FileSizeLimit> limit;
            if (save.limit > 0)
                limit.emplace(save.limit);
            if (save.failCuts && !FailEveryCut())
                return outcome;
            outcome.saved = SaveBytesToFile(Game(), save.newBytes, &outcome.reason);
        }
        const QByteArray after = ReadFileBytes(Game());
        outcome.fileIsOld = after == before;
        outcome.fileIsNew = after == save.newBytes;
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        QFile::setPermissions(Games(), open);
        QFile::setPermissions(Keep(), open);
        outcome.keepFolder = QDir(Keep()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                    | QDir::NoDotAndDotDot);
        outcome.keptLeft = KeptCopiesLeft(Keep(), QStringLiteral("cgk"));
        outcome.keptIsOld = !outcome.keptLeft.isEmpty() && ReadFileBytes(outcome.keptLeft.first()) == before;
        return outcome;
    }

    QTemporaryDir m_tmp;
};

} // namespace

// A size limit or a full disk fails the save before the first old byte changes; a disk that fills
// up part-way gets the old bytes back; a copy of the old bytes that cannot be made saves nothing.
// The old file is whole and says so, and no copy is left.
TEST_F(FileWriterInPlaceTest, AFailedSaveLeavesTheOldFileWholeAndSaysSo)
{
    const QByteArray old = Bytes(40 * 1024, 'o');
    const QByteArray longer = Bytes(100 * 1024, 'n');
    struct Case
    {
        const char *what;
        TInPlaceSave save;
        QString reason;
    };
    const Case cases[] = {
        {"a file-size limit",
         {.oldBytes = old, .newBytes = longer, .limit = 64 * 1024},
         QStringLiteral("файл больше, чем позволено")},
        {"a full disk",
         {.oldBytes = old, .newBytes = longer, .fileSystem = "size=64k"},
         QStringLiteral("на диске не осталось места")},
        // Shorter new content needs no room of its own, but the old file's hole does.
        {"a disk full part-way",
         {.oldBytes = Bytes(8 * 1024, 'o'),
          .newBytes = Bytes(512 * 1024, 'n'),
          .fileSystem = "size=64k",
          .stretchTo = 1024 * 1024},
         QStringLiteral("на диске не осталось места")},
        {"a keep folder that takes no copy",
         {.oldBytes = old, .newBytes = longer, .keepFolderClosed = true},
         QStringLiteral("не удалось сохранить копию старого файла в папке \"%1\": нет прав на запись").arg(Keep())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TInPlaceOutcome> outcome = Save(c.save);
        ASSERT_TRUE(outcome);
        if (!outcome->ready) {
            std::cout << "[  SKIPPED ] " << c.what << ": the machine lets the test mount no small file system\n";
            continue;
        }
        EXPECT_FALSE(outcome->saved);
        EXPECT_EQ(outcome->reason, c.reason + kIntact);
        EXPECT_TRUE(outcome->fileIsOld);
        EXPECT_EQ(outcome->keepFolder, QStringList());
    }
}

// Longer, shorter or as long: the new bytes take the file's place whole, and the copy goes.
TEST_F(FileWriterInPlaceTest, ASaveInPlaceWritesTheNewContentAndKeepsNoCopy)
{
    const QByteArray old = Bytes(40 * 1024, 'o');
    for (const QByteArray &content : {Bytes(100 * 1024, 'n'), Bytes(100, 'n'), Bytes(40 * 1024, 'n'), QByteArray()}) {
        SCOPED_TRACE(content.size());
        const std::optional<TInPlaceOutcome> outcome = Save({.oldBytes = old, .newBytes = content});
        ASSERT_TRUE(outcome && outcome->ready);
        EXPECT_TRUE(outcome->saved) << outcome->reason.toStdString();
        EXPECT_TRUE(outcome->fileIsNew);
        EXPECT_EQ(outcome->keepFolder, QStringList());
    }
}

// New bytes in, then a disk that fails every cut: the old bytes cannot be put back for sure, so
// their copy stays, named in the reason, and is left for the next start once the writer is gone.
// A process that never set the folder keeps it in the temporary folder.
TEST_F(FileWriterInPlaceTest, OldBytesThatCannotBePutBackStayInTheirCopy)
{
    const std::optional<TInPlaceOutcome> outcome = Save(
        {.oldBytes = Bytes(40 * 1024, 'o'), .newBytes = Bytes(1000, 'n'), .failCuts = true, .keepFolderUnset = true});
    ASSERT_TRUE(outcome && outcome->ready);
    EXPECT_FALSE(outcome->saved);
    ASSERT_EQ(outcome->keptLeft.size(), 1);
    const QString kept = outcome->keptLeft.first();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ravo-kept-[0-9a-z]{1,13}\\.cgk$"))
                    .match(QFileInfo(kept).fileName())
                    .hasMatch())
        << kept.toStdString();
    EXPECT_EQ(QFileInfo(kept).path(), Keep());
    EXPECT_EQ(outcome->reason,
              QStringLiteral("ошибка ввода-вывода; прежнее содержимое файла сохранено в \"%1\"").arg(kept));
    EXPECT_TRUE(outcome->keptIsOld);
    EXPECT_EQ(outcome->keepFolder, QStringList{QFileInfo(kept).fileName()});
}

// A failure beside the old file says the old file is unchanged; where there was none, nothing.
TEST_F(FileWriterInPlaceTest, AFailureBesideTheFileSaysWhetherAnOldOneIsUnchanged)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.cgk"));
    ASSERT_TRUE(WriteFileBytes(old, "old"));
    const FileSizeLimit limit(16);
    ASSERT_TRUE(limit.IsSet());
    QString reason;
    EXPECT_FALSE(SaveBytesToFile(old, Bytes(100, 'n'), &reason));
    EXPECT_EQ(reason, QStringLiteral("файл больше, чем позволено") + kIntact);
    EXPECT_FALSE(SaveBytesToFile(dir.filePath(QStringLiteral("new.cgk")), Bytes(100, 'n'), &reason));
    EXPECT_EQ(reason, QStringLiteral("файл больше, чем позволено"));
}

// Only copies of the kept pattern with the suffix, in any case, that are plain files of this user
// whose writer no longer holds them.
TEST(KeptCopiesLeftTest, ListsOnlyTheCopiesWhoseWriterIsGone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList plain = {"ravo-kept-abc.cgk", "ravo-kept-xyz.CGK", "ravo-kept-a1.cgkl",     "ravo-kept-held.cgk",
                               "ravo-kept-.cgk",    "ravo-kept-ABC.cgk", "ravo-kept-abc.cgk.bak", "ravo-kept-abc",
                               ".ravo-abc.tmp",     "game.cgk",          "recovery.cgk"};
    for (const QString &name : plain)
        ASSERT_TRUE(WriteFileBytes(dir.filePath(name), "old"));
    ASSERT_EQ(::symlink("game.cgk", QFile::encodeName(dir.filePath("ravo-kept-link.cgk")).constData()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ravo-kept-dir.cgk")));
    const int held = ::open(QFile::encodeName(dir.filePath("ravo-kept-held.cgk")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(KeptCopiesLeft(dir.path(), QStringLiteral("cgk")),
              (QStringList{dir.filePath("ravo-kept-abc.cgk"), dir.filePath("ravo-kept-xyz.CGK")}));
    EXPECT_EQ(KeptCopiesLeft(dir.path(), QStringLiteral("CGKL")), QStringList{dir.filePath("ravo-kept-a1.cgkl")});
    ::close(held);
    EXPECT_EQ(KeptCopiesLeft(dir.path(), QStringLiteral("cgk")).size(), 3);
    EXPECT_EQ(KeptCopiesLeft(dir.filePath(QStringLiteral("missing")), QStringLiteral("cgk")), QStringList());
}
