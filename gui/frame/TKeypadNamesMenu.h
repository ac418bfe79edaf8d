#pragma once

// A menu that names the keypad's keys as the keys themselves are labelled ("Num +"), where Qt
// writes the keypad modifier and the key joined by a plus of its own ("Num++", "Num+-").

#include <QMenu>

class QKeySequence;

// The shortcut as a menu shows it: a keypad key alone as "Num" and its character, any other in
// the desktop's own form.
QString ShortcutText(const QKeySequence &shortcut);

class TKeypadNamesMenu : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;

    // The item's text as the menu draws it: the caption, then a tab and the shortcut.
    QString ShownText(const QAction *action) const;

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
};
