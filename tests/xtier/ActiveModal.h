#pragma once

// Acts on the next modal dialog of a kind once it is up and the window manager has given it the
// focus, from inside the dialog's own event loop; finished turns true when that is over. A dialog
// that never comes up within the wait fails the test; one that the act left open is closed, so
// that the test goes on.

#include "XInput.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

template <typename Dialog>
void WhenActiveModal(bool &finished, std::function<void(Dialog &)> act,
                     QDeadlineTimer deadline = QDeadlineTimer(XInput::WaitMs))
{
    finished = false;
    QTimer::singleShot(20, [&finished, act, deadline] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isActiveWindow()) {
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
            finished = true;
            return;
        }
        if (deadline.hasExpired()) {
            ADD_FAILURE() << Dialog::staticMetaObject.className() << " never came up with the focus";
            finished = true;
            return;
        }
        WhenActiveModal<Dialog>(finished, act, deadline);
    });
}
