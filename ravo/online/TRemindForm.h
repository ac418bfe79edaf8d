#pragma once

// The result of the update check: the program's version, the server's, and one of three lines.

#include "gui/dialogs/TFormTransmitter.h"

#include <QString>

class IDialogServices;
class QLabel;

namespace RavoPlatform {
class IUrlOpener;
}

namespace Ravo {

class TLinkLabel;

class TRemindForm : public TFormTransmitter
{
    Q_OBJECT

public:
    TRemindForm(QWidget *owner, IDialogServices &services, RavoPlatform::IUrlOpener &opener);

    QLabel *VerLabel = nullptr;
    QLabel *ServerLabel = nullptr;
    TLinkLabel *DownloadLabel = nullptr;
    QLabel *UptodateLabel = nullptr;
    QLabel *ErrorLabel = nullptr;
    // The download page, set by the caller.
    QString UpdateLink;

protected:
    void showEvent(QShowEvent *event) override;
    void FormHelp() override;

private:
    IDialogServices &m_services;
    RavoPlatform::IUrlOpener &m_opener;
};

} // namespace Ravo
