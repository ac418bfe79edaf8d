#pragma once

// Asks the updates server for the newest release: first whether there is a connection at all,
// then the version text, then the report. The steps follow each other on a timer, so the window
// stays usable, one check runs at a time, and closing the window ends a check at any step.

#include "core/net/Download.h"
#include "ravo/shell/IOnlineDialogs.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class IDialogServices;
class QTimer;
class TDownloadThread;

namespace Ravo {

class TUpdateCheck : public QObject
{
    Q_OBJECT

public:
    // Starts the connectivity test on a worker.
    using TConnectivityTest = std::function<std::unique_ptr<TDownloadThread>()>;

    struct TParts
    {
        IDialogServices &services;
        IOnlineDialogs &dialogs;
        std::function<void(const QString &)> showStatus;
        // None: the test of the computer's own network addresses.
        TConnectivityTest connectivityTest;
        QString ownVersion;
        // Started for an automation client: no check at all.
        bool automated = false;
    };

    static constexpr int Timer1Interval = 100; // ms
    // The automatic check starts on the tick after this many.
    static constexpr int AutoCheckTicks = 50;
    static constexpr int PollInterval = 50; // ms between two looks at the worker

    explicit TUpdateCheck(TParts parts, QObject *parent = nullptr);
    ~TUpdateCheck() override;

    // The user asked: the check runs even when one ran before, and it always reports.
    void ActCheckUpdatesExecute();
    // A second call while a check runs does nothing; the automatic check runs only once.
    void CheckForUpdates();
    // Stops and waits for the running worker; the check ends without a report.
    void Stop();

    void Timer1Timer();
    bool IsRunning() const { return m_step != TStep::Idle; }

    bool UpdatesChecked = false;
    bool ForceCheckUpdates = false;
    int UpdTime = 0;
    QTimer *Timer1 = nullptr;

private:
    enum class TStep
    {
        Idle,
        TestingConnection,
        AskingServer,
    };

    void Poll();
    void ConnectionTested(bool connected);
    void ShowUpdateReminder(const QString &serverVersion);
    void RequestFailed(TRequestFailure failure, long httpStatus);
    void Finish(const QString &status);

    TParts m_parts;
    TStep m_step = TStep::Idle;
    std::unique_ptr<TDownloadThread> m_dthread;
    QTimer *m_poll = nullptr;
};

} // namespace Ravo
