#pragma once

// Answers Qt's own file dialogs and message boxes as a person does, from inside their event
// loops.

#include "tests/support/gui/ModalScript.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// The next file dialog: the filter at 1-based position filterIndex is picked from the type list
// with the keys (0 keeps the one shown), the name is put into the name box and Enter pressed.
inline void FillFileDialog(const QString &fileName, int filterIndex = 0,
                           std::source_location where = std::source_location::current())
{
    WhenModal<QFileDialog>([fileName, filterIndex](QFileDialog &dialog) {
        if (filterIndex > 0) {
            auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QTest::keyClick(types, Qt::Key_Home);
            for (int i = 1; i < filterIndex; ++i)
                QTest::keyClick(types, Qt::Key_Down);
        }
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setText(fileName);
        QTest::keyClick(name, Qt::Key_Return);
    }, where);
}

// The next message box: its button is clicked once the box has run its event loop for a while,
// so that whatever the loop lets happen (repaints above all) has happened.
inline void PressInMessageBox(QMessageBox::StandardButton button, QStringList *texts = nullptr,
                              std::source_location where = std::source_location::current())
{
    WhenModal<QMessageBox>([button, texts](QMessageBox &box) {
        QTest::qWait(50);
        if (texts)
            texts->append(box.text());
        box.button(button)->click();
    }, where);
}

// The next message boxes, one after another: each is answered with the next of buttons once it is
// up, and its text (without the break opportunities of long words) kept in texts.
inline void AnswerBoxesInTurn(QList<QMessageBox::StandardButton> buttons, QStringList *texts,
                              std::source_location where = std::source_location::current())
{
    if (buttons.isEmpty())
        return;
    WhenModal<QMessageBox>(
        [buttons, texts, where](QMessageBox &box) {
            if (texts)
                texts->append(box.text().remove(QChar(0x200B)));
            // Waiting before this one closes, so that a box that follows at once is seen.
            AnswerBoxesInTurn(buttons.mid(1), texts, where);
            box.button(buttons.first())->click();
        },
        where);
}

// The next message box, a question, is answered Yes, and the file dialog it leads to gets the
// name; a box that asks nothing fails the test and is closed.
inline void AnswerYesThenFillFileDialog(const QString &fileName, QStringList *texts = nullptr,
                                        std::source_location where = std::source_location::current())
{
    WhenModal<QMessageBox>(
        [fileName, texts, where](QMessageBox &box) {
            if (texts)
                texts->append(box.text());
            QAbstractButton *yes = box.button(QMessageBox::Yes);
            if (!yes) {
                ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                    << "no question: " << box.text().toStdString();
                box.close();
                return;
            }
            FillFileDialog(fileName, 0, where);
            yes->click();
        },
        where);
}
