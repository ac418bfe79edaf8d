#include "platform/MessagePrompter.h"

#include "platform/WindowFit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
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

const QScreen *ScreenNear(const QWidget *near)
{
    return near ? near->screen() : QGuiApplication::primaryScreen();
}

int MaxWidth(const QWidget *near)
{
    const QScreen *screen = ScreenNear(near);
    return screen ? screen->availableGeometry().width() : QWIDGETSIZE_MAX;
}

// The window a box speaks for: a dialog that is up asks through the main window's services, and
// the box belongs over it; a window hidden or minimised asks for none.
QWidget *AskingWindow(QWidget *parent)
{
    QWidget *asker = QApplication::activeModalWidget();
    if (asker == nullptr && parent != nullptr)
        asker = parent->window();
    return asker != nullptr && asker->isVisible() && !asker->isMinimized() ? asker : nullptr;
}

// The window manager's frame around a window, once the window system knows it: while the window
// manager frames a window, it may report a passing frame, and keep it.
std::optional<QMargins> KnownFrame(const QWidget *window)
{
    const QMargins frame = window && window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    // A window manager draws both sides of a frame alike.
    const bool known = !frame.isNull() && frame.left() == frame.right() && frame.left() >= 0 && frame.top() >= 0
                       && frame.bottom() >= 0;
    return known ? std::optional(frame) : std::nullopt;
}

// A message box whose size comes from its layout alone, never from the geometry the window
// system last reported, which lags behind on a busy machine: at least as wide as its title bar
// needs, so that the title is read whole, and never wider than the screen's free area (a text
// too long for that wraps). It stands centred over the window that asked, or over the screen,
// and takes no key until it is shown whole, so that nobody answers a question unseen.
class TFittedMessageBox : public QMessageBox
{
public:
    TFittedMessageBox(const QString &caption, StandardButtons buttons, QWidget *parent)
        : QMessageBox(NoIcon, caption, {}, buttons, parent)
        , m_asker(AskingWindow(parent))
    {
        qApp->installEventFilter(this);
    }

    // Makes the layout itself as wide as the title bar: the box fixes its size from the layout
    // each time it is laid out.
    void FitTitle()
    {
        auto *buttons = findChild<QDialogButtonBox *>();
        const QMargins frame = Frame();
        const QMargins margins = layout()->contentsMargins();
        const int width = std::min(TitleBarWidth(windowTitle()), MaxWidth(this) - frame.left() - frame.right());
        buttons->setMinimumWidth(width - margins.left() - margins.right());
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        Place();
    }
    bool event(QEvent *event) override
    {
        const bool done = QMessageBox::event(event);
        // Until the window manager has framed the box and given it the focus, the window system
        // reports passing places and frames (the screen's corner among them): the box takes its
        // place again after each. Its owner, shown earlier, is framed by then.
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::WindowActivate) && isVisible() && !m_activated) {
            m_activated = type == QEvent::WindowActivate;
            Place();
        }
        return done;
    }
    // A key that comes before the box is shown whole was meant for something else.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        const bool mine = watched == windowHandle() || (widget != nullptr && widget->window() == this);
        return mine && !ShownWhole();
    }

private:
    // The window system has shown the box at the size it fixed for itself (the box takes the size
    // it asks for at once, its window when the window system says so), give or take the pixel a
    // scaled screen rounds away.
    bool ShownWhole() const
    {
        const QWindow *window = windowHandle();
        return window != nullptr && window->width() + 1 >= minimumWidth() && window->height() + 1 >= minimumHeight();
    }
    // The window manager's frame around the box once known, until then as around its owner,
    // which is framed alike.
    QMargins Frame() const { return KnownFrame(this).value_or(KnownFrame(m_asker).value_or(QMargins())); }
    void Place()
    {
        const QScreen *screen = ScreenNear(m_asker ? m_asker.data() : parentWidget());
        if (screen == nullptr)
            return;
        const QRect area = screen->availableGeometry();
        const QMargins frame = Frame();
        QRect inside(QPoint(), minimumSize());
        // Over its owner the box's inside is centred over the owner's, whose frame is alike.
        if (m_asker != nullptr && m_asker->isVisible() && !m_asker->isMinimized()) {
            inside.moveCenter(m_asker->geometry().center());
        } else {
            QRect outer(QPoint(), inside.size().grownBy(frame));
            outer.moveCenter(area.center());
            inside = outer.marginsRemoved(frame);
        }
        // The place of the inside, which the window system takes as it stands, whatever it knows
        // of the frame yet.
        inside = FitInside(inside, frame, area);
        if (inside != geometry())
            setGeometry(inside);
    }

    QPointer<QWidget> m_asker;
    bool m_activated = false;
};

int RunBox(QWidget *parent, const QString &text, const QString &caption, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton escape)
{
    TTopMostPause pause;
    TFittedMessageBox box(caption, buttons, parent);
    box.setText(BreakableText(text, box.fontMetrics(), MaxWidth(parent) / 2));
    // Texts come from files and servers too: a tag in one is shown, never obeyed.
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(escape);
    box.FitTitle();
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
