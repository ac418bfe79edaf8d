#include "platform/UrlOpener.h"

#include <QCoreApplication>
#include <QProcess>

namespace RavoPlatform {

TDesktopUrlOpener::TDesktopUrlOpener(QString launcher, int waitMs)
    : m_launcher(std::move(launcher)), m_wait_ms(waitMs)
{
}

bool TDesktopUrlOpener::OpenUrl(const QUrl &url)
{
    // The application keeps a launcher that outlives the wait, so that it is not stopped with it.
    auto *launcher = new QProcess(QCoreApplication::instance());
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    launcher->setStandardInputFile(QProcess::nullDevice());
    launcher->start(m_launcher, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    if (!launcher->waitForStarted(m_wait_ms)) {
        delete launcher;
        return false;
    }
    if (!launcher->waitForFinished(m_wait_ms)) {
        QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
        return true;
    }
    const bool opened = launcher->exitStatus() == QProcess::NormalExit && launcher->exitCode() == 0;
    delete launcher;
    return opened;
}

} // namespace RavoPlatform
