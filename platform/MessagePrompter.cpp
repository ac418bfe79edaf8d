#include "platform/MessagePrompter.h"

#include "platform/WindowFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QPointer>
#include <QWidget>

#include <algorithm>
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

constexpr QChar BreakOpportunity(0x200B);

// A word wider than limit (a long file or game name) gets a place to break between every two
// characters, so that the box wraps it instead of growing past the screen.
QString BreakableText(const QString &text, const QFontMetrics &metrics, int limit)
{
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const QString word = text.mid(start, end - start);
        if (metrics.horizontalAdvance(word) > limit) {
            for (const QChar c : word)
                result += QString(c) + BreakOpportunity;
        } else {
            result += word;
        }
        while (end < text.size() && text.at(end).isSpace())
            result += text.at(end++);
        start = end;
    }
    return result;
}

// A message box at least as wide as its title bar needs, so that the title is read whole, and
// never wider than the screen's free area; a text too long for that wraps.
class TFittedMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    static int MaxWidth(const QWidget *near)
    {
        const QScreen *screen = near ? near->screen() : QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry().width() : QWIDGETSIZE_MAX;
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box fixes its own size here, and again at every new layout of its own; the title
        // and the screen correct it each time.
        QMessageBox::showEvent(event);
        FitTitle();
    }
    bool event(QEvent *event) override
    {
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible())
            FitTitle();
        return done;
    }

private:
    void FitTitle()
    {
        const int frame = frameGeometry().width() - geometry().width();
        const int width = std::min(std::max(this->width(), TitleBarWidth(windowTitle())), MaxWidth(this) - frame);
        if (width == this->width())
            return;
        layout()->activate();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : this->height();
        setFixedSize(width, height);
    }
};

int RunBox(QWidget *parent, const QString &text, const QString &caption, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton escape)
{
    TTopMostPause pause;
    TFittedMessageBox box(QMessageBox::NoIcon, caption, {}, buttons, parent);
    box.setText(BreakableText(text, box.fontMetrics(), TFittedMessageBox::MaxWidth(parent) / 2));
    // Texts come from files and servers too: a tag in one is shown, never obeyed.
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(escape);
    return box.exec();
}

} // namespace

TAnswer EscapeAnswer(TButtons buttons)
{
    return buttons == TButtons::YesNoCancel ? TAnswer::Cancel : TAnswer::No;
}

void TMessageBoxPrompter::Message(QWidget *parent, const QString &text, const QString &caption)
{
    RunBox(parent, text, caption, QMessageBox::Ok, QMessageBox::Ok);
}

TAnswer TMessageBoxPrompter::Dialog(QWidget *parent, const QString &text, const QString &caption, TButtons buttons)
{
    const bool withCancel = buttons == TButtons::YesNoCancel;
    const QMessageBox::StandardButtons set = withCancel
        ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
        : QMessageBox::Yes | QMessageBox::No;
    const int pressed = RunBox(parent, text, caption, set, withCancel ? QMessageBox::Cancel : QMessageBox::No);
    if (pressed == QMessageBox::Yes)
        return TAnswer::Yes;
    if (pressed == QMessageBox::No)
        return TAnswer::No;
    return EscapeAnswer(buttons);
}

} // namespace RavoPlatform
