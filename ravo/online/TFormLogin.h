#pragma once

// Asks for the game-server login and password. The password never leaves the dialog in clear:
// the caller gets its MD5 digest, and the stored password is that digest too.

#include "gui/dialogs/TFormTransmitter.h"

#include <QString>

class IDialogServices;
class QCheckBox;
class QLineEdit;

namespace RavoPlatform {
class IUrlOpener;
}

namespace Ravo {

class TLinkLabel;

class TFormLogin : public TFormTransmitter
{
    Q_OBJECT

public:
    TFormLogin(QWidget *owner, IDialogServices &services, RavoPlatform::IUrlOpener &opener);

    // Empty m_login: the dialog was cancelled.
    QString m_login;
    QString m_psw_hash;

    QLineEdit *EnterLogin = nullptr;
    QLineEdit *EnterPassword = nullptr;
    QCheckBox *ConnOptStoreAuth = nullptr;
    TLinkLabel *RegisterLabel = nullptr;
    TLinkLabel *ForgotLabel = nullptr;

protected:
    void FormHelp() override;

private:
    void FormShow();
    void OKButtonClick();
    void Refuse(QLineEdit *field, const QString &message);
    void OpenServerPage(const QString &path);

    IDialogServices &m_services;
    RavoPlatform::IUrlOpener &m_opener;
    // The stored digest put in the password field on show: sent as it stands while unchanged.
    QString m_shown_digest;
};

} // namespace Ravo
