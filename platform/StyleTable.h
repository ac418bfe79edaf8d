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
    QColor accent;    // hovered and selected tool buttons, tabs and menu items
};

inline constexpr int StyleCount = 14;
inline constexpr int DefaultStyleIndex = 10;

bool IsStyleIndex(int index);
// index must satisfy IsStyleIndex.
const TRavoStyle &GetStyle(int index);

// Half way between two colours: the middle of a gradient.
QColor Middle(const QColor &a, const QColor &b);
// The contrast ratio of two colours as the web's accessibility guidelines count it: 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);
// wanted, made lighter on a dark colour or darker on a light one until it reads on `under` with
// the contrast that text needs.
QColor ReadableOn(const QColor &wanted, const QColor &under);
// Black or white, whichever stands out more on a gradient from `from` to `to`, judged at its
// middle, where the text of a bar or a cell sits.
QColor TextColourOn(const QColor &from, const QColor &to);
// The text of the ribbon's page tabs and caption, which lie on the dock gradient.
QColor PagerText(const TRavoStyle &style);
// The text of the tool bars, their labels and the status bar, which lie on the tool gradient.
QColor ToolText(const TRavoStyle &style);
// The text of windows that take the window colour.
QColor WindowText(const TRavoStyle &style);

// Style sheet for the ribbon, its tool bars, the status bar and the menus.
QString StyleSheetFor(const TRavoStyle &style);

} // namespace RavoPlatform
