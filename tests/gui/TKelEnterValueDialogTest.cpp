/*
 * Tests the value prompt by scripting its modal form. The callback given to WhenModal is
 * registered before Execute, which blocks while the form runs. The callback checks which editor is
 * shown and what it holds, then closes the form with a button or with Return. After Execute
 * returns, the test compares its result and Value with the expected ones.
 */
#include "TKelEnterValueDialog.h"

#include "ModalScript.h"
#include "QtPrinters.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(TKelEnterValueDialogTest, OkGivesTheTypedTextAndCancelGivesNothing)
{
    struct Case
    {
        QString initial;
        QString typed;
        bool ok;
        bool expected_result;
        QString expected_value;
    };
    // An empty text accepted with OK still returns true, so emptiness is not read as cancelling.
    // Cancel returns false and leaves Value empty even though Text held "старое", so Value never
    // falls back to the initial text.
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
            // Clearing first keeps the initial text from being joined to the typed one.
            form.EnterValue->clear();
            form.EnterValue->insert(c.typed);
            (c.ok ? form.OkButton : form.CancelButton)->click();
        });
        // Execute comes after WhenModal because it does not return until the scripted click closes
        // the form.
        EXPECT_EQ(prompt.Execute(), c.expected_result);
        EXPECT_EQ(prompt.Value.toString(), c.expected_value);
    }
}

TEST(TKelEnterValueDialogTest, PasswordModeUsesTheMaskedEditorWithItsSettings)
{
    TKelEnterValueDialog prompt;
    prompt.EnterPassword = true;
    prompt.Text = QStringLiteral("abc");
    prompt.Selected = true;
    prompt.MaxLength = 5;
    prompt.Hint = QStringLiteral("Пароль на сервере");
    // The upper-case setting covers both the text put in by the program and what the user types.
    prompt.CharCase = TEditCharCase::ecUpperCase;
    WhenModal<TDForm>([](TDForm &form) {
        QLineEdit *editor = form.EnterPassValue;
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(form.EnterValue->isVisible());
        EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
        EXPECT_EQ(editor->selectedText(), QStringLiteral("ABC")); // the case applies to the initial text too
        EXPECT_EQ(editor->toolTip(), QStringLiteral("Пароль на сервере"));
        // The initial text is selected, so the first key replaces "ABC", and the five typed
        // letters fill MaxLength exactly.
        QTest::keyClicks(editor, QStringLiteral("xyz12"));
        // Return accepts the prompt the same way the OK button does.
        QTest::keyClick(editor, Qt::Key_Return);
    });
    EXPECT_TRUE(prompt.Execute());
    EXPECT_EQ(prompt.Value.toString(), QStringLiteral("XYZ12")); // typed over the selection, cut at 5
}
