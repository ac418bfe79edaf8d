#pragma once

// Opens web pages and local pages in the user's browser; tests give one that only records.

#include <QUrl>

namespace RavoPlatform {

class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;
    virtual bool OpenUrl(const QUrl &url) = 0;
};

class TDesktopUrlOpener : public IUrlOpener
{
public:
    bool OpenUrl(const QUrl &url) override;
};

} // namespace RavoPlatform
