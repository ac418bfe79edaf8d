#pragma once

// The entry and statistics windows take the main window's colour of the chosen style.

class QWidget;

void ApplyMainWindowColour(QWidget &window, int style_index);
