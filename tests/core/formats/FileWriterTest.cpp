#include "core/formats/FileWriter.h"

#include "core/formats/ClassicGameFile.h"
#include "core/model/RavoWWWUnit.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/TestGames.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file name of exactly bytes bytes in the file system's encoding, ending in ".cgk", made of
// one letter repeated (and one "x" where a two-byte letter leaves an odd byte).
QString NameOfBytes(int bytes, QChar letter)
{
    const QString suffix = QStringLiteral(".cgk");
    const int letterBytes = int(QString(letter).toUtf8().size());
    const int room = bytes - int(suffix.size());
    return QString(room / letterBytes, letter) + QString(room % letterBytes, QLatin1Char('x')) + suffix;
}

// Every name in the folder but its folders.
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Hidden | QDir::Files | QDir::System);
}

QStringList HiddenFiles(const QString &folder)
{
    return FilesIn(folder).filter(QRegularExpression(QStringLiteral("^\\.")));
}

bool IsLink(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

class FileWriterTest : public ::testing::Test
{
protected:
    QString Path(const QString &name) const { return m_tmp.filePath(name); }

    QTemporaryDir m_tmp;
};

} // namespace

// A name of any length the system allows saves, and saves again over the file it made; the
// temporary file beside it never makes a name too long.
TEST_F(FileWriterTest, EveryNameTheSystemAllowsSavesAgainAndAgain)
{
    ASSERT_TRUE(m_tmp.isValid());
    const std::unique_ptr<TWWWGameData> first = MakeGame({2}, {"10", "01"});
    const std::unique_ptr<TWWWGameData> second = MakeGame({3}, {"101", "011", "111"});
    for (const QChar letter : {QChar(u'a'), QChar(u'Я')}) {
        for (int bytes = 240; bytes <= 255; ++bytes) {
            const QString name = NameOfBytes(bytes, letter);
            SCOPED_TRACE(QStringLiteral("%1 bytes of %2").arg(bytes).arg(letter).toStdString());
            ASSERT_EQ(QFile::encodeName(name).size(), bytes);
            for (const TWWWGameData *game : {first.get(), second.get()}) {
                QString reason;
                EXPECT_TRUE(game->SaveFile(Path(name), kFormatNewest, &reason)) << reason.toStdString();
                TWWWGameData read;
                ASSERT_TRUE(read.OpenFile(Path(name)));
                EXPECT_EQ(read.GetQTAll(), game->GetQTAll());
            }
        }
    }
    EXPECT_EQ(HiddenFiles(m_tmp.path()), QStringList());
}

// A symbolic link is written through to its target, which it keeps leading to, whether the target
// exists yet or not; a link whose target's folder is missing is refused and stays as it was. A
// hard link is not kept: the name saved gets the new content, the other name keeps the old.
TEST_F(FileWriterTest, LinksAreWrittenThroughAndHardLinksSplit)
{
    ASSERT_TRUE(m_tmp.isValid());
    ASSERT_TRUE(QDir(m_tmp.path()).mkdir(QStringLiteral("games")));
    ASSERT_TRUE(WriteFileBytes(Path("games/old.cgk"), "old"));
    struct Case
    {
        const char *what;
        const char *link;
        const char *leadsTo; // as written into the link
        const char *target;  // where the content ends up; nullptr: refused
    };
    const Case cases[] = {
        {"link to a file", "to-old.cgk", "games/old.cgk", "games/old.cgk"},
        {"dangling link", "to-new.cgk", "games/new.cgk", "games/new.cgk"},
        {"link to a link", "to-to-new.cgk", "to-new2.cgk", "games/new2.cgk"},
        {"absolute dangling link", "absolute.cgk", nullptr, "games/absolute.cgk"},
        {"link into a missing folder", "to-gone.cgk", "gone/new.cgk", nullptr},
    };
    ASSERT_EQ(::symlink("games/new2.cgk", QFile::encodeName(Path("to-new2.cgk")).constData()), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray leadsTo = c.leadsTo ? QByteArray(c.leadsTo) : QFile::encodeName(Path("games/absolute.cgk"));
        ASSERT_EQ(::symlink(leadsTo.constData(), QFile::encodeName(Path(c.link)).constData()), 0);
        QString reason;
        const bool saved = SaveBytesToFile(Path(c.link), QByteArray("new"), &reason);
        EXPECT_TRUE(IsLink(Path(c.link)));
        if (!c.target) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(reason, QStringLiteral("ссылка ведет в папку, которой нет"));
            continue;
        }
        EXPECT_TRUE(saved) << reason.toStdString();
        EXPECT_EQ(ReadFileBytes(Path(c.target)), "new");
        EXPECT_EQ(ReadFileBytes(Path(c.link)), "new");
    }
    ASSERT_TRUE(WriteFileBytes(Path("games/hard.cgk"), "old"));
    ASSERT_EQ(::link(QFile::encodeName(Path("games/hard.cgk")).constData(), QFile::encodeName(Path("other.cgk")).constData()), 0);
    EXPECT_TRUE(SaveBytesToFile(Path("games/hard.cgk"), QByteArray("new")));
    EXPECT_EQ(ReadFileBytes(Path("games/hard.cgk")), "new");
    EXPECT_EQ(ReadFileBytes(Path("other.cgk")), "old");
}

