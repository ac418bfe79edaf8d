#pragma once

// The colours of Ravo32's visual styles as its windows take them: the gradient of the fixed
// cells, the text drawn on it, and the window colour that the dialogs share with the main window.

#include "gui/grid/Drawing.h"

#include <QColor>

class QWidget;

// The tool-bar gradient of a style as the gradient painter takes it; none for an index beyond
// the table.
TGradientStyler StyleGradient(int style_index);
// Black or white, whichever reads better on cells painted with the gradient.
QColor GradientText(const TGradientStyler &styler);
// A dialog takes the colours of its owner's window: the main window's, or the dialog's that
// opened it, which took them from the main window, and keeps its captions (labels, group boxes,
// radio buttons, check boxes, flat tool buttons) readable on it, greyed when disabled. A caption
// of a colour of its own sets it by a style sheet of its own.
void TakeWindowColour(QWidget &dialog, const QWidget *owner);
