#include "tests/ravo/support/MainWindowFixture.h"

#include "tests/support/gui/RealDialogs.h"

#include "core/formats/ClassicGameFile.h"
#include "ravo/shell/TMainActions.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/PathShapes.h"
#include "tests/support/core/SpecialFiles.h"
#include "tests/support/core/TestGames.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace Ravo;

namespace {

using FileLimitsTest = MainWindowFixture;

const QString kNotRegular = QStringLiteral("это не обычный файл, а папка, канал, устройство или сокет");

bool IsLink(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

// A file named on the command line that is there but no game says what it is, in a message box;
// only a name that leads nowhere is a file that does not exist.
TEST_F(FileLimitsTest, TheCommandLineFileSaysWhyItIsNotOpened)
{
    m_realDialogs = true;
    struct Case
    {
        const char *what;
        TSpecialKind kind;
        QString message; // after the file's name
    };
    const Case cases[] = {
        {"named pipe", TSpecialKind::Pipe, QStringLiteral("\nПричина: %1.").arg(kNotRegular)},
        {"folder", TSpecialKind::Folder, QStringLiteral("\nПричина: %1.").arg(kNotRegular)},
        {"device link", TSpecialKind::Device, QStringLiteral("\nПричина: %1.").arg(kNotRegular)},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = m_tmp.filePath(QStringLiteral("target%1.cgk").arg(++n));
        ASSERT_TRUE(PlantSpecial(c.kind, path));
        QStringList texts;
        PressInMessageBox(QMessageBox::Ok, &texts);
        {
            TPipeWatchdog watchdog(path);
            Restart({QStringLiteral("--open"), path}).FormShow();
        }
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts.first(), QStringLiteral("Не удалось прочитать игру из файла:\n") + path + c.message);
        EXPECT_EQ(m_window->Game().GetQTAll(), 0);
    }
    const QString gone = m_tmp.filePath(QStringLiteral("gone.cgk"));
    ASSERT_EQ(::symlink("nowhere.cgk", QFile::encodeName(gone).constData()), 0);
    QStringList texts;
    PressInMessageBox(QMessageBox::Ok, &texts);
    Restart({QStringLiteral("--open"), gone}).FormShow();
    EXPECT_EQ(texts, QStringList{QStringLiteral("Файл не существует:\n") + gone});
}

// A name the system cannot follow to a file is not told as one that does not exist: the reader
// and the writer name why, on the command line and in the file dialogs alike.
TEST_F(FileLimitsTest, ANameThatCannotBeFollowedIsNamedForWhatItIs)
{
    m_realDialogs = true;
    int n = 0;
    for (const TPathShapeCase &c : kPathShapes) {
        SCOPED_TRACE(c.what);
        const QString folder = m_tmp.filePath(QString::number(++n));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = PlantPathShape(c.shape, folder, QStringLiteral("game.cgk"));
        ASSERT_FALSE(path.isEmpty());
        const bool missing = c.shape == TPathShape::SystemFolder;
        const QString notRead = missing ? QStringLiteral("Файл не существует:\n") + path
                                        : QStringLiteral("Не удалось прочитать игру из файла:\n%1\nПричина: %2.")
                                              .arg(path, QString::fromUtf8(c.readReason));
        QStringList texts;
        PressInMessageBox(QMessageBox::Ok, &texts);
        TFormMain &window = Restart({QStringLiteral("--open"), path});
        window.FormShow();
        EXPECT_EQ(texts, QStringList{notRead});

        window.Document().OpenGame(MakeGame({2}, {"10", "01", "11"}),
                                   {.comment = QStringLiteral("Старт"), .savedToFile = true});
        if (!missing) {
            texts.clear();
            FillFileDialog(path);
            // A box of the file dialog's own would leave the dialog open behind it: it goes too.
            WhenModal<QMessageBox>([&texts](QMessageBox &box) {
                texts << box.text();
                auto *fileDialog = qobject_cast<QFileDialog *>(box.parentWidget());
                box.button(QMessageBox::Ok)->click();
                if (fileDialog)
                    fileDialog->reject();
            });
            window.Actions().ActOpenFile->trigger();
            EXPECT_EQ(texts, QStringList{notRead});
        }
        texts.clear();
        FillFileDialog(path, 1);
        PressInMessageBox(QMessageBox::Ok, &texts);
        window.Actions().ActSaveAsFile->trigger();
        EXPECT_EQ(texts, QStringList{QStringLiteral("Не удалось записать игру в файл:\n%1\nПричина: %2.")
                                         .arg(path, QString::fromUtf8(c.writeReason))});
        EXPECT_EQ(window.Game().GetQTAll(), 3);
        EXPECT_TRUE(window.Document().FileName().isEmpty());
    }
}

// A game opened from a file of the longest name the system allows is saved there again and
// again, whatever letters fill the name.
TEST_F(FileLimitsTest, AGameWithTheLongestFileNameSavesAgainAndAgain)
{
    for (const QChar letter : {QChar(u'a'), QChar(u'Я')}) {
        SCOPED_TRACE(QString(letter).toStdString());
        const int letterBytes = int(QString(letter).toUtf8().size());
        const QString path = m_tmp.filePath(QString(251 / letterBytes, letter) + QString(251 % letterBytes, QLatin1Char('x'))
                                            + QStringLiteral(".cgk"));
        ASSERT_EQ(QFile::encodeName(QFileInfo(path).fileName()).size(), 255);
        ASSERT_TRUE(MakeGame({2}, {"10", "01"})->SaveFile(path, kFormatNewest));
        TFormMain &window = Restart({QStringLiteral("--open"), path});
        window.FormShow();
        ASSERT_EQ(window.Game().GetQTAll(), 2);
        for (int round = 0; round < 2; ++round) {
            window.Actions().ActAllPlus->trigger();
            window.Actions().ActSaveFile->trigger();
            EXPECT_EQ(m_prompter.messages, QStringList());
            TWWWGameData saved;
            ASSERT_TRUE(saved.OpenFile(path));
            EXPECT_EQ(QuestionColumn(saved, 0), QuestionColumn(window.Game(), 0));
        }
    }
}

// Save As onto a symbolic link writes the link's target and keeps the link; a link into a missing
// folder is refused in a message box that says so.
TEST_F(FileLimitsTest, SaveAsWritesThroughALinkOrSaysItsFolderIsMissing)
{
    m_realDialogs = true;
    TFormMain &window = Start();
    window.FormShow();
    window.Document().OpenGame(MakeGame({2}, {"10", "01", "11"}), {.comment = QStringLiteral("Старт")});
    ASSERT_TRUE(QDir(m_tmp.path()).mkdir(QStringLiteral("games")));
    const QString link = m_tmp.filePath(QStringLiteral("link.cgk"));
    ASSERT_EQ(::symlink("games/new.cgk", QFile::encodeName(link).constData()), 0);
    FillFileDialog(link, 1);
    window.Actions().ActSaveAsFile->trigger();
    EXPECT_TRUE(IsLink(link));
    TWWWGameData saved;
    ASSERT_TRUE(saved.OpenFile(m_tmp.filePath(QStringLiteral("games/new.cgk"))));
    EXPECT_EQ(saved.GetQTAll(), 3);

    const QString intoNowhere = m_tmp.filePath(QStringLiteral("nowhere.cgk"));
    ASSERT_EQ(::symlink("gone/new.cgk", QFile::encodeName(intoNowhere).constData()), 0);
    QStringList texts;
    FillFileDialog(intoNowhere, 1);
    PressInMessageBox(QMessageBox::Ok, &texts);
    window.Actions().ActSaveAsFile->trigger();
    EXPECT_EQ(texts, QStringList{QStringLiteral("Не удалось записать игру в файл:\n") + intoNowhere
                                 + QStringLiteral("\nПричина: ссылка ведет в папку, которой нет.")});
    EXPECT_TRUE(IsLink(intoNowhere));
    EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath(QStringLiteral("gone"))));
}
