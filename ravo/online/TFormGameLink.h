#pragma once

// Two links to the current game's page on the game server, to open in the browser or copy.

#include "gui/dialogs/TFormTransmitter.h"
#include "gui/frame/IDialogServices.h"

class QGridLayout;
class QLineEdit;
class QPushButton;

namespace RavoPlatform {
class IUrlOpener;
}

namespace Ravo {

class TRavoDocument;

class TFormGameLink : public TFormTransmitter
{
    Q_OBJECT

public:
    // lastQuestion: the last question the main window counts.
    TFormGameLink(QWidget *owner, IDialogServices &services, const TRavoDocument &document,
                  RavoPlatform::IUrlOpener &opener, quint16 lastQuestion);

    QLineEdit *OutLink = nullptr;
    QLineEdit *OutLink2 = nullptr;
    QPushButton *ButtonOpen = nullptr;
    QPushButton *ButtonOpen2 = nullptr;
    QPushButton *ButtonCopy = nullptr;
    QPushButton *ButtonCopy2 = nullptr;

protected:
    void FormHelp() override;

private:
    void FormShow(quint16 lastQuestion);
    // One row: the caption, the read-only link, "Открыть" and "Копировать".
    QLineEdit *AddLinkRow(QGridLayout *grid, int row, const QString &caption, QPushButton *&open,
                          QPushButton *&copy);
    void CopyLink(QLineEdit *link);

    IDialogServices &m_services;
    const TRavoDocument &m_document;
    RavoPlatform::IUrlOpener &m_opener;
};

} // namespace Ravo
