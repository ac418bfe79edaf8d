/*
 * Builds the button rows of the program's dialogs: an OK and Cancel box wired to given handlers, a
 * single Close button that accepts the dialog, and a titled group box that lays tool widgets out
 * in one row.
 */
#include "DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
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
    // OK is wired to onOk alone; nothing here accepts the dialog, so onOk must close it itself if
    // it should close.
    QObject::connect(ok, &QPushButton::clicked, &dialog, onOk);
    // An empty onCancel falls back to plain rejection.
    if (onCancel)
        QObject::connect(cancel, &QPushButton::clicked, &dialog, onCancel);
    else
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

QPushButton *AddCloseButton(QDialog &dialog, QBoxLayout &layout)
{
    // No parent yet: adding it to the layout gives it one.
    auto *buttons = new QDialogButtonBox;
    QPushButton *close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::AcceptRole);
    // The same object name as the OK button of OkCancelButtons.
    close->setObjectName(QStringLiteral("OKButton"));
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout.addWidget(buttons);
    return close;
}

QGroupBox *ToolGroup(QWidget *parent, const QString &title, const std::vector<QWidget *> &widgets)
{
    auto *group = new QGroupBox(title, parent);
    // The row becomes the group's layout, and each added widget is moved into the group.
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(4, 2, 4, 2);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    return group;
}