// A save killed part-way leaves its temporary file; the next save in that folder removes it, and
// nothing else: not a file of another pattern, not a link, pipe or folder, not one whose save
// still runs.
TEST_F(FileWriterTest, TheNextSaveRemovesWhatAKilledSaveLeftAndNothingElse)
{
    ASSERT_TRUE(m_tmp.isValid());
    const QString game = Path("game.cgk");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TFileWriter killed(game);
        const bool written = killed.Open() && killed.Write("half", 4);
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QStringList leftovers = HiddenFiles(m_tmp.path());
    ASSERT_EQ(leftovers.size(), 1);

    const QStringList kept = {".ravo-abc.tmp.bak", ".ravo-ABC.tmp", "ravo-abc.tmp", ".ravo-.tmp", ".ravo-link.tmp",
                              ".ravo-pipe.tmp", ".ravo-running.tmp"};
    for (const QString &name : {kept.at(0), kept.at(1), kept.at(2), kept.at(3)})
        ASSERT_TRUE(WriteFileBytes(Path(name), "keep"));
    ASSERT_TRUE(WriteFileBytes(Path("elsewhere"), "keep"));
    ASSERT_EQ(::symlink("elsewhere", QFile::encodeName(Path(".ravo-link.tmp")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path(".ravo-pipe.tmp")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(m_tmp.path()).mkdir(QStringLiteral(".ravo-folder.tmp")));
    ASSERT_TRUE(WriteFileBytes(Path(".ravo-running.tmp"), "running"));
    const int running = ::open(QFile::encodeName(Path(".ravo-running.tmp")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    EXPECT_TRUE(SaveBytesToFile(game, QByteArray("whole")));
    ::close(running);

    EXPECT_EQ(ReadFileBytes(game), "whole");
    QStringList left = FilesIn(m_tmp.path());
    left.removeOne(QStringLiteral("elsewhere"));
    left.removeOne(QStringLiteral("game.cgk"));
    QStringList expected = kept;
    expected.sort();
    left.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(QFileInfo(Path(".ravo-folder.tmp")).isDir());
}

// A temporary file that something else writes by its name is held as the writer's own: another
// save in the folder leaves it while it lives, and it goes with its holder unless it took a name.
TEST_F(FileWriterTest, ATemporaryFileIsHeldWhileItLivesAndGoesWithItsHolder)
{
    QString kept;
    {
        TTemporaryFile held(m_tmp.path());
        ASSERT_FALSE(held.Path().isEmpty());
        ASSERT_TRUE(WriteFileBytes(held.Path(), "book"));
        ASSERT_TRUE(SaveBytesToFile(Path("game.cgk"), QByteArray("game")));
        EXPECT_EQ(ReadFileBytes(held.Path()), "book");
        EXPECT_TRUE(held.Sync());
        kept = Path("book.xlsx");
        TTemporaryFile named(m_tmp.path());
        ASSERT_TRUE(QFile::rename(named.Path(), kept));
        named.Release();
    }
    EXPECT_EQ(FilesIn(m_tmp.path()), (QStringList{"book.xlsx", "game.cgk"}));

    TTemporaryFile nowhere(Path("missing"));
    EXPECT_TRUE(nowhere.Path().isEmpty());
    EXPECT_EQ(FileErrorReason(nowhere.Error()), QStringLiteral("такой папки нет"));
}
