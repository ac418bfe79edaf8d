#include "MessagePrompter.h"
#include "ModalScript.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace RavoPlatform;

namespace {

void Press(QMessageBox::StandardButton button)
{
    WhenModal<QMessageBox>([button](QMessageBox &box) { box.button(button)->click(); });
}

void PressEscape()
{
    WhenModal<QMessageBox>([](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
}

} // namespace

TEST(MessagePrompterTest, AnswersOfBothButtonSets)
{
    TMessageBoxPrompter prompter;
    struct Case
    {
        int buttons;
        std::function<void()> answer;
        int expected;
    };
    const Case cases[] = {
        {ButtonsYesNoCancel, [] { Press(QMessageBox::Yes); }, AnswerYes},
        {ButtonsYesNoCancel, [] { Press(QMessageBox::No); }, AnswerNo},
        {ButtonsYesNoCancel, [] { Press(QMessageBox::Cancel); }, AnswerCancel},
        {ButtonsYesNoCancel, [] { PressEscape(); }, AnswerCancel},
        {ButtonsYesNo, [] { Press(QMessageBox::Yes); }, AnswerYes},
        {ButtonsYesNo, [] { Press(QMessageBox::No); }, AnswerNo},
        {ButtonsYesNo, [] { PressEscape(); }, AnswerNo},
    };
    for (const Case &c : cases) {
        c.answer();
        EXPECT_EQ(prompter.Dialog(nullptr, QStringLiteral("Вопрос"), QStringLiteral("Ravo"), c.buttons), c.expected);
    }
}

TEST(MessagePrompterTest, ButtonsSpeakRussian)
{
    QStringList texts;
    const auto readButtons = [&texts](QMessageBox &box) {
        for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok}) {
            if (box.button(button))
                texts << box.button(button)->text().remove(QLatin1Char('&'));
        }
        box.button(box.buttons().size() == 1 ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    };
    TMessageBoxPrompter prompter;
    WhenModal<QMessageBox>(readButtons);
    prompter.Dialog(nullptr, QStringLiteral("Сохранить игру?"), QStringLiteral("Ravo"), ButtonsYesNoCancel);
    WhenModal<QMessageBox>(readButtons);
    prompter.Message(nullptr, QStringLiteral("Игра сохранена."), QStringLiteral("Ravo"));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Отмена"), QStringLiteral("OK")}));
}

TEST(MessagePrompterTest, MessageHasOneOkButtonTheTextAndTheCaption)
{
    TMessageBoxPrompter prompter;
    WhenModal<QMessageBox>([](QMessageBox &box) {
        EXPECT_EQ(box.text(), QStringLiteral("Файл не найден"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Ravo"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons().size(), 1);
        box.button(QMessageBox::Ok)->click();
    });
    prompter.Message(nullptr, QStringLiteral("Файл не найден"), QStringLiteral("Ravo"));
}

// A server's or a file's text is shown as it stands: a tag in it is no markup.
TEST(MessagePrompterTest, TextsAreShownAsPlainText)
{
    TMessageBoxPrompter prompter;
    WhenModal<QMessageBox>([](QMessageBox &box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        box.button(QMessageBox::No)->click();
    });
    prompter.Dialog(nullptr, QStringLiteral("<b>Ошибка</b>"), QStringLiteral("Ravo"), ButtonsYesNo);
}

TEST(MessagePrompterTest, TopMostWindowIsLetDownWhileTheBoxIsShownAndPutBackAfter)
{
    QWidget board(nullptr, Qt::WindowStaysOnTopHint);
    board.show();
    bool topMostDuringBox = true;
    WhenModal<QMessageBox>([&](QMessageBox &box) {
        topMostDuringBox = board.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        box.button(QMessageBox::Ok)->click();
    });
    TMessageBoxPrompter().Message(nullptr, QStringLiteral("Текст"), QStringLiteral("Ravo"));
    EXPECT_FALSE(topMostDuringBox);
    EXPECT_TRUE(board.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}
