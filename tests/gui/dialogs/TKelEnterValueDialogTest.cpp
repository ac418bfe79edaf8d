/*
 * Drives TKelEnterValueDialog through its modal TDForm. Each test sets the prompt's public fields,
 * and WhenModal scripts the form once it is shown. Execute then reports whether OK closed the
 * form, and Value holds the entered text. Plain and password modes use two different editors on
 * the same form, and only the one in use is visible. The last test checks how the form's width and
 * its editor and buttons follow the length of the title.
 */
#include "gui/dialogs/TKelEnterValueDialog.h"

#include "tests/support/core/QtPrinters.h"
#include "tests/support/gui/ModalScript.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(TKelEnterValueDialogTest, OkGivesTheTypedTextAndCancelGivesNothing)
{
    // One row of the table: the text the editor starts with, what the script types, which button
    // it presses, and what Execute and Value must give.
    struct Case
    {
        QString initial;
        QString typed;
        bool ok;
        bool expected_result;
        QString expected_value;
    };
    // An empty text confirmed with OK still counts as a result, while Cancel leaves Value empty
    // even when the editor started with text.
    const Case cases[] = {
        {"", "Берёзка", true, true, "Берёзка"},
        {"", "", true, true, ""},
        {"старое", "новое", false, false, ""},
    };
    for (const Case &c : cases) {
        TKelEnterValueDialog prompt;
        prompt.Text = c.initial;
        prompt.Title = QStringLiteral("Название");
        WhenModal<TDForm>([&](TDForm &form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Название"));
            EXPECT_TRUE(form.EnterValue->isVisible());
            EXPECT_FALSE(form.EnterPassValue->isVisible());
            EXPECT_EQ(form.EnterValue->text(), c.initial);
            // Clearing first makes the editor hold exactly the typed text, whatever Text put
            // there.
            form.EnterValue->clear();
            form.EnterValue->insert(c.typed);
            (c.ok ? form.OkButton : form.CancelButton)->click();
        });
        EXPECT_EQ(prompt.Execute(), c.expected_result);
        EXPECT_EQ(prompt.Value.toString(), c.expected_value);
    }
}

TEST(TKelEnterValueDialogTest, PasswordModeUsesTheMaskedEditorWithItsSettings)
{
    TKelEnterValueDialog prompt;
    prompt.EnterPassword = true;
    prompt.Text = QStringLiteral("abc");
    // Selected makes the initial text start selected, so typing replaces it instead of appending.
    prompt.Selected = true;
    prompt.MaxLength = 5;
    prompt.Hint = QStringLiteral("Пароль на сервере");
    prompt.CharCase = TEditCharCase::ecUpperCase;
    WhenModal<TDForm>([](TDForm &form) {
        QLineEdit *editor = form.EnterPassValue;
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(form.EnterValue->isVisible());
        EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
        EXPECT_EQ(editor->selectedText(), QStringLiteral("ABC")); // the case applies to the initial text too
        EXPECT_EQ(editor->toolTip(), QStringLiteral("Пароль на сервере"));
        QTest::keyClicks(editor, QStringLiteral("xyz12"));
        // Return acts as OK, so Execute returns true.
        QTest::keyClick(editor, Qt::Key_Return);
    });
    EXPECT_TRUE(prompt.Execute());
    EXPECT_EQ(prompt.Value.toString(), QStringLiteral("XYZ12")); // typed over the selection, cut at 5
}

// The prompt's question is its title: a long one widens the prompt until the title bar shows it
// whole, the editor and the buttons following the width; a short one keeps the start size.
TEST(TKelEnterValueDialogTest, TheTitleIsReadWhole)
{
    // The expected minimum width is measured with the bold title-bar font, the font the title is
    // shown in.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    for (const QString &caption : {QStringLiteral("Сколько вопросов оставить в туре?"),
                                   QStringLiteral("Новый номер темы (от 1 до 12)"), QStringLiteral("Тур")}) {
        TKelEnterValueDialog prompt;
        prompt.Title = caption;
        WhenModal<TDForm>([&](TDForm &form) {
            // The width must be at least the larger of 289 and the title's advance plus four line
            // heights; the short caption checks the 289 floor.
            EXPECT_GE(form.width(), std::max(289, title.horizontalAdvance(caption) + 4 * title.height()))
                << caption.toStdString();
            // The editor and Cancel end at one right edge, at least 8 pixels inside the form, and
            // OK lies wholly left of Cancel.
            EXPECT_EQ(form.EnterValue->geometry().right(), form.CancelButton->geometry().right());
            EXPECT_LE(form.CancelButton->geometry().right(), form.width() - 8);
            EXPECT_LT(form.OkButton->geometry().right(), form.CancelButton->geometry().left());
            form.CancelButton->click();
        });
        prompt.Execute();
    }
}
