#include "OnlineDialogs.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

void AddOkCancelButtons(QDialog &dialog, QBoxLayout &layout, const std::function<void()> &onOk)
{
    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("OKButton"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, onOk);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
}

QPushButton *AddCloseButton(QDialog &dialog, QBoxLayout &layout)
{
    auto *buttons = new QDialogButtonBox;
    QPushButton *close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("OKButton"));
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout.addWidget(buttons);
    return close;
}

void FixDialogSize(QDialog &dialog)
{
    dialog.setFixedSize(dialog.sizeHint());
}
