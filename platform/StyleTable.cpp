/*
 * Holds the fourteen themes in a static table and derives from each theme's colours the text
 * colours and the style sheet for the ribbon, status bar and menus. Text colours come from WCAG
 * contrast: black or white, whichever contrasts more with the middle of a gradient, and ReadableOn
 * walks a wanted colour until it reaches text contrast. StyleSheetFor fills one Qt style sheet
 * with a theme's gradients, accent and derived text colours. GetStyle serves a theme by its
 * position in the table.
 */
#include "platform/StyleTable.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace RavoPlatform {

namespace {

QColor C(const char *name)
{
    // Parses a "#RRGGBB" name; a name Qt cannot read gives an invalid colour.
    return QColor(QLatin1String(name));
}

// Built once, on the first call. A theme's position in the array is the index that IsStyleIndex,
// GetStyle and DefaultStyleIndex use.
const std::array<TRavoStyle, StyleCount> &Styles()
{
    // clang-format off
    static const std::array<TRavoStyle, StyleCount> styles{{
        {QStringLiteral("MS Windows XP"),               C("#ECE9D8"), C("#D8D2BD"), C("#FFFFFF"), C("#E3E0D0"), C("#316AC5")},
        {QStringLiteral("MS Windows Vista"),            C("#F5F8FC"), C("#D6E1EF"), C("#FDFEFF"), C("#DCE6F4"), C("#3399FF")},
        {QStringLiteral("MS Windows 7"),                C("#E9EEF6"), C("#CCD9EA"), C("#F9FBFE"), C("#D5E1F1"), C("#4A7FC1")},
        {QStringLiteral("Terminal"),                    C("#D4D0C8"), C("#C0C0C0"), C("#D4D0C8"), C("#D4D0C8"), C("#000080")},
        {QStringLiteral("MS Office 2003 Синяя"),        C("#E3EFFF"), C("#9DBFF1"), C("#DDECFE"), C("#81A9E2"), C("#FFD38B")},
        {QStringLiteral("MS Office 2003 Классическая"), C("#F6F5F4"), C("#D8D6D1"), C("#FBFAF9"), C("#D5D2CA"), C("#B6BDD2")},
        {QStringLiteral("MS Office 2003 Оливковая"),    C("#F3F7E0"), C("#BCCA8E"), C("#F4F7DE"), C("#B7C791"), C("#FFD38B")},
        {QStringLiteral("MS Office 2003 Серебряная"),   C("#F3F3F7"), C("#BBBBCF"), C("#F9F9FF"), C("#A8A7BF"), C("#FFD38B")},
        {QStringLiteral("MS Office 2007 Лунная"),       C("#E4EDF9"), C("#BFDBFF"), C("#F1F6FD"), C("#C4DAF6"), C("#FFCE6B")},
        {QStringLiteral("MS Office 2007 Обсидиановая"), C("#7B7B7B"), C("#535353"), C("#E0E2E5"), C("#9EA4AC"), C("#FFC15A")},
        {QStringLiteral("MS Office 2007 Серебряная"),   C("#F2F4F7"), C("#D0D4DD"), C("#F8F9FA"), C("#D9DCE3"), C("#FFD66B")},
        {QStringLiteral("MS Office 2010 Синяя"),        C("#E9EFF7"), C("#CFDDEE"), C("#FDFEFF"), C("#DBE6F4"), C("#FCE396")},
        {QStringLiteral("MS Office 2010 Серебряная"),   C("#F5F6F7"), C("#DCDFE3"), C("#FFFFFF"), C("#E5E8EB"), C("#FCE396")},
        {QStringLiteral("MS Office 2010 Черная"),       C("#626262"), C("#3A3A3A"), C("#707070"), C("#5A5A5A"), C("#F5C85C")},
    }};
    // clang-format on
    return styles;
}

// The relative luminance of the accessibility guidelines.
double Luminance(const QColor &color)
{
    // Converts a 0–255 sRGB channel to linear light: values up to 0.03928 are divided by 12.92,
    // and higher ones follow the 2.4 power curve.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Green weighs most and blue least; white gives 1.0 and black 0.0.
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

QString Hex(const QColor &color)
{
    // Six hex digits after "#", with no alpha.
    return color.name(QColor::HexRgb);
}

} // namespace

QColor Middle(const QColor &a, const QColor &b)
{
    // Integer halves truncate, so white and black give 127 on each channel; alpha is not carried
    // over, and the result is opaque.
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

bool IsStyleIndex(int index)
{
    // Valid indices run from 0 to 13.
    return index >= 0 && index < StyleCount;
}

const TRavoStyle &GetStyle(int index)
{
    // std::array::at throws std::out_of_range for an index outside the table.
    return Styles().at(static_cast<size_t>(index));
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter luminance goes over the darker, each plus 0.05, so argument order does not
    // matter: white on black gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor &wanted, const QColor &under)
{
    constexpr double TextContrast = 4.5;
    constexpr float Step = 0.05f;
    // The direction is chosen once: toward white when white contrasts more with the background,
    // else toward black. On a white background white gives 1 and black 21, so the colour darkens.
    const bool lighten = ContrastRatio(Qt::white, under) > ContrastRatio(Qt::black, under);
    QColor colour = wanted.toHsl();
    float lightness = colour.lightnessF();
    // White and black stand out most, so the walk ends at the latest there.
    while (ContrastRatio(colour, under) < TextContrast && lightness > 0 && lightness < 1) {
        lightness = std::clamp(lightness + (lighten ? Step : -Step), 0.0f, 1.0f);
        colour.setHslF(colour.hslHueF(), colour.hslSaturationF(), lightness);
    }
    return colour.toRgb();
}

QColor TextColourOn(const QColor &from, const QColor &to)
{
    const QColor middle = Middle(from, to);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black.
    return ContrastRatio(black, middle) >= ContrastRatio(white, middle) ? black : white;
}

QColor PagerText(const TRavoStyle &style)
{
    // The ribbon's top line lies on the dock gradient, from dockStart to dockEnd.
    return TextColourOn(style.dockStart, style.dockEnd);
}

QColor ToolText(const TRavoStyle &style)
{
    return TextColourOn(style.toolStart, style.toolEnd);
}

QColor WindowText(const TRavoStyle &style)
{
    // Both ends are dockEnd, so the choice is judged on that one colour.
    return TextColourOn(style.dockEnd, style.dockEnd);
}

QString StyleSheetFor(const TRavoStyle &style)
{
    const QString gradient = QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)");
    // The same top-to-bottom gradient is filled once with the tool colours and once with the dock
    // colours.
    const QString tool = gradient.arg(Hex(style.toolStart), Hex(style.toolEnd));
    const QString dock = gradient.arg(Hex(style.dockStart), Hex(style.dockEnd));
    // toolText fills %4. The other placeholders are %1 the dock gradient, %2 the tool gradient, %3
    // the pager text, %5 the accent, %6 the text on the accent, %7 the disabled tool text, %8 the
    // menu background, %9 the menu text and %10 the disabled menu text.
    const QColor toolText = ToolText(style);
    // Menus lie on plain toolStart, so their text is judged on that colour alone. One
    // multi-argument arg() fills %1 to %9, and a second arg() then fills %10, the lowest
    // placeholder left.
    const QColor menuText = TextColourOn(style.toolStart, style.toolStart);
    // The top line and the tabs lie on the dock gradient, the pages and the status bar on the
    // tool gradient, hovered and chosen items on the accent.
    return QStringLiteral(
               "#RibbonPager { background: %1; }"
               "#RibbonPager QLabel, #RibbonPager QToolButton { color: %3; }"
               "#RibbonPager QTabBar::tab { color: %3; padding: 4px 14px; background: transparent; }"
               "#RibbonPager QTabBar::tab:selected { background: %2; color: %4; border: 1px solid %5;"
               " border-bottom: none; }"
               "#RibbonPager QTabBar::tab:hover:!selected { background: %5; color: %6; }"
               "#RibbonPager QStackedWidget { background: %2; }"
               "#RibbonPager QStackedWidget QLabel, #RibbonPager QStackedWidget QToolButton { color: %4; }"
               // One box for every state, so that a button keeps its size when it is hovered.
               "#RibbonPager QToolButton { border: 1px solid transparent; padding: 0px; }"
               // Room for the arrow of a button with a menu, beside its text rather than over it.
               "#RibbonPager QToolButton[popupMode=\"1\"] { padding-right: 13px; }"
               "#RibbonPager QToolButton[popupMode=\"2\"] { padding-right: 10px; }"
               "#RibbonPager QToolButton::menu-button { width: 12px; border: none; }"
               "#RibbonPager QToolButton:hover { background: %5; color: %6; }"
               "#RibbonPager QToolButton:disabled { color: %7; }"
               "#QuickAccessBar { border: 1px solid #FFFFFF; }"
               "QStatusBar { background: %2; }"
               "QStatusBar QLabel { color: %4; }"
               "QMenu { background: %8; color: %9; }"
               "QMenu::item:selected { background: %5; color: %6; }"
               "QMenu::item:disabled { color: %10; }")
        .arg(dock, tool, Hex(PagerText(style)), Hex(toolText), Hex(style.accent),
             Hex(TextColourOn(style.accent, style.accent)), Hex(Middle(toolText, style.toolEnd)),
             Hex(style.toolStart), Hex(menuText))
        .arg(Hex(Middle(menuText, style.toolStart)));
}

} // namespace RavoPlatform
