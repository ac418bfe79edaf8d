#pragma once

// Pictures of the main window's commands. The desktop's icon theme gives them where it has the
// names; otherwise a small drawing of our own stands in, so that a bare machine shows them too.

#include <QIcon>
#include <QString>

class TMainActions;

// The theme's icon of a freedesktop name, or our drawing of it (empty for an unknown name).
QIcon CommandIcon(const QString &themeName);
// A check box, ticked in the icon's On state: the face of the switches.
QIcon SwitchIcon();
// Gives every command its picture and every switch the check box.
void AssignCommandIcons(TMainActions &actions);
