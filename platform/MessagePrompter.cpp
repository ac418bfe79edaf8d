#include "MessagePrompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace RavoPlatform {

namespace {

// Takes the visible top-most windows out of the top-most layer for its lifetime.
class TTopMostPause
{
public:
    TTopMostPause()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
                m_windows.emplace_back(window);
                SetTopMost(window, false);
            }
        }
    }
    ~TTopMostPause()
    {
        for (const QPointer<QWidget> &window : m_windows) {
            if (window)
                SetTopMost(window, true);
        }
    }
    TTopMostPause(const TTopMostPause &) = delete;
    TTopMostPause &operator=(const TTopMostPause &) = delete;

private:
    static void SetTopMost(QWidget *window, bool on)
    {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        window->show();
    }
    std::vector<QPointer<QWidget>> m_windows;
};

int RunBox(QWidget *parent, const QString &text, const QString &caption, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton escape)
{
    TTopMostPause pause;
    QMessageBox box(QMessageBox::NoIcon, caption, text, buttons, parent);
    // Texts come from files and servers too: a tag in one is shown, never obeyed.
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(escape);
    return box.exec();
}

} // namespace

int EscapeAnswer(int buttons)
{
    return buttons == ButtonsYesNoCancel ? AnswerCancel : AnswerNo;
}

void TMessageBoxPrompter::Message(QWidget *parent, const QString &text, const QString &caption)
{
    RunBox(parent, text, caption, QMessageBox::Ok, QMessageBox::Ok);
}

int TMessageBoxPrompter::Dialog(QWidget *parent, const QString &text, const QString &caption, int buttons)
{
    const bool withCancel = buttons == ButtonsYesNoCancel;
    const QMessageBox::StandardButtons set = withCancel
        ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
        : QMessageBox::Yes | QMessageBox::No;
    const int pressed = RunBox(parent, text, caption, set, withCancel ? QMessageBox::Cancel : QMessageBox::No);
    if (pressed == QMessageBox::Yes)
        return AnswerYes;
    if (pressed == QMessageBox::No)
        return AnswerNo;
    return EscapeAnswer(buttons);
}

} // namespace RavoPlatform
