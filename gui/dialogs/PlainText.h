#pragma once

// Texts that come from files, servers and the automation bus are shown as they are: a tag in one
// is shown, never obeyed (no pictures loaded, no sizes or links).

#include <QString>

class QComboBox;
class QLabel;

// A label that shows its texts literally.
void ShowPlainText(QLabel &label);

// A tool tip that shows the text literally (Qt takes a tip that looks like markup for markup).
QString PlainToolTip(const QString &text);

// The box's tip repeats its current item, literally: a long name shows whole.
void TipCurrentText(QComboBox &box);
