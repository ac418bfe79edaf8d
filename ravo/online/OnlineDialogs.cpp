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

void FixDialogSize(QDialog &dialog)
{
    dialog.setFixedSize(dialog.sizeHint());
}
