#pragma once

// Opens web pages and local pages and files in the user's programs; tests give one that only
// records.

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace RavoPlatform {

// What is done when the desktop turns out not to open a page or file: it may be long after the
// request, once the window has gone on with other work.
using TNotOpened = std::function<void()>;

class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;
    // Hands the page or file to the desktop and returns at once; notOpened runs, on the event
    // loop, when nothing on the desktop takes it.
    virtual void OpenUrl(const QUrl &url, TNotOpened notOpened) = 0;
};

// Hands the page or file to the desktop's launcher without waiting for it: a launcher that ends
// with a failure, however late, found no program for it; one that ends well, or keeps running the
// program it started, has opened it. Failures that come after the opener has gone are told to
// nobody.
class TDesktopUrlOpener : public IUrlOpener
{
public:
    explicit TDesktopUrlOpener(QString launcher = QStringLiteral("xdg-open"));
    void OpenUrl(const QUrl &url, TNotOpened notOpened) override;

private:
    QString m_launcher;
    // The receiver of the launchers' ends: it goes with the opener.
    QObject m_reports;
};

} // namespace RavoPlatform
