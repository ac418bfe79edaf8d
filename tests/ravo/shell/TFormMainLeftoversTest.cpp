// The games an earlier run left unsaved are offered at the next start, through the real message
// boxes: opened as a game saved nowhere, deleted, or kept for the next start, and an opened one
// goes only once its game is saved or let go at the close.

#include "tests/ravo/support/MainWindowFixture.h"

#include "core/document/TUndoRedo.h"
#include "core/settings/CommandLine.h"
#include "ravo/shell/TMainActions.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/LeftoverAnswers.h"
#include "tests/support/gui/RealDialogs.h"

namespace {

using Button = QMessageBox::StandardButton;

class TFormMainLeftoversTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_realDialogs = true;
        ASSERT_TRUE(QDir().mkpath(ConfigFolder()));
    }

    // A game of two teams named gameName, left as name in the configuration folder at 21:07 on
    // 14 December 2026.
    QString Leave(const QString &name, const QString &gameName) const
    {
        std::unique_ptr<TWWWGameData> game = MakeGame({3}, {QStringLiteral("110"), QStringLiteral("011")});
        game->SetGameName(gameName);
        const QString path = ConfigFolder() + name;
        EXPECT_TRUE(game->SaveFile(path, 0) && SetLeftAt(path));
        return path;
    }
    static QString Question(const QString &gameName)
    {
        return QStringLiteral("После прошлого завершения осталась несохраненная игра (%1, %2). Открыть ее?")
            .arg(gameName, LeftAt);
    }

    // The start with the boxes answered in turn.
    TFormMain &StartAnswering(QList<Button> answers, const QStringList &arguments = {})
    {
        AnswerBoxesInTurn(std::move(answers), &m_texts);
        TFormMain &window = Start(arguments);
        window.FormShow();
        return window;
    }

    QStringList m_texts;
};

} // namespace

TEST_F(TFormMainLeftoversTest, ALeftoverIsOpenedUnsavedDeletedOrKeptAsTheUserSays)
{
    for (const TLeftoverAnswer &c : LeftoverAnswers()) {
        SCOPED_TRACE(c.what);
        m_texts.clear();
        const QString left = Leave(QStringLiteral("recovery.cgk"), QStringLiteral("Осенний кубок"));
        TFormMain &window = StartAnswering(c.answers);
        ASSERT_EQ(m_texts.size(), c.answers.size());
        EXPECT_EQ(m_texts.first(), Question(QStringLiteral("Осенний кубок")));
        if (c.answers.size() > 1)
            EXPECT_EQ(m_texts[1], QStringLiteral("Удалить несохраненную игру (Осенний кубок, %1)?\n"
                                                 "«Нет» — оставить ее до следующего запуска программы.")
                                      .arg(LeftAt));
        EXPECT_EQ(QFileInfo::exists(left), c.fileStays);
        EXPECT_EQ(window.Game().GetQTAll(), c.opened ? 2 : 0);
        if (c.opened) {
            // A game saved nowhere: no file of its own, one step not marked saved.
            EXPECT_EQ(window.Game().GetGameName(), QStringLiteral("Осенний кубок"));
            EXPECT_TRUE(window.Document().FileName().isEmpty());
            EXPECT_EQ(window.History().GetStepCount(), 1);
            EXPECT_FALSE(window.History().IsLastStepSaved());
            EXPECT_TRUE(window.Actions().ActSaveAsFile->isEnabled());
        }
        m_window.reset();
        QFile::remove(left);
    }
}

// Saved to a file, or let go with "Нет" at the close: the game no longer needs its leftover.
// Cancel keeps both.
TEST_F(TFormMainLeftoversTest, AnOpenedLeftoverGoesOnceItsGameIsSavedOrLetGoAtTheClose)
{
    const QString left = Leave(QStringLiteral("recovery.cgk"), QStringLiteral("Кубок"));
    StartAnswering({Button::Yes});
    AnswerBoxesInTurn({Button::Cancel}, &m_texts);
    EXPECT_FALSE(Close());
    EXPECT_TRUE(QFileInfo::exists(left));
    AnswerBoxesInTurn({Button::No}, &m_texts);
    EXPECT_TRUE(Close());
    EXPECT_FALSE(QFileInfo::exists(left));

    Leave(QStringLiteral("recovery.cgk"), QStringLiteral("Кубок"));
    TFormMain &window = StartAnswering({Button::Yes});
    const QString saved = m_tmp.filePath(QStringLiteral("кубок.cgk"));
    FillFileDialog(saved);
    window.Actions().ActSaveFile->trigger();
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_EQ(window.Document().FileName(), saved);
}

