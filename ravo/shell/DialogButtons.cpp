/*
 * Builds the OK and Cancel button box for a dialog and wires each button's click to the given
 * handlers.
 */
#include "DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox *OkCancelButtons(QDialog &dialog, const std::function<void()> &onOk,
                                  const std::function<void()> &onCancel)
{
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *ok = buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("OKButton"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    ok->setDefault(true);
    // The dialog is the context of each connection, so the handlers go with it. Only the clicks
    // are wired, not the box's accepted or rejected signals.
    QObject::connect(ok, &QPushButton::clicked, &dialog, onOk);
    if (onCancel)
        QObject::connect(cancel, &QPushButton::clicked, &dialog, onCancel);
    else
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}
