/*
 * Two helpers the online dialogs share: an OK/Cancel row appended to their layout, and a size
 * fixed at its hint.
 */
#include "ravo/online/OnlineDialogs.h"

#include "gui/dialogs/DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace Ravo {

void AddOkCancelButtons(QDialog &dialog, QBoxLayout &layout, const std::function<void()> &onOk)
{
    layout.addWidget(OkCancelButtons(dialog, onOk));
}

void FixDialogSize(QDialog &dialog)
{
    dialog.setFixedSize(dialog.sizeHint());
}

} // namespace Ravo
