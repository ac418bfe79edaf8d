// RavoLeader32's save that the system refuses: the message names the reason and what became of
// the old file, and the step stays unmarked.

#include "tests/leader/support/LeaderWindowFixture.h"

#include "leader/document/TLeaderDocument.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/FileSizeLimit.h"

#include <QTest>

using LeaderSaveFailureTest = LeaderWindowFixture;

// A save past the file-size limit leaves the old file and the step unmarked, after a message that
// gives the reason and says that the old file is unchanged.
TEST_F(LeaderSaveFailureTest, AFailedSaveSaysWhyAndThatTheOldFileIsUnchanged)
{
    Leader::TFormLeaderMain &window = Start();
    const QString path = WriteGame(*SmallGame(), QStringLiteral("cup.cgkl"));
    const QByteArray old = ReadFileBytes(path);
    std::unique_ptr<TFLGameData> grown = SmallGame();
    LeaderTeamAt(*grown, 0).Team = QString(2000, QChar(u'Я'));
    window.Document().OpenGame(std::move(grown), {.comment = QStringLiteral("Старт"), .fileName = path});
    window.show();
    Activate();
    {
        const FileSizeLimit limit(rlim_t(old.size()));
        ASSERT_TRUE(limit.IsSet());
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    }
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_EQ(m_prompter.messages.first(),
              QStringLiteral(
                  "Не удалось записать игру в файл:\n%1\nПричина: файл больше, чем позволено; старый файл не "
                  "изменен.")
                  .arg(path));
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_FALSE(window.Document().IsSaved(TGameDocument::TSaveTarget::File));
}
