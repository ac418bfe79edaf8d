#pragma once

// Acts on the next modal dialog of a kind once it is up and the window manager has given it the
// focus, from inside the dialog's own event loop. A dialog that never comes up within the wait
// fails the test; one that the act left open is closed, so that the test goes on. The watch ends
// with the object at the latest, so that it never acts in another test.
//
//     TActiveModal<TDigForm> entry([&](TDigForm &form) { ... });
//     XInput::Keys({QStringLiteral("ctrl+d")});
//     Eventually([&] { return entry.Finished(); });

#include "tests/xtier/XInput.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

template <typename Dialog>
class TActiveModal
{
public:
    explicit TActiveModal(std::function<void(Dialog &)> act)
        : m_act(std::move(act))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start();
    }

    // True once the act is over, or the dialog never came up.
    bool Finished() const { return m_finished; }

private:
    void Look()
    {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isActiveWindow()) {
            m_timer.stop();
            m_act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
            m_finished = true;
        } else if (m_deadline.hasExpired()) {
            m_timer.stop();
            ADD_FAILURE() << Dialog::staticMetaObject.className() << " never came up with the focus";
            m_finished = true;
        }
    }

    std::function<void(Dialog &)> m_act;
    QDeadlineTimer m_deadline{XInput::WaitMs};
    QTimer m_timer;
    bool m_finished = false;
};
