#pragma once

// Pictures of the main windows' commands. The desktop's icon theme gives them where it has the
// names; otherwise a small drawing of our own stands in, so that a bare machine shows them too.

#include <QIcon>
#include <QList>
#include <QString>

#include <vector>

class QAction;

// The theme's icon of a freedesktop name, or our drawing of it (empty for an unknown name).
QIcon CommandIcon(const QString &themeName);
// A check box, ticked in the icon's On state: the face of the switches.
QIcon SwitchIcon();

struct TIconOf
{
    QAction *action;
    const char *themeName;
};
// Gives every listed command its picture and every switch of all the check box.
void AssignIcons(const std::vector<TIconOf> &icons, const QList<QAction *> &all);
