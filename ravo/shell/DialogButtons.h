#pragma once

// The "ОК" / "Отмена" row that the settings-like dialogs end with.

#include <functional>

class QDialog;
class QDialogButtonBox;

// "ОК" (default, runs onOk) and "Отмена" (runs onCancel, or rejects when none is given).
QDialogButtonBox *OkCancelButtons(QDialog &dialog, const std::function<void()> &onOk,
                                  const std::function<void()> &onCancel = {});
