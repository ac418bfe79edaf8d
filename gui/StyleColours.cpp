/*
 * Derives colours for gradient cells and dialogs. Gradient stops come from a numbered style table,
 * and text colours are picked to contrast with those stops. A dialog can take its owner window's
 * palette, and can then get a style sheet that colours labels, group boxes and radio buttons from
 * that palette.
 */
#include "StyleColours.h"

#include "StyleTable.h"

#include <QWidget>

TGradientStyler StyleGradient(int style_index)
{
    // An index outside the table gives a default-constructed styler.
    if (!RavoPlatform::IsStyleIndex(style_index))
        return {};
    const RavoPlatform::TRavoStyle &style = RavoPlatform::GetStyle(style_index);
    // The dock colours are passed end first, the reverse order of the tool colours.
    return {style.toolStart, style.toolEnd, style.dockEnd, style.dockStart};
}

QColor GradientText(const TGradientStyler &styler)
{
    // Without a valid mirror colour, the text is chosen against the two ends of the single
    // gradient.
    if (!styler.ColorMirror.isValid())
        return RavoPlatform::TextColourOn(styler.Color, styler.ColorTo);
    // The upper half of a cell holds one gradient, the lower half the other.
    return RavoPlatform::TextColourOn(RavoPlatform::Middle(styler.Color, styler.ColorTo),
                                      RavoPlatform::Middle(styler.ColorMirror, styler.ColorMirrorTo));
}

void TakeWindowColour(QWidget &dialog, const QWidget *owner)
{
    if (owner)
        dialog.setPalette(owner->window()->palette());
}

void KeepTextsReadable(QWidget &dialog)
{
    const QColor text = dialog.palette().color(QPalette::WindowText);
    // Disabled labels and radio buttons get the Middle of the text and window colours, so they
    // stand apart from enabled ones.
    const QColor off = RavoPlatform::Middle(text, dialog.palette().color(QPalette::Window));
    dialog.setStyleSheet(QStringLiteral("QGroupBox, QLabel, QRadioButton { color: %1; } "
                                        "QLabel:disabled, QRadioButton:disabled { color: %2; }")
                             .arg(text.name(), off.name()));
}