// Each leftover in turn, the stops' games first, then the old game a save in place cut short kept
// aside; the second replaces the first only after the first's save question, and one let go that
// way stays on disk for the next start.
TEST_F(TFormMainLeftoversTest, LeftoversAreOfferedInTurn)
{
    const QString first = Leave(QStringLiteral("recovery.cgk"), QStringLiteral("Первая"));
    const QString second = Leave(QStringLiteral("recovery-2.cgk"), QStringLiteral("Вторая"));
    const QString kept = Leave(QStringLiteral("ravo-kept-2x7k0q.cgk"), QStringLiteral("Прежняя"));
    TFormMain &window = StartAnswering({Button::Yes, Button::Yes, Button::No, Button::No, Button::No});
    ASSERT_EQ(m_texts.size(), 5);
    EXPECT_EQ(m_texts[0], Question(QStringLiteral("Первая")));
    EXPECT_EQ(m_texts[1], Question(QStringLiteral("Вторая")));
    EXPECT_TRUE(m_texts[2].startsWith(QStringLiteral("Игра не сохранена в файл."))) << m_texts[2].toStdString();
    EXPECT_EQ(m_texts[3], Question(QStringLiteral("Прежняя")));
    EXPECT_TRUE(m_texts[4].startsWith(QStringLiteral("Удалить несохраненную игру (Прежняя,"))) << m_texts[4].toStdString();
    EXPECT_EQ(window.Game().GetGameName(), QStringLiteral("Вторая"));
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second));
    EXPECT_TRUE(QFileInfo::exists(kept));
}

TEST_F(TFormMainLeftoversTest, AnUnreadableLeftoverIsNamedWithItsReasonAndGoesOnlyOnYes)
{
    const QString left = ConfigFolder() + QStringLiteral("recovery.cgk");
    for (const Button answer : {Button::No, Button::Yes}) {
        m_texts.clear();
        QFile file(left);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a game at all");
        file.close();
        TFormMain &window = StartAnswering({answer});
        ASSERT_EQ(m_texts.size(), 1);
        EXPECT_TRUE(m_texts.first().contains(left + QStringLiteral("\nПричина: "))) << m_texts.first().toStdString();
        EXPECT_TRUE(m_texts.first().endsWith(QStringLiteral("Удалить этот файл?"))) << m_texts.first().toStdString();
        EXPECT_EQ(QFileInfo::exists(left), answer == Button::No);
        EXPECT_EQ(window.Game().GetQTAll(), 0);
        m_window.reset();
    }
}

// The game the user asked for opens first; a leftover opened after it takes its place (it lies
// safe in its file), and one not opened leaves it shown.
TEST_F(TFormMainLeftoversTest, TheCommandLinesGameOpensFirst)
{
    std::unique_ptr<TWWWGameData> asked = MakeGame({2}, {QStringLiteral("11")});
    asked->SetGameName(QStringLiteral("Своя игра"));
    const QString askedFile = m_tmp.filePath(QStringLiteral("asked.cgk"));
    ASSERT_TRUE(asked->SaveFile(askedFile, 0));
    for (const Button answer : {Button::Yes, Button::No}) {
        m_texts.clear();
        const QString left = Leave(QStringLiteral("recovery.cgk"), QStringLiteral("Оставленная"));
        const QList<Button> answers = answer == Button::Yes ? QList{Button::Yes} : QList{Button::No, Button::No};
        TFormMain &window = StartAnswering(answers, {RavoCommandLine::OpenSwitch, askedFile});
        EXPECT_EQ(window.Game().GetGameName(),
                  answer == Button::Yes ? QStringLiteral("Оставленная") : QStringLiteral("Своя игра"));
        EXPECT_EQ(window.Document().FileName(), answer == Button::Yes ? QString() : askedFile);
        m_window.reset();
        QFile::remove(left);
    }
}

// Started for an automation client, nobody is there to answer.
TEST_F(TFormMainLeftoversTest, NothingIsOfferedToAnAutomationClient)
{
    m_realDialogs = false;
    const QString left = Leave(QStringLiteral("recovery.cgk"), QStringLiteral("Кубок"));
    TFormMain &window = Start({RavoCommandLine::AutomationSwitch});
    window.FormShow();
    EXPECT_TRUE(m_prompter.questions.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(left));
}
