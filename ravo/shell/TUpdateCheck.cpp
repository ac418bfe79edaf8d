/*
 * Runs an update check as a small state machine driven by two timers. Timer1 counts ticks towards
 * the single automatic check. CheckForUpdates starts the connectivity test on a worker and starts
 * the poll timer. On each poll tick, once the worker has finished, Poll either hands over to
 * ConnectionTested, which starts the version request, or ends the check with the reminder or the
 * failure status. m_step tells Poll which step the finished worker belonged to, and Stop puts it
 * back to Idle.
 */
#include "ravo/shell/TUpdateCheck.h"

#include "core/net/CompareVersions.h"
#include "core/net/Download.h"
#include "core/net/GameServerRequest.h"
#include "core/net/GameServerWire.h"
#include "core/settings/TKelSettings.h"
#include "gui/frame/IDialogServices.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/RequestFailureTexts.h"

#include <QTimer>

namespace Ravo {

namespace {

const QString TestingConnectionStatus = QStringLiteral("Проверка соединения...");
const QString NoConnectionStatus = QStringLiteral("Нет соединения");
const QString NoConnectionText = QStringLiteral("Сервер обновлений недоступен: нет соединения с интернетом.");
const QString AskingServerStatus = QStringLiteral("Запрос версии...");
const QString RequestErrorStatus = QStringLiteral("Ошибка запроса");
const QString NewerVersionStatus = QStringLiteral("Есть новая версия");
const QString UpToDateStatus = QStringLiteral("Версия последняя");

// The default connectivity test is started here at once; the caller only polls the returned
// worker.
std::unique_ptr<TDownloadThread> StartNetworkAddressTest()
{
    auto worker = std::make_unique<TDownloadThread>(TDownloadThread::ConnectivityTest);
    worker->Start();
    return worker;
}

// A comparison of 1 reports a newer version and 2 reports an up-to-date one; every other value
// reports a request error.
QString StatusOf(int comparison)
{
    switch (comparison) {
    case 1:
        return NewerVersionStatus;
    case 2:
        return UpToDateStatus;
    default:
        return RequestErrorStatus;
    }
}

} // namespace

TUpdateCheck::TUpdateCheck(TParts parts, QObject *parent)
    : QObject(parent), m_parts(std::move(parts))
{
    // An empty test is replaced here, so CheckForUpdates can call connectivityTest without a
    // check.
    if (!m_parts.connectivityTest)
        m_parts.connectivityTest = StartNetworkAddressTest;
    Timer1 = new QTimer(this);
    Timer1->setInterval(Timer1Interval);
    connect(Timer1, &QTimer::timeout, this, &TUpdateCheck::Timer1Timer);
    m_poll = new QTimer(this);
    m_poll->setInterval(PollInterval);
    connect(m_poll, &QTimer::timeout, this, &TUpdateCheck::Poll);
    // An automated client never starts Timer1, and CheckForUpdates returns at once for it as well.
    if (!m_parts.automated)
        Timer1->start();
}

TUpdateCheck::~TUpdateCheck()
{
    Stop();
}

void TUpdateCheck::Timer1Timer()
{
    // Ticks are counted only while the reminder setting is on. With 100 ms ticks, the check starts
    // on the 51st counted tick, about 5.1 s after counting began.
    if (UpdatesChecked || !m_parts.services.Settings().GetBoolParameter(RavoKeys::RemindAboutUpdates))
        return;
    if (++UpdTime > AutoCheckTicks)
        CheckForUpdates();
}

void TUpdateCheck::ActCheckUpdatesExecute()
{
    ForceCheckUpdates = true;
    CheckForUpdates();
}

void TUpdateCheck::CheckForUpdates()
{
    // Once a check has run, a later automatic call does nothing; a user request still passes
    // because ActCheckUpdatesExecute sets ForceCheckUpdates first.
    if (m_parts.automated || IsRunning() || (UpdatesChecked && !ForceCheckUpdates))
        return;
    UpdatesChecked = true;
    Timer1->stop();
    m_parts.showStatus(TestingConnectionStatus);
    m_step = TStep::TestingConnection;
    m_dthread = m_parts.connectivityTest();
    m_poll->start();
}

void TUpdateCheck::Poll()
{
    // While Threading is true the worker is still busy, and the next poll tick looks again.
    if (!m_dthread || m_dthread->Threading)
        return;
    // The results are copied out first because the reset below destroys the worker.
    const bool ok = m_dthread->ThreadResult;
    const QString reply = m_dthread->StringDownloaded;
    const TRequestFailure failure = m_dthread->Failure;
    const long httpStatus = m_dthread->HttpStatus;
    m_dthread.reset();
    // The poll timer keeps running here, now for the request worker that ConnectionTested starts.
    if (m_step == TStep::TestingConnection) {
        ConnectionTested(ok);
        return;
    }
    m_poll->stop();
    m_step = TStep::Idle;
    if (ok)
        ShowUpdateReminder(reply.trimmed());
    else
        RequestFailed(failure, httpStatus);
}

// A request that brought no reply is reported as one that brought no version: the update dialog
// with its request error when the user asked, nothing more at start. The panel says why.
void TUpdateCheck::RequestFailed(TRequestFailure failure, long httpStatus)
{
    ShowUpdateReminder(QString());
    // This status is set after ShowUpdateReminder, so it replaces the one that StatusOf gave
    // there.
    m_parts.showStatus(RequestFailureStatus(failure, httpStatus));
}

void TUpdateCheck::ConnectionTested(bool connected)
{
    if (!connected) {
        m_poll->stop();
        m_step = TStep::Idle;
        m_parts.showStatus(NoConnectionStatus);
        if (ForceCheckUpdates)
            m_parts.services.OutMessage(NoConnectionText, OnlineCaption);
        // The flag is cleared on this path too, so the next automatic check does not report as if
        // the user had asked.
        ForceCheckUpdates = false;
        return;
    }
    m_parts.showStatus(AskingServerStatus);
    m_step = TStep::AskingServer;
    m_dthread = std::make_unique<TDownloadThread>(TDownloadThread::GetOrPostRequest);
    m_dthread->SetURL(UpdateRequestUrl(m_parts.services.Settings().GetStrParameter(RavoKeys::UpdatesServerUrl),
                                       ServerTimeStampNow()));
    m_dthread->Start();
}

void TUpdateCheck::ShowUpdateReminder(const QString &serverVersion)
{
    const int comparison = CompareVersions(m_parts.ownVersion, serverVersion);
    // The dialog opens when the user asked or when the server's version is newer. An automatic
    // check that finds nothing newer only updates the status.
    if (ForceCheckUpdates || comparison == 1) {
        const QString updatesUrl = m_parts.services.Settings().GetStrParameter(RavoKeys::UpdatesServerUrl);
        m_parts.dialogs.ShowUpdateReminder(
            {m_parts.ownVersion, serverVersion, comparison, JoinServerUrl(updatesUrl, GameServerWire::kDownloadPagePath)});
    }
    m_parts.showStatus(StatusOf(comparison));
    ForceCheckUpdates = false;
}

void TUpdateCheck::Stop()
{
    // UpdatesChecked is left as it is, so a stopped check is not started again by Timer1.
    m_poll->stop();
    m_dthread.reset();
    m_step = TStep::Idle;
    ForceCheckUpdates = false;
}

} // namespace Ravo
