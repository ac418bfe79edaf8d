#pragma once

// The fourteen named colour themes of Ravo's windows. Each gives the tool bars, the status bar,
// the menus, the window and the results grid a look of its own.

#include <QColor>
#include <QString>

namespace RavoPlatform {

struct TRavoStyle
{
    QString caption;  // the item of the "Тема" menu
    QColor dockStart; // fixed cells of the grid, top of the ribbon
    QColor dockEnd;   // window and grid background, bottom of the ribbon
    QColor toolStart; // tool bar and status bar gradient, top
    QColor toolEnd;   // tool bar and status bar gradient, bottom
    QColor pageEnd;   // labels on the ribbon pages
    QColor text;      // text on tool bars, tabs and menus
    QColor accent;    // hovered and selected tool buttons, tabs and menu items
};

inline constexpr int StyleCount = 14;
inline constexpr int DefaultStyleIndex = 10;

bool IsStyleIndex(int index);
// index must satisfy IsStyleIndex.
const TRavoStyle &GetStyle(int index);

// Style sheet for the ribbon, its tool bars, the status bar and the menus.
QString StyleSheetFor(const TRavoStyle &style);

} // namespace RavoPlatform
