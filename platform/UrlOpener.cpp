#include "platform/UrlOpener.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <memory>
#include <utility>

namespace RavoPlatform {

TDesktopUrlOpener::TDesktopUrlOpener(QString launcher, std::chrono::milliseconds patience)
    : m_launcher(std::move(launcher))
    , m_patience(patience)
{
}

void TDesktopUrlOpener::OpenUrl(const QUrl &url, TNotOpened notOpened)
{
    OpenUrlWatched(url, std::move(notOpened), {});
}

void TDesktopUrlOpener::OpenUrlWatched(const QUrl &url, TNotOpened notOpened, TOpened opened)
{
    // The application keeps the launcher, which may run as long as the program it started: the
    // opener's end does not stop it.
    auto *launcher = new QProcess(QCoreApplication::instance());
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    launcher->setStandardInputFile(QProcess::nullDevice());
    const auto report = std::make_shared<TNotOpened>(std::move(notOpened));
    // Told once, at the launcher's good end or at the end of the patience, whichever comes first;
    // a failure before either drops it.
    const auto open = std::make_shared<TOpened>(std::move(opened));
    const auto tellOpened = [open] {
        if (const TOpened once = std::exchange(*open, nullptr))
            once();
    };
    const auto tellNotOpened = [report, open] {
        *open = nullptr;
        (*report)();
    };
    QObject::connect(launcher, &QProcess::finished, &m_reports,
                     [tellOpened, tellNotOpened](int code, QProcess::ExitStatus status) {
                         if (status == QProcess::NormalExit && code == 0)
                             tellOpened();
                         else
                             tellNotOpened();
                     });
    // A launcher that cannot start may say so inside start(): the report waits for the event loop.
    QObject::connect(
        launcher, &QProcess::errorOccurred, &m_reports,
        [tellNotOpened](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                tellNotOpened();
        },
        Qt::QueuedConnection);
    if (*open) {
        auto *patience = new QTimer(launcher);
        patience->setSingleShot(true);
        QObject::connect(patience, &QTimer::timeout, &m_reports, tellOpened);
        patience->start(m_patience);
    }
    QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
    QObject::connect(launcher, &QProcess::errorOccurred, launcher, [launcher](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            launcher->deleteLater();
    });
    launcher->start(m_launcher, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
}

} // namespace RavoPlatform
