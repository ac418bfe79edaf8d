#pragma once

// What the programs' main windows are built on alike: the status bar's panels with the clock,
// the commands that open only once bound to a handler, and the first show and the close that the
// window itself answers.

#include "TCommandBinder.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <span>

class QLabel;
class QTimer;

class TMainWindowFrame : public QMainWindow
{
public:
    // Enables or disables a command; a command whose window is not built yet stays disabled.
    void SetActionOn(QAction *action, bool on);
    // Connects a command to its handler; only such commands (and settings switches) are ever
    // enabled.
    void BindCommand(QAction *action, std::function<void()> handler);
    QString PanelText(int panel) const;
    // Shows the time of day in the clock panel.
    void TimerTimer();
    // Runs once, when the window is first shown.
    virtual void FormShow() = 0;

    QTimer *Timer = nullptr;

protected:
    // Panels in the proportions of widths; the clock ticks only once started.
    void BuildStatusBar(std::span<const int> widths, bool centred);
    void EnableCommands(const QList<QAction *> &commands);
    // The close the user asked for: false keeps the window open.
    virtual bool FormClose() = 0;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

    TCommandBinder m_commands;
    QList<QLabel *> m_panels;
    bool m_shown_once = false;
    bool m_closed = false;
};
