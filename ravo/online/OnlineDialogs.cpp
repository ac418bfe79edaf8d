#include "OnlineDialogs.h"

#include "DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

void AddOkCancelButtons(QDialog &dialog, QBoxLayout &layout, const std::function<void()> &onOk)
{
    layout.addWidget(OkCancelButtons(dialog, onOk));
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
