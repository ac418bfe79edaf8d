#pragma once

// Watches a window whose command hands a file or page to another program that fails later, as a
// person at the window would: the command returns at once, the window's clock keeps ticking
// meanwhile, and the failure comes as a message box, which is answered with OK.

#include "tests/support/gui/ModalScript.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TLateMessage
{
public:
    explicit TLateMessage(QTimer &clock, std::source_location where = std::source_location::current())
    {
        QObject::connect(&clock, &QTimer::timeout, &m_watching, [this] {
            if (!m_shown)
                ++m_ticks_before;
        });
        WhenModal<QMessageBox>([this](QMessageBox &box) {
            m_shown = true;
            m_text = box.text();
            box.button(QMessageBox::Ok)->click();
        }, where);
    }

    bool Shown() const { return m_shown; }
    // Waits for the box as long as a slow desktop may take; false when none came.
    bool Wait() { return QTest::qWaitFor([this] { return m_shown; }, 15000); }
    // The clock's ticks from the watch's start until the box came up.
    int TicksBefore() const { return m_ticks_before; }
    QString Text() const { return m_text; }

private:
    QObject m_watching;
    bool m_shown = false;
    int m_ticks_before = 0;
    QString m_text;
};
