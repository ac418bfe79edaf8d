#pragma once

// Opens web pages and local pages and files in the user's programs; tests give one that only
// records.

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

namespace RavoPlatform {

// What is done when the desktop turns out not to open a page or file: it may be long after the
// request, once the window has gone on with other work.
using TNotOpened = std::function<void()>;
// What is done once a program on the desktop has taken the page or file.
using TOpened = std::function<void()>;

class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;
    // Hands the page or file to the desktop and returns at once; notOpened runs, on the event
    // loop, when nothing on the desktop takes it.
    virtual void OpenUrl(const QUrl &url, TNotOpened notOpened) = 0;
    // The same, for a window that waits for the answer without stopping: opened runs, on the
    // event loop, once a program has taken it, and then notOpened only when it fails after all.
    virtual void OpenUrlWatched(const QUrl &url, TNotOpened notOpened, TOpened opened) = 0;
};

// Hands the page or file to the desktop's launcher without waiting for it: a launcher that ends
// with a failure, however late, found no program for it; one that ends well, or still runs after
// the patience given (it may run the program it started for as long as that program runs), has
// opened it. What comes after the opener has gone is told to nobody.
class TDesktopUrlOpener : public IUrlOpener
{
public:
    static constexpr std::chrono::milliseconds DefaultPatience{15000};

    explicit TDesktopUrlOpener(QString launcher = QStringLiteral("xdg-open"),
                               std::chrono::milliseconds patience = DefaultPatience);
    void OpenUrl(const QUrl &url, TNotOpened notOpened) override;
    void OpenUrlWatched(const QUrl &url, TNotOpened notOpened, TOpened opened) override;

private:
    QString m_launcher;
    std::chrono::milliseconds m_patience;
    // The receiver of the launchers' ends: it goes with the opener.
    QObject m_reports;
};

} // namespace RavoPlatform
