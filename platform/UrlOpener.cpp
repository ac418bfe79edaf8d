#include "platform/UrlOpener.h"

#include <QCoreApplication>
#include <QProcess>

#include <memory>

namespace RavoPlatform {

TDesktopUrlOpener::TDesktopUrlOpener(QString launcher)
    : m_launcher(std::move(launcher))
{
}

void TDesktopUrlOpener::OpenUrl(const QUrl &url, TNotOpened notOpened)
{
    // The application keeps the launcher, which may run as long as the program it started: the
    // opener's end does not stop it.
    auto *launcher = new QProcess(QCoreApplication::instance());
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    launcher->setStandardInputFile(QProcess::nullDevice());
    const auto report = std::make_shared<TNotOpened>(std::move(notOpened));
    QObject::connect(launcher, &QProcess::finished, &m_reports, [report](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            (*report)();
    });
    // A launcher that cannot start may say so inside start(): the report waits for the event loop.
    QObject::connect(
        launcher, &QProcess::errorOccurred, &m_reports,
        [report](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                (*report)();
        },
        Qt::QueuedConnection);
    QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
    QObject::connect(launcher, &QProcess::errorOccurred, launcher, [launcher](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            launcher->deleteLater();
    });
    launcher->start(m_launcher, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
}

} // namespace RavoPlatform
