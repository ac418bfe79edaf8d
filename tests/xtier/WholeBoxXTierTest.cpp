// Ravo32's message boxes on a busy machine: the close's save question, a question of a dialog, an
// error message and a message with no window shown to ask for it, each raised again and again,
// come up whole every time and stand over the window that asked.
#include "platform/MessagePrompter.h"
#include "ravo/entry/EntryCommands.h"
#include "ravo/entry/TFormRegTeams.h"
#include "ravo/shell/TMainActions.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/TestGames.h"
#include "tests/xtier/DialogKeys.h"
#include "tests/xtier/WholeBox.h"

#include <QFile>
#include <QTimer>

namespace {

const QString EscapeKey = QStringLiteral("Escape");
const QString ReturnKey = QStringLiteral("Return");

class WholeBoxXTierTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Real boxes; the file chooser stays scripted.
        m_prompterOverride = &m_boxes;
    }

    // The main window, over an unsaved game of two teams or none, shown and given the focus.
    TFormMain &StartShown(bool withGame = true)
    {
        TFormMain &main = Start();
        BindEntryCommands(main);
        if (withGame)
            main.Document().OpenGame(MakeGame({3, 3}, {"101010", "010101"}), {.comment = QStringLiteral("Старт")});
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs));
        return main;
    }

    TBusyMachine m_busy;
};

// Raises the box of the caption BoxRounds times (raise returns once the box was asked for, or once
// it was answered) and answers each with the key once it is shown whole over its owner.
void ExpectWholeEveryTime(const QWidget *owner, const QString &caption, const QString &key,
                          const std::function<void()> &raise)
{
    for (int round = 1; round <= BoxRounds && !::testing::Test::HasFailure(); ++round) {
        TActiveModal<QMessageBox> box([&](QMessageBox &shown) {
            ASSERT_EQ(shown.windowTitle(), caption);
            ExpectWholeThenAnswer(shown, owner, key, round);
        });
        raise();
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.Finished(); }, 3 * XInput::WaitMs)) << "box " << round;
    }
}

} // namespace

// Esc gives Cancel: the program goes on with the game.
TEST_F(WholeBoxXTierTest, TheCloseQuestionOfAnUnsavedGame)
{
    TFormMain &main = StartShown();
    ExpectWholeEveryTime(&main, QStringLiteral("Сохранение игры"), EscapeKey, [&main] { main.close(); });
    EXPECT_TRUE(main.isVisible());
}

// The registration asks through the main window, and the box stands over the registration; Esc
// gives No, and the team stays.
TEST_F(WholeBoxXTierTest, TheRegistrationsDeleteQuestion)
{
    TFormMain &main = StartShown();
    TActiveModal<TFormRegTeams> registration([](TFormRegTeams &form) {
        const DialogKeys::TGrid grid = DialogKeys::GridOf(form);
        const QPushButton *remove = DialogKeys::ButtonOf(form, QStringLiteral("Удалить команду"));
        ASSERT_TRUE(grid.table && remove);
        ASSERT_TRUE(DialogKeys::OpenByClick(grid, 0, 1));
        ExpectWholeEveryTime(&form, QStringLiteral("Регистрация команд"), EscapeKey,
                             [remove] { XInput::Click(*remove); });
        EXPECT_EQ(grid.table->item(0, 1)->text(), QStringLiteral("T1"));
    });
    QTimer::singleShot(0, main.Actions().ActRegister, &QAction::trigger);
    ASSERT_TRUE(QTest::qWaitFor([&] { return registration.Finished(); }, BoxRounds * XInput::WaitMs));
}

TEST_F(WholeBoxXTierTest, TheMessageOfAFailedImport)
{
    TFormMain &main = StartShown(false);
    const QString broken = m_tmp.filePath(QStringLiteral("вопросы.csv"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("\xff\xfe\0", 3) == 3);
    file.close();
    ExpectWholeEveryTime(&main, QStringLiteral("Открытие игры"), ReturnKey, [&] {
        m_chooser.Choose(broken);
        main.Actions().ActOpenFile->trigger();
    });
}

// A program whose window is hidden (as under automation) shows its box in the middle of the screen.
TEST_F(WholeBoxXTierTest, AMessageOverAHiddenWindowStandsMidScreen)
{
    TFormMain &main = Start();
    ExpectWholeEveryTime(nullptr, TFormMain::GetAppName(), ReturnKey, [&main] {
        main.Dialogs().OutMessage(QStringLiteral("Операция прервана."), TFormMain::GetAppName());
    });
}

// On a busy machine the window manager's notice of a size the box had for a moment may come
// after the box has fixed its size, and the true one after it: Enter or Esc pressed in between
// answers nothing, and the box comes back whole for an answer.
TEST(EarlyKeyXTierTest, AKeyWhileTheBoxIsNotShownWholeAnswersNothing)
{
    for (const auto &[key, code] : {std::pair(ReturnKey, Qt::Key_Return), std::pair(EscapeKey, Qt::Key_Escape)}) {
        TActiveModal<QMessageBox> box([&key, code](QMessageBox &shown) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return BoxFault(shown, nullptr).isEmpty(); }, XInput::WaitMs));
            const QSize whole = shown.size();
            const DialogKeys::TReleasedKeys released(code);
            ASSERT_TRUE(XWindows::ReportSize(shown, QSize(100, 30)));
            ASSERT_TRUE(XInput::Keys({key}) && QTest::qWaitFor([&] { return released.Count() == 1; }, XInput::WaitMs));
            ASSERT_TRUE(shown.isVisible()) << key.toStdString() << " answered a box not shown whole";
            ASSERT_TRUE(XWindows::ReportSize(shown, whole));
            QString fault;
            EXPECT_TRUE(QTest::qWaitFor([&] { return (fault = BoxFault(shown, nullptr)).isEmpty(); }, XInput::WaitMs))
                << fault.toStdString();
            ASSERT_TRUE(XInput::Click(*shown.button(QMessageBox::No)));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isVisible(); }, XInput::WaitMs));
        });
        const RavoPlatform::TAnswer answer = RavoPlatform::TMessageBoxPrompter().Dialog(
            nullptr, QStringLiteral("Игра не сохранена в файл. Сохранить ее?"), QStringLiteral("Сохранение игры"),
            RavoPlatform::TButtons::YesNoCancel);
        EXPECT_EQ(answer, RavoPlatform::TAnswer::No) << key.toStdString();
    }
}
