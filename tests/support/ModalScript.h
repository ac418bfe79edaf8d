#pragma once

// Acts on the next modal dialog once it is up, from inside its own event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

template <typename Dialog>
void WhenModal(std::function<void(Dialog &)> act)
{
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (dialog) {
            act(*dialog);
            return;
        }
        WhenModal<Dialog>(act);
    });
}
