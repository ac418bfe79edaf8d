#pragma once

// Opens web pages and local pages in the user's browser; tests give one that only records.

#include <QString>
#include <QUrl>

namespace RavoPlatform {

class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;
    // False when nothing on the desktop took the page or file.
    virtual bool OpenUrl(const QUrl &url) = 0;
};

// Hands the page or file to the desktop's launcher and goes by its exit status, the same on
// every display: a launcher that finds no program fails at once, while one still running after
// waitMs runs the program it found, which has the file then.
class TDesktopUrlOpener : public IUrlOpener
{
public:
    explicit TDesktopUrlOpener(QString launcher = QStringLiteral("xdg-open"), int waitMs = 3000);
    bool OpenUrl(const QUrl &url) override;

private:
    QString m_launcher;
    int m_wait_ms;
};

} // namespace RavoPlatform
