#pragma once

// What the online dialogs share: their help pages, their button rows and their fixed size.

#include "gui/dialogs/DialogButtons.h"

#include <QString>

#include <functional>

class QBoxLayout;
class QDialog;

namespace Ravo {

namespace OnlineHelp {
inline const QString Login = QStringLiteral("login.html");
inline const QString Access = QStringLiteral("access.html");
inline const QString Connection = QStringLiteral("connection.html");
inline const QString GameLink = QStringLiteral("gamelink.html");
inline const QString Remind = QStringLiteral("remind.html");
inline const QString GamesList = QStringLiteral("gameslist.html");
} // namespace OnlineHelp

// "ОК" (default, runs onOk) and "Отмена" (rejects) at the bottom right of the layout.
void AddOkCancelButtons(QDialog &dialog, QBoxLayout &layout, const std::function<void()> &onOk);

// The dialog keeps the size its contents ask for.
void FixDialogSize(QDialog &dialog);

} // namespace Ravo
