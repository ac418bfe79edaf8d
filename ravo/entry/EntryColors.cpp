/*
 * Fills the window's background with the chosen style's dockEnd colour; an index that is not a
 * style changes nothing.
 */
#include "EntryColors.h"

#include "StyleTable.h"

#include <QPalette>
#include <QWidget>

void ApplyMainWindowColour(QWidget &window, int style_index)
{
    if (!RavoPlatform::IsStyleIndex(style_index))
        return;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, RavoPlatform::GetStyle(style_index).dockEnd);
    window.setPalette(palette);
}
