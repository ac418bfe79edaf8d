#pragma once

// The addresses of the game server and the updates server, the update check at start and the
// stored game-server credentials. The addresses stay read-only until Ctrl+M, so that they are
// not changed by a slip.

#include "gui/dialogs/TFormTransmitter.h"

class IDialogServices;
class QCheckBox;
class QLineEdit;

namespace Ravo {

class TFormConnectionSett : public TFormTransmitter
{
    Q_OBJECT

public:
    TFormConnectionSett(QWidget *owner, IDialogServices &services);

    // Set on OK when the stored login or password changed: the next request must not use
    // credentials taken before.
    bool m_credentials_changed = false;

    QCheckBox *ConnOptCheckUpdates = nullptr;
    QLineEdit *ConnOptUpdatesAddress = nullptr;
    QLineEdit *ConnOptGamesAddress = nullptr;
    QCheckBox *ConnOptStoreAuth = nullptr;
    QLineEdit *EnterLogin = nullptr;
    QLineEdit *EnterPassword = nullptr;

protected:
    void FormHelp() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void OKButtonClick();
    void ConnOptStoreAuthClick();
    void SetAddressesEditable(bool editable);
    void StoreCredentials();

    IDialogServices &m_services;
};

} // namespace Ravo
