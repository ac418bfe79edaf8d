/*
 * Shared base of the main windows. It lays out status-bar panels, with a clock panel fed by a
 * half-second timer. It routes command enabling through the binder, runs FormShow once after the
 * first show that is not spontaneous, and asks FormClose before closing unless m_closed is set.
 */
#include "TMainWindowFrame.h"

#include "MainWindowParts.h"
#include "TimeUnit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>

namespace {

// The clock's index in m_panels: the widths passed to BuildStatusBar must yield at least five
// panels.
const int ClockPanel = 4;

} // namespace

void TMainWindowFrame::SetActionOn(QAction *action, bool on)
{
    m_commands.SetActionOn(action, on);
}

void TMainWindowFrame::BindCommand(QAction *action, std::function<void()> handler)
{
    m_commands.Bind(this, action, std::move(handler));
}

QString TMainWindowFrame::PanelText(int panel) const
{
    // An index outside m_panels, or a null label, gives an empty string.
    return m_panels.value(panel) ? m_panels.value(panel)->text() : QString();
}

void TMainWindowFrame::TimerTimer()
{
    TTimeRecord now;
    GetNowTimeRecord(now);
    // Requires a label at ClockPanel in m_panels.
    m_panels[ClockPanel]->setText(TimeRecordToTimeText(now));
}

void TMainWindowFrame::BuildStatusBar(std::span<const int> widths, bool centred)
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StBar"));
    m_panels = MainWindowParts::AddStatusPanels(*bar, widths, centred);
    // The timer is only set up here; the clock ticks once something starts it.
    Timer = new QTimer(this);
    Timer->setInterval(500);
    connect(Timer, &QTimer::timeout, this, &TMainWindowFrame::TimerTimer);
}

void TMainWindowFrame::EnableCommands(const QList<QAction *> &commands)
{
    for (QAction *action : commands)
        SetActionOn(action, true);
}

void TMainWindowFrame::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Shows that come from the window system, such as a restore, do not run FormShow again.
    if (m_shown_once || event->spontaneous())
        return;
    m_shown_once = true;
    // Let the window appear before the splash takes the focus.
    QTimer::singleShot(0, this, &TMainWindowFrame::FormShow);
}

void TMainWindowFrame::closeEvent(QCloseEvent *event)
{
    // Once m_closed is set, FormClose is no longer asked.
    if (m_closed || FormClose())
        event->accept();
    else
        event->ignore();
}
