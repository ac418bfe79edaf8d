/*
 * Tests TMessageBoxPrompter against real QMessageBox dialogs: how each button set maps to a
 * TAnswer, the Russian button texts, the text, caption and text format, the handling of a
 * stay-on-top window, and how wide the box gets. Dialog and Message return only once the box is
 * closed. So each test queues a WhenModal script, which inspects or answers the next box, before
 * the call that opens it. The script writes what it saw into locals that the test checks after the
 * call returns.
 */
#include "platform/MessagePrompter.h"
#include "tests/support/gui/ModalScript.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace RavoPlatform;

namespace {

// Queues a script that clicks the given standard button of the next QMessageBox that opens.
void Press(QMessageBox::StandardButton button)
{
    WhenModal<QMessageBox>([button](QMessageBox &box) { box.button(button)->click(); });
}

// Answers the next box with the Escape key rather than a button. The cases below expect Cancel for
// YesNoCancel and No for YesNo.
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
        TButtons buttons;
        std::function<void()> answer;
        TAnswer expected;
    };
    // Each case queues its answer first and then opens the box. Running them in order gives one
    // script per box.
    const Case cases[] = {
        {TButtons::YesNoCancel, [] { Press(QMessageBox::Yes); }, TAnswer::Yes},
        {TButtons::YesNoCancel, [] { Press(QMessageBox::No); }, TAnswer::No},
        {TButtons::YesNoCancel, [] { Press(QMessageBox::Cancel); }, TAnswer::Cancel},
        {TButtons::YesNoCancel, [] { PressEscape(); }, TAnswer::Cancel},
        {TButtons::YesNo, [] { Press(QMessageBox::Yes); }, TAnswer::Yes},
        {TButtons::YesNo, [] { Press(QMessageBox::No); }, TAnswer::No},
        {TButtons::YesNo, [] { PressEscape(); }, TAnswer::No},
    };
    // Seven boxes open in turn. If a case's Dialog answered without its script acting, the next
    // case's box would meet a stale script and the answers would shift.
    for (const Case &c : cases) {
        c.answer();
        EXPECT_EQ(prompter.Dialog(nullptr, QStringLiteral("Вопрос"), QStringLiteral("Ravo"), c.buttons), c.expected);
    }
}

TEST(MessagePrompterTest, ButtonsSpeakRussian)
{
    QStringList texts;
    // Reads the texts of the standard buttons the box holds, in the fixed order Yes, No, Cancel,
    // Ok. The '&' mnemonic marker is stripped, so a label such as "&Да" compares as "Да".
    const auto readButtons = [&texts](QMessageBox &box) {
        for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok}) {
            if (box.button(button))
                texts << box.button(button)->text().remove(QLatin1Char('&'));
        }
        // The Message box has one button and is closed with Ok. The YesNoCancel box is closed with
        // Cancel.
        box.button(box.buttons().size() == 1 ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    };
    TMessageBoxPrompter prompter;
    WhenModal<QMessageBox>(readButtons);
    prompter.Dialog(nullptr, QStringLiteral("Сохранить игру?"), QStringLiteral("Ravo"), TButtons::YesNoCancel);
    WhenModal<QMessageBox>(readButtons);
    prompter.Message(nullptr, QStringLiteral("Игра сохранена."), QStringLiteral("Ravo"));
    // The three Dialog texts come first, then the Message box's single Ok, whose text stays "OK".
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Отмена"), QStringLiteral("OK")}));
}

TEST(MessagePrompterTest, MessageHasOneOkButtonTheTextAndTheCaption)
{
    TMessageBoxPrompter prompter;
    WhenModal<QMessageBox>([](QMessageBox &box) {
        EXPECT_EQ(box.text(), QStringLiteral("Файл не найден"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Ravo"));
        // A plain message carries no icon, only the text, the caption and one Ok button.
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
    // The tags must reach the box unchanged and be shown literally, not rendered as bold.
    prompter.Dialog(nullptr, QStringLiteral("<b>Ошибка</b>"), QStringLiteral("Ravo"), TButtons::YesNo);
}

TEST(MessagePrompterTest, TopMostWindowIsLetDownWhileTheBoxIsShownAndPutBackAfter)
{
    // A stay-on-top top-level window, like a board shown above other windows, which would
    // otherwise hide the box.
    QWidget board(nullptr, Qt::WindowStaysOnTopHint);
    board.show();
    // Starts true, so the check below also fails if the script never ran.
    bool topMostDuringBox = true;
    WhenModal<QMessageBox>([&](QMessageBox &box) {
        topMostDuringBox = board.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        box.button(QMessageBox::Ok)->click();
    });
    TMessageBoxPrompter().Message(nullptr, QStringLiteral("Текст"), QStringLiteral("Ravo"));
    EXPECT_FALSE(topMostDuringBox);
    // After Message returns, the window's flag has been set again.
    EXPECT_TRUE(board.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// A short text does not make the box narrower than its title bar needs: the title is read whole.
TEST(MessagePrompterTest, ANarrowBoxIsAsWideAsItsTitleNeeds)
{
    // Approximates the title bar's text with the MDI subwindow title bar font in bold, and
    // measures each caption in it.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    for (const QString &caption : {QStringLiteral("Присоединение игры"), QStringLiteral("Сколько вопросов оставить в туре?"),
                                   QStringLiteral("Ravo Игры онлайн")}) {
        int width = 0;
        WhenModal<QMessageBox>([&width](QMessageBox &box) {
            width = box.width();
            box.button(QMessageBox::Ok)->click();
        });
        // The text is a single short word, so only the caption can set the width. Example: a
        // caption 200 px wide in a font 15 px tall needs a box at least 200 + 4 × 15 = 260 px
        // wide.
        TMessageBoxPrompter().Message(nullptr, QStringLiteral("Да"), caption);
        // The title and at least the room of four buttons of its height beside it.
        EXPECT_GE(width, title.horizontalAdvance(caption) + 4 * title.height()) << caption.toStdString();
    }
}

// A 200-letter game name in a question keeps the box inside the screen: the name wraps.
TEST(MessagePrompterTest, ALongNameWrapsInsideTheScreen)
{
    // The name is 200 copies of one Cyrillic letter with no space, a single word too long for any
    // line.
    const QString text = QStringLiteral("Удалить игру «%1» из чемпионата?").arg(QString(200, QChar(0x0416)));
    WhenModal<QMessageBox>([&text](QMessageBox &box) {
        EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width());
        const QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // The label's right edge stays within the box, so no part of the text is clipped.
        EXPECT_LE(label->geometry().right(), box.width());
        // At least two lines tall, which shows the long word was broken.
        EXPECT_GE(label->height(), 2 * label->fontMetrics().height());
        // Zero-width spaces may be inserted as break points. Once they are removed, the text must
        // equal the original exactly.
        EXPECT_EQ(box.text().remove(QChar(0x200B)), text);
        box.button(QMessageBox::No)->click();
    });
    TMessageBoxPrompter().Dialog(nullptr, text, QStringLiteral("Ravo"), TButtons::YesNo);
}
