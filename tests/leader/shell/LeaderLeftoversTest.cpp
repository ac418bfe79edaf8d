// A leader game an earlier run left unsaved is offered at the next start through the real message
// boxes: opened as a game saved nowhere (a plain save asks where), deleted, or kept.

#include "tests/leader/support/LeaderWindowFixture.h"

#include "core/document/TUndoRedo.h"
#include "leader/shell/TLeaderActions.h"
#include "tests/support/gui/RealDialogs.h"

#include <QDateTime>

using namespace Leader;

using LeaderLeftoversTest = LeaderWindowFixture;

TEST_F(LeaderLeftoversTest, ALeftoverLeaderGameIsOpenedUnsavedDeletedOrKeptAsTheUserSays)
{
    using Button = QMessageBox::StandardButton;
    struct Case
    {
        const char *what;
        QList<Button> answers;
        bool opened;
        bool fileStays;
    };
    const Case cases[] = {
        {"Да", {Button::Yes}, true, true},
        {"Нет, then Да", {Button::No, Button::Yes}, false, false},
        {"Нет, then Нет", {Button::No, Button::No}, false, true},
    };
    m_realDialogs = true;
    const QString left = ConfigFolder() + QStringLiteral("recovery.cgkl");
    ASSERT_TRUE(QDir().mkpath(ConfigFolder()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SmallGame()->SaveFile(left));
        QFile file(left);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(21, 7)), QFileDevice::FileModificationTime));
        file.close();
        QStringList texts;
        AnswerBoxesInTurn(c.answers, &texts);
        TFormLeaderMain &window = Start();
        window.FormShow();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.first(), QStringLiteral("После прошлого завершения осталась несохраненная игра "
                                                "(Кубок лидеров, 14.12.2026 21:07). Открыть ее?"));
        EXPECT_EQ(QFileInfo::exists(left), c.fileStays);
        EXPECT_EQ(window.Game().GetQTAll(), c.opened ? 3 : 0);
        if (!c.opened)
            continue;
        EXPECT_EQ(window.Game().GetThemeCount(), 2);
        EXPECT_EQ(window.History().GetStepCount(), 1);
        EXPECT_FALSE(window.History().IsLastStepSaved());
        // No file name was taken over: Save asks where, and the leftover goes once it is saved.
        const QString saved = TmpFile(QStringLiteral("кубок.cgkl"));
        FillFileDialog(saved);
        window.Actions().ActSaveFile->trigger();
        EXPECT_TRUE(QFileInfo::exists(saved));
        EXPECT_EQ(window.Document().FileName(), saved);
        EXPECT_FALSE(QFileInfo::exists(left));
    }
}
