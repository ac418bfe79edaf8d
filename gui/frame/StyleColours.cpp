#include "gui/frame/StyleColours.h"

#include "platform/StyleTable.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace {

// The controls whose texts lie straight on the window colour.
const QStringList &Captions()
{
    static const QStringList captions = {QStringLiteral("QLabel"), QStringLiteral("QGroupBox"),
                                         QStringLiteral("QRadioButton"), QStringLiteral("QCheckBox"),
                                         QStringLiteral("QToolButton[autoRaise=\"true\"]")};
    return captions;
}

QString Selectors(const QString &scope, const QStringList &types, const QString &state)
{
    QStringList selectors;
    for (const QString &type : types)
        selectors << scope + type + state;
    return selectors.join(QStringLiteral(", "));
}

// The tick of a checked box in the text colour's lightness: light text, light tick.
QString TickImage(const QColor &text)
{
    return text.lightness() > 127 ? QStringLiteral(":/marks/tick-light.png") : QStringLiteral(":/marks/tick-dark.png");
}

// The captions under `scope` in `text`, or `off` when disabled. The boxes of check boxes and the
// circles of radio buttons lie on `under`, framed in the text colour, so that they show on a dark
// window as on a light one; a checked box shows a tick of the text's lightness, a chosen circle is
// filled with the text colour.
QString CaptionRules(const QString &scope, const QColor &text, const QColor &off, const QColor &under)
{
    const QStringList marks = {QStringLiteral("QCheckBox::indicator"), QStringLiteral("QRadioButton::indicator")};
    const QStringList circles = {QStringLiteral("QRadioButton::indicator")};
    const QStringList boxes = {QStringLiteral("QCheckBox::indicator")};
    return QStringLiteral("%1 { color: %2; } %3 { color: %4; }"
                          " %5 { width: 10px; height: 10px; border: 1px solid %2; background: %6; }"
                          " %7 { border-color: %4; } %8 { background: %2; } %9 { background: %4; }")
               .arg(Selectors(scope, Captions(), QString()), text.name(),
                    Selectors(scope, Captions(), QStringLiteral(":disabled")), off.name(),
                    Selectors(scope, marks, QString()), under.name(), Selectors(scope, marks, QStringLiteral(":disabled")),
                    Selectors(scope, circles, QStringLiteral(":checked")))
               .arg(Selectors(scope, circles, QStringLiteral(":checked:disabled")))
           + QStringLiteral(" %1 { image: url(%2); }").arg(Selectors(scope, boxes, QStringLiteral(":checked")), TickImage(text))
           + QStringLiteral(" %1QRadioButton::indicator { border-radius: 6px; } ").arg(scope);
}

// Where the standard colours are kept under a dialog's sheet: the pages of a tab widget, whose pane
// keeps the standard colour, and Qt's own dialogs the dialog opens (the file chooser, message
// boxes, prompts), which keep the standard window colour.
const QStringList &StandardScopes()
{
    static const QStringList scopes = {QStringLiteral("QTabWidget "), QStringLiteral("QFileDialog "),
                                       QStringLiteral("QMessageBox "), QStringLiteral("QInputDialog ")};
    return scopes;
}

// The main window's style sheet, which reaches its dialogs, gives their controls the standard
// palette again, whose dark texts would not read on a dark window colour. So the captions take the
// window's text colour by a sheet of the dialog's own; those in the standard scopes keep the
// standard text. Where the window's text is the standard one nothing needs changing.
QString ReadableCaptionsSheet(const QPalette &window)
{
    const QPalette &standard = QApplication::palette();
    const QColor text = window.color(QPalette::WindowText);
    if (text == standard.color(QPalette::WindowText))
        return {};
    const QColor under = window.color(QPalette::Window);
    // A pressed flat button lies on the standard button colour, not on the window's.
    const QString pressedFlat = QStringLiteral(" QToolButton[autoRaise=\"true\"]:checked { color: %1; }")
                                    .arg(standard.color(QPalette::ButtonText).name());
    QString sheet = CaptionRules(QString(), text, RavoPlatform::Middle(text, under), under) + pressedFlat;
    for (const QString &standardScope : StandardScopes())
        sheet += CaptionRules(standardScope, standard.color(QPalette::WindowText),
                              standard.color(QPalette::Disabled, QPalette::WindowText), standard.color(QPalette::Base));
    return sheet;
}

} // namespace

TGradientStyler StyleGradient(int style_index)
{
    if (!RavoPlatform::IsStyleIndex(style_index))
        return {};
    const RavoPlatform::TRavoStyle &style = RavoPlatform::GetStyle(style_index);
    return {style.toolStart, style.toolEnd, style.dockEnd, style.dockStart};
}

QColor GradientText(const TGradientStyler &styler)
{
    if (!styler.ColorMirror.isValid())
        return RavoPlatform::TextColourOn(styler.Color, styler.ColorTo);
    // The upper half of a cell holds one gradient, the lower half the other.
    return RavoPlatform::TextColourOn(RavoPlatform::Middle(styler.Color, styler.ColorTo),
                                      RavoPlatform::Middle(styler.ColorMirror, styler.ColorMirrorTo));
}

void TakeWindowColour(QWidget &dialog, const QWidget *owner)
{
    if (!owner)
        return;
    dialog.setPalette(owner->window()->palette());
    dialog.setStyleSheet(ReadableCaptionsSheet(dialog.palette()));
}
