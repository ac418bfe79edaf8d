#pragma once

// Asks whether a game put on the game server is open to every visitor or closed.

#include "gui/dialogs/TFormTransmitter.h"

class IDialogServices;
class QRadioButton;

namespace Ravo {

class TFormAccess : public TFormTransmitter
{
    Q_OBJECT

public:
    TFormAccess(QWidget *owner, IDialogServices &services);

    // 1 open, 2 closed, 0 when the dialog was cancelled.
    int GetModeSelected() const { return m_mode; }

    QRadioButton *Mode1 = nullptr;
    QRadioButton *Mode2 = nullptr;

protected:
    void FormHelp() override;

private:
    void OKButtonClick();

    IDialogServices &m_services;
    int m_mode = 0;
};

} // namespace Ravo
