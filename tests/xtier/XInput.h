#pragma once

// Keys and clicks as a keyboard and a mouse give them: through the X server's XTest extension
// (xdotool), so that the program receives them as X delivers them, in the window that has the
// focus. Each call returns once X has them; the test then waits for their effect.

#include <QPoint>
#include <QStringList>

class QWidget;

namespace XInput {

// The longest wait for anything the window manager or the program does in reply, in ms.
inline constexpr int WaitMs = 10000;

// Presses and releases each key in turn; a key is an X key name, with modifiers joined by
// '+': "ctrl+n", "KP_1", "KP_Enter", "Return".
bool Keys(const QStringList &keys);
// Types the text key by key on the keyboard's own keys.
bool Type(const QString &text);
// Moves the pointer to the point of the widget.
bool MoveTo(const QWidget &widget, QPoint at);
// Moves the pointer to the middle of the widget (of its part on the screen) and clicks the left
// button there.
bool Click(const QWidget &widget);
// Moves the pointer to the point of the widget and clicks a button there: 1 left, 3 right.
bool ClickAt(const QWidget &widget, QPoint at, int button = 1);

} // namespace XInput
