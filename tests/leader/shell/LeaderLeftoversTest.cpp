// A leader game an earlier run left unsaved is offered at the next start through the real message
// boxes: opened as a game saved nowhere (a plain save asks where), deleted, or kept.

#include "tests/leader/support/LeaderWindowFixture.h"

#include "core/document/TUndoRedo.h"
#include "leader/shell/TLeaderActions.h"
#include "tests/support/gui/LeftoverAnswers.h"
#include "tests/support/gui/RealDialogs.h"

using namespace Leader;

using LeaderLeftoversTest = LeaderWindowFixture;

TEST_F(LeaderLeftoversTest, ALeftoverLeaderGameIsOpenedUnsavedDeletedOrKeptAsTheUserSays)
{
    m_realDialogs = true;
    const QString left = ConfigFolder() + QStringLiteral("recovery.cgkl");
    ASSERT_TRUE(QDir().mkpath(ConfigFolder()));
    for (const TLeftoverAnswer &c : LeftoverAnswers()) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SmallGame()->SaveFile(left) && SetLeftAt(left));
        QStringList texts;
        AnswerBoxesInTurn(c.answers, &texts);
        TFormLeaderMain &window = Start();
        window.FormShow();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.first(),
                  QStringLiteral(
                      "После прошлого завершения осталась несохраненная игра (Кубок лидеров, %1). Открыть ее?")
                      .arg(LeftAt));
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
