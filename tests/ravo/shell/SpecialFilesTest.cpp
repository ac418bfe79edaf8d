/*
 * Checks that opening and saving treat anything but a plain file as an error. Every refusal must
 * produce one message naming the reason, and the game, its history and its file name must stay as
 * they were. StartWithGame opens a game, marks it saved and gives the document a file name, so
 * each later check can see that nothing changed. Pipes, devices, sockets, folders, oversized
 * files, missing folders and small tmpfs mounts (full or read-only) serve as targets. Cases the
 * machine cannot make are skipped with a printed note.
 */
#include "tests/ravo/support/MainWindowFixture.h"

#include "tests/support/gui/RealDialogs.h"

#include "core/document/TUndoRedo.h"
#include "ravo/shell/TGameFileCommands.h"
#include "ravo/shell/TMainActions.h"
#include "tests/support/core/SpecialFiles.h"
#include "tests/support/core/TestGames.h"

#include <QFileInfo>

#include <sys/mount.h>
#include <sys/sysmacros.h>

#include <functional>
#include <iostream>
#include <optional>

using namespace Ravo;

namespace {

class SpecialFilesTest : public MainWindowFixture
{
protected:
    // The window with a game of three teams whose file is previous.cgk.
    TFormMain &StartWithGame(const TWWWGameData &game)
    {
        TFormMain &window = Start();
        window.FormShow();
        window.Document().OpenGame(game.GetCopy(), {.comment = QStringLiteral("Старт"), .savedToFile = true});
        // The document is given a file name so that a refused open or save can be checked to leave
        // it unchanged.
        window.Document().SetFile(m_tmp.filePath(QStringLiteral("previous.cgk")), window.Document().FileFormat());
        return window;
    }
};

// A small file system of its own, mounted while it lives; empty when the machine allows none.
class TSmallFileSystem
{
public:
    TSmallFileSystem(const QString &folder, const char *options) : m_folder(QFile::encodeName(folder))
    {
        // The mount is attempted only if the folder was created, and Mounted reports whether both
        // steps succeeded.
        m_mounted = ::mkdir(m_folder.constData(), 0755) == 0
                    && ::mount("ravo-test", m_folder.constData(), "tmpfs", 0, options) == 0;
    }
    ~TSmallFileSystem()
    {
        // A detached unmount lets the file system go even if something still holds it open.
        // Nothing is unmounted if mounting failed.
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    // Copies are deleted so that one mount is never unmounted twice.
    TSmallFileSystem(const TSmallFileSystem &) = delete;
    TSmallFileSystem &operator=(const TSmallFileSystem &) = delete;

    bool Mounted() const { return m_mounted; }
    // Remounts the same tmpfs read-only, leaving in place the files written before.
    bool MakeReadOnly() { return ::mount("ravo-test", m_folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// A game of ten teams whose names fill some 100 KB.
std::unique_ptr<TWWWGameData> LargeGame()
{
    // Each of the 10 names is 5000 two-byte letters plus its number, more than the 64k file system
    // of the full case can hold.
    std::unique_ptr<TWWWGameData> game = MakeGame({2}, QStringList(10, QStringLiteral("10")));
    for (quint16 t = 0; t < game->GetQTAll(); ++t)
        game->GetTeamDataAll(t)->Team = QString(5000, QChar(u'Я')) + QString::number(t);
    return game;
}

QString FileType(const QString &path)
{
    struct stat info {};
    // lstat describes a link itself rather than its target, and a path that is not there reads as
    // "none".
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("none");
    switch (info.st_mode & S_IFMT) {
    // A regular file reports its permission bits in octal, such as "file 644", so a test can see
    // the permissions were kept.
    case S_IFREG: return QStringLiteral("file %1").arg(info.st_mode & 07777, 0, 8);
    case S_IFIFO: return QStringLiteral("pipe");
    case S_IFCHR: return QStringLiteral("device");
    case S_IFSOCK: return QStringLiteral("socket");
    case S_IFDIR: return QStringLiteral("folder");
    default: return QStringLiteral("other");
    }
}

struct Reader
{
    const char *extension;
    // The size PlantSpecial uses for its oversized file of this format.
    qint64 maxBytes;
    const char *message;
};

} // namespace

// Whatever the extension promises, a pipe, a device, a socket, a folder or a file larger than its
// format is refused with the reader's own message, at once, and the game stays as it was.
TEST_F(SpecialFilesTest, OpenRefusesWhatIsNotAPlainFileOfItsFormatAndKeepsTheGame)
{
    // Each reader has its own size limit and its own message prefix: the game formats read and the
    // imported ones import.
    const Reader readers[] = {
        {"cgk", 0x7FFFFFFFLL, "Не удалось прочитать игру из файла"},
        {"cgkl", 0x7FFFFFFFLL, "Не удалось прочитать игру из файла"},
        {"csv", 64LL * 1024 * 1024, "Не удалось импортировать игру из файла"},
        {"w3w", 512LL * 1024 * 1024, "Не удалось импортировать игру из файла"},
    };
    const TSpecialKind kinds[] = {TSpecialKind::Device, TSpecialKind::Pipe, TSpecialKind::Folder, TSpecialKind::Socket,
                                  TSpecialKind::Oversized};
    TFormMain &window = StartWithGame(*MakeGame({2}, {"10", "01", "11"}));
    const QString previous = window.Document().FileName();
    int n = 0;
    for (const Reader &reader : readers) {
        for (TSpecialKind kind : kinds) {
            SCOPED_TRACE(std::string(SpecialKindName(kind)) + " ." + reader.extension);
            const QString path = m_tmp.filePath(QStringLiteral("target%1.%2").arg(++n).arg(QLatin1String(reader.extension)));
            int socketFd = -1;
            // For a socket, PlantSpecial hands back the descriptor, which must stay open until the
            // open attempt is over.
            ASSERT_TRUE(PlantSpecial(kind, path, reader.maxBytes, &socketFd));
            m_prompter.messages.clear();
            m_chooser.Choose(path);
            {
                // Only the device case runs under a memory limit, of 512 MiB, released when this
                // block ends.
                std::optional<TMemoryLimit> memory;
                if (kind == TSpecialKind::Device)
                    memory.emplace(512 * 1024 * 1024);
                TPipeWatchdog watchdog(path);
                window.Actions().ActOpenFile->trigger();
                // The watchdog tells whether opening a pipe waited for a writer, and the open must
                // never wait.
                EXPECT_FALSE(kind == TSpecialKind::Pipe && watchdog.Blocked()) << "the opening waited for a writer";
            }
            if (socketFd >= 0)
                ::close(socketFd);
            ASSERT_EQ(m_prompter.messages.size(), 1);
            EXPECT_TRUE(m_prompter.messages.first().startsWith(QString::fromUtf8(reader.message)));
            EXPECT_EQ(window.Game().GetQTAll(), 3);
            // History still holds one step, so the refused open added nothing to undo.
            EXPECT_EQ(window.History().GetStepCount(), 1);
            EXPECT_EQ(window.Document().FileName(), previous);
            // Removes the target so the next case starts without it.
            QFile::remove(path);
        }
    }
}

// Save As never turns a pipe, a device, a socket or a folder into a file; a file keeps its
// permissions; a save that cannot be written says why and leaves the old file and the game.
TEST_F(SpecialFilesTest, SaveReplacesOnlyARegularFileAndKeepsItsPermissions)
{
    struct Case
    {
        const char *what;
        // An empty path skips the case, for targets the machine does not let an ordinary user
        // make.
        std::function<QString()> plant; // the target's path; empty: the machine cannot make it
        bool saved;
        QString typeAfter;
        const char *reason;
    };
    // The mounts happen inside their cases' plant functions and stay mounted until the test ends.
    std::optional<TSmallFileSystem> full;
    std::optional<TSmallFileSystem> readOnly;
    const QString oldBytes = QStringLiteral("old");
    const auto plantOld = [&](const QString &path) {
        QFile file(path);
        // The old file holds the three bytes "old" with permissions 644, which the failed saves
        // must leave untouched.
        const bool planted = file.open(QIODevice::WriteOnly) && file.write(oldBytes.toUtf8()) == 3
                             && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                    | QFileDevice::ReadOther);
        return planted ? path : QString();
    };
    int socketFd = -1;
    const Case cases[] = {
        {"named pipe", [&] { return PlantSpecial(TSpecialKind::Pipe, m_tmp.filePath("pipe.cgk")) ? m_tmp.filePath("pipe.cgk") : QString(); },
         false, QStringLiteral("pipe"), "это не обычный файл, а папка, канал, устройство или сокет"},
        {"device", [&] {
             const QByteArray name = QFile::encodeName(m_tmp.filePath("null.cgk"));
             return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? m_tmp.filePath("null.cgk") : QString();
         }, false, QStringLiteral("device"), "это не обычный файл, а папка, канал, устройство или сокет"},
        {"socket", [&] { return PlantSpecial(TSpecialKind::Socket, m_tmp.filePath("s.cgk"), 0, &socketFd) ? m_tmp.filePath("s.cgk") : QString(); },
         false, QStringLiteral("socket"), "это не обычный файл, а папка, канал, устройство или сокет"},
        {"folder", [&] { return PlantSpecial(TSpecialKind::Folder, m_tmp.filePath("f.cgk")) ? m_tmp.filePath("f.cgk") : QString(); },
         false, QStringLiteral("folder"), "это не обычный файл, а папка, канал, устройство или сокет"},
        {"file of the group", [&] {
             const QString path = plantOld(m_tmp.filePath("shared.cgk"));
             // Group write is added so the test can see the saved file keep 660 rather than take
             // new permissions.
             return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup)
                        ? path : QString();
         }, true, QStringLiteral("file 660"), nullptr},
        {"vanished folder", [&] { return m_tmp.filePath("gone/game.cgk"); }, false, QStringLiteral("none"), "такой папки нет"},
        {"full file system", [&] {
             full.emplace(m_tmp.filePath("full"), "size=64k");
             return full->Mounted() ? plantOld(m_tmp.filePath("full/game.cgk")) : QString();
         }, false, QStringLiteral("file 644"), "на диске не осталось места; старый файл не изменен"},
        {"read-only file system", [&] {
             readOnly.emplace(m_tmp.filePath("ro"), "size=1m");
             const QString path = readOnly->Mounted() ? plantOld(m_tmp.filePath("ro/game.cgk")) : QString();
             // The old file is written before the remount, because afterwards nothing can be
             // written there.
             return !path.isEmpty() && readOnly->MakeReadOnly() ? path : QString();
         }, false, QStringLiteral("file 644"), "файловая система доступна только для чтения; старый файл не изменен"},
    };
    TFormMain &window = StartWithGame(*LargeGame());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.plant();
        // The case is reported as skipped, not failed, and the loop moves on.
        if (path.isEmpty()) {
            std::cout << "[  SKIPPED ] " << c.what << ": the machine does not let the test make it (a device node "
                      << "and a small file system of its own need root)\n";
            continue;
        }
        m_prompter.messages.clear();
        m_chooser.Choose(path, 1);
        window.Actions().ActSaveAsFile->trigger();
        // A pipe, device, socket or folder keeps its type, a missing folder is still not created,
        // and a plain file stays a file with its permissions.
        EXPECT_EQ(FileType(path).toStdString(), c.typeAfter.toStdString());
        if (c.saved) {
            EXPECT_TRUE(m_prompter.messages.isEmpty());
            EXPECT_EQ(window.Document().FileName(), path);
            continue;
        }
        ASSERT_EQ(m_prompter.messages.size(), 1);
        EXPECT_TRUE(m_prompter.messages.first().startsWith(QStringLiteral("Не удалось записать игру в файл")));
        EXPECT_TRUE(m_prompter.messages.first().endsWith(QStringLiteral("Причина: %1.").arg(QString::fromUtf8(c.reason))))
            << m_prompter.messages.first().toStdString();
        EXPECT_NE(window.Document().FileName(), path);
        // The large game's 10 teams are still there after the failed save.
        EXPECT_EQ(window.Game().GetQTAll(), 10);
        // Only plain-file targets have old contents to check: they must still read "old".
        if (c.typeAfter.startsWith(QStringLiteral("file"))) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), oldBytes.toUtf8());
        }
    }
    // The socket is closed only after all cases, since its case may not have run last.
    if (socketFd >= 0)
        ::close(socketFd);
}

// As a scorer meets it: a named pipe chosen in Qt's own file dialog is refused in Qt's own message
// box at once, and the game stays.
TEST_F(SpecialFilesTest, APipeChosenInTheFileDialogIsRefusedInAMessageBox)
{
    m_realDialogs = true;
    TFormMain &window = StartWithGame(*MakeGame({2}, {"10", "01", "11"}));
    const QString path = m_tmp.filePath(QStringLiteral("pipe.cgk"));
    ASSERT_TRUE(PlantSpecial(TSpecialKind::Pipe, path, 0, nullptr));
    QStringList texts;
    FillFileDialog(path);
    PressInMessageBox(QMessageBox::Ok, &texts);
    {
        TPipeWatchdog watchdog(path);
        window.Actions().ActOpenFile->trigger();
        // The open must come back without waiting for a writer on the pipe.
        EXPECT_FALSE(watchdog.Blocked()) << "the opening waited for a writer";
    }
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().startsWith(QStringLiteral("Не удалось прочитать игру из файла"))) << texts.first().toStdString();
    EXPECT_EQ(window.Game().GetQTAll(), 3);
    EXPECT_EQ(window.History().GetStepCount(), 1);
}
