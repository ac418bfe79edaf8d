/*
 * Replaces the shortcut part of a menu item's drawn text with ShortcutText's form, so that a
 * single keypad key reads "Num" plus its character. ShownText gives the same text the menu paints.
 */
#include "gui/frame/TKeypadNamesMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QStyleOptionMenuItem>

QString ShortcutText(const QKeySequence &shortcut)
{
    // Only a one-key sequence whose sole modifier is the keypad is renamed; a keypad key with
    // Ctrl, or any key chord, keeps Qt's text.
    if (shortcut.count() == 1 && shortcut[0].keyboardModifiers() == Qt::KeypadModifier)
        return QStringLiteral("Num ") + QKeySequence(shortcut[0].key()).toString(QKeySequence::NativeText);
    return shortcut.toString(QKeySequence::NativeText);
}

QString TKeypadNamesMenu::ShownText(const QAction *action) const
{
    QStyleOptionMenuItem option;
    initStyleOption(&option, action);
    return option.text;
}

void TKeypadNamesMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    const qsizetype tab = option->text.indexOf(QLatin1Char('\t'));
    // A caption that brings its own key text after a tab keeps it.
    if (tab >= 0 && !action->shortcut().isEmpty() && !action->text().contains(QLatin1Char('\t')))
        option->text = option->text.left(tab + 1) + ShortcutText(action->shortcut());
}
