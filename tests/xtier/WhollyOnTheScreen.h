#pragma once

// Whether a window, framed by the window manager, lies wholly inside its screen's available area
// with the buttons that close it.

#include "tests/xtier/ActiveModal.h"
#include "tests/xtier/XInput.h"

#include <QAction>
#include <QDialog>

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

inline QString DescribeRect(const QRect &r)
{
    return QStringLiteral("%1×%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

inline bool IsClosingButton(const QPushButton &button)
{
    static const QStringList texts{QStringLiteral("ОК"), QStringLiteral("OK"), QStringLiteral("Отмена"),
                                   QStringLiteral("Закрыть"), QStringLiteral("Выход")};
    return button.isVisible() && texts.contains(button.text().remove(QLatin1Char('&')));
}

// Waits (bounded) for the window manager and the window to settle, then checks the frame and the
// closing buttons against the screen's available area.
inline void ExpectWhollyOnTheScreen(const QWidget &window, const QString &name)
{
    const QRect area = window.screen()->availableGeometry();
    const bool inside = QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }, XInput::WaitMs);
    EXPECT_TRUE(inside) << name.toStdString() << ": frame " << DescribeRect(window.frameGeometry()).toStdString()
                        << " on " << DescribeRect(area).toStdString();
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        if (!IsClosingButton(*button))
            continue;
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(area.contains(onScreen)) << name.toStdString() << ", \"" << button->text().toStdString()
                                             << "\": " << DescribeRect(onScreen).toStdString();
    }
}

// Opens each command's window from the main window in turn, checks it and closes it.
inline void ExpectEachCommandsWindowOnTheScreen(QWidget &main, const std::vector<QAction *> &commands)
{
    for (QAction *command : commands) {
        const QString name = command->text();
        ASSERT_TRUE(command->isEnabled()) << name.toStdString();
        TActiveModal<QDialog> window([&](QDialog &dialog) { ExpectWhollyOnTheScreen(dialog, name); });
        QTimer::singleShot(0, command, &QAction::trigger);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.Finished(); }, 3 * XInput::WaitMs)) << name.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs)) << name.toStdString();
    }
}
