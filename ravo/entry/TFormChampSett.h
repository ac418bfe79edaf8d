#pragma once

// The championship's counting settings: points for places 1 to 10 and the number of each team's
// best games that count by score. All eleven are checked before any is stored.

#include "gui/dialogs/TFormTransmitter.h"

#include <array>

class IDialogServices;
class QLineEdit;

namespace Ravo {

class TFormChampSett : public TFormTransmitter
{
    Q_OBJECT

public:
    TFormChampSett(QWidget *owner, IDialogServices &services);

    std::array<QLineEdit *, 10> EnterPlacePoints{};
    QLineEdit *EnterExlGames = nullptr;

private:
    QWidget *BuildPointsFrame();
    QWidget *BuildGamesFrame();
    void FormActivate();
    void OKButtonClick();
    void Refuse(QLineEdit *field, const QString &message);

    IDialogServices &m_services;
};

} // namespace Ravo
