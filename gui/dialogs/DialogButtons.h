#pragma once

// The pieces the dialogs are built of: the "ОК" / "Отмена" row of the settings-like dialogs, the
// "Закрыть" button of the viewers, and the captioned groups of their tool bars.

#include <QString>

#include <functional>
#include <vector>

class QBoxLayout;
class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QPushButton;
class QWidget;

// "ОК", the dialog's default button: Enter presses it wherever the focus stands, unless the
// focused widget keeps Enter to itself.
QPushButton *MakeOkButton(QWidget *parent);
// "Отмена", which Enter never presses, not even with the focus on it: a dialog full of typed work
// is only dropped by a deliberate Esc or click.
QPushButton *MakeCancelButton(QWidget *parent);

// "ОК" (default, runs onOk) and "Отмена" (runs onCancel, or rejects when none is given).
QDialogButtonBox *OkCancelButtons(QDialog &dialog, const std::function<void()> &onOk,
                                  const std::function<void()> &onCancel = {});

// One "Закрыть" button, default, that closes the dialog.
QPushButton *AddCloseButton(QDialog &dialog, QBoxLayout &layout);

// A tool bar's group: its caption above its widgets in one row.
QGroupBox *ToolGroup(QWidget *parent, const QString &title, const std::vector<QWidget *> &widgets);
