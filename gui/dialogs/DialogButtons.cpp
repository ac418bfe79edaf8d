/*
 * Builds the buttons and tool-bar groups the dialogs share. MakeOkButton and MakeCancelButton make
 * the two buttons, OkCancelButtons puts them in a box owned by the dialog and wires their clicks,
 * AddCloseButton adds a lone accepting button to a layout, and ToolGroup lays widgets out in one
 * captioned row.
 */
#include "gui/dialogs/DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>

QPushButton *MakeOkButton(QWidget *parent)
{
    auto *ok = new QPushButton(QStringLiteral("ОК"), parent);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    return ok;
}

QPushButton *MakeCancelButton(QWidget *parent)
{
    auto *cancel = new QPushButton(QStringLiteral("Отмена"), parent);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // A dialog makes a focused button its default for the time it holds the focus, and on showing
    // makes the first one after the focus its default for good.
    cancel->setAutoDefault(false);
    return cancel;
}

QDialogButtonBox *OkCancelButtons(QDialog &dialog, const std::function<void()> &onOk,
                                  const std::function<void()> &onCancel)
{
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *ok = MakeOkButton(buttons);
    QPushButton *cancel = MakeCancelButton(buttons);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    // Nothing here accepts the dialog on OK, so onOk decides alone whether the dialog closes; the
    // dialog as context object ends the connection with it.
    QObject::connect(ok, &QPushButton::clicked, &dialog, onOk);
    // An empty onCancel falls back to reject, so Cancel always closes the dialog.
    if (onCancel)
        QObject::connect(cancel, &QPushButton::clicked, &dialog, onCancel);
    else
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

QPushButton *AddCloseButton(QDialog &dialog, QBoxLayout &layout)
{
    // Made without a parent; adding it to the layout below gives it the layout's widget as parent.
    auto *buttons = new QDialogButtonBox;
    QPushButton *close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("OKButton"));
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout.addWidget(buttons);
    return close;
}

QGroupBox *ToolGroup(QWidget *parent, const QString &title, const std::vector<QWidget *> &widgets)
{
    auto *group = new QGroupBox(title, parent);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(4, 2, 4, 2);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    return group;
}
