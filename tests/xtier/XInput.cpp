/*
 * Sends keys, typed text, pointer moves and clicks to X by running xdotool once per call, and
 * turns a run that times out or exits badly into a test failure. Click picks a point on the
 * widget's visible part and goes through ClickAt, which moves the pointer before clicking.
 */
#include "tests/xtier/XInput.h"

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace XInput {

namespace {

bool RunXdotool(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.setProcessChannelMode(QProcess::ForwardedChannels);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // A run that outlasts WaitMs is killed and awaited again, so it does not outlive the call.
    if (!xdotool.waitForFinished(WaitMs)) {
        ADD_FAILURE() << "xdotool " << arguments.join(u' ').toStdString() << ": "
                      << xdotool.errorString().toStdString();
        xdotool.kill();
        xdotool.waitForFinished(WaitMs);
        return false;
    }
    // Only a normal exit with code 0 counts as sent.
    const bool sent = xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    EXPECT_TRUE(sent) << "xdotool " << arguments.join(u' ').toStdString();
    return sent;
}

} // namespace

bool Keys(const QStringList &keys)
{
    return RunXdotool(QStringList{QStringLiteral("key")} + keys);
}

bool Type(const QString &text)
{
    return RunXdotool({QStringLiteral("type"), QStringLiteral("--"), text});
}

bool MoveTo(const QWidget &widget, QPoint at)
{
    const QPoint global = widget.mapToGlobal(at);
    // A point off the screen is refused before xdotool runs.
    if (!widget.screen()->geometry().contains(global)) {
        ADD_FAILURE() << widget.metaObject()->className() << " " << widget.objectName().toStdString()
                      << " lies off the screen there";
        return false;
    }
    // No --sync: it would wait for ever when the pointer is already there; X keeps the order anyway.
    return RunXdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

bool Click(const QWidget &widget)
{
    // The middle of what the screen shows of it: X moves no pointer past the screen's edge.
    const QRect onWidget(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    const QRect onScreen = onWidget.intersected(widget.screen()->geometry());
    // A widget 200 wide at global x -100 shows 0..99, whose centre, global x 49, is widget x 149;
    // a widget wholly off the screen falls back to its own centre, which MoveTo then refuses.
    const QPoint middle = onScreen.isEmpty() ? widget.rect().center() : widget.mapFromGlobal(onScreen.center());
    return ClickAt(widget, middle);
}

bool ClickAt(const QWidget &widget, QPoint at, int button)
{
    // No click is sent when the move failed.
    return MoveTo(widget, at) && RunXdotool({QStringLiteral("click"), QString::number(button)});
}

} // namespace XInput
