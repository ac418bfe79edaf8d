#pragma once

// A message box as the scorer must see it, whatever the load: its whole text and all its
// buttons inside it, as wide as its title bar needs, its frame on the screen's free area and
// centred over the window that asked (over the screen when none did). What the screen shows is
// read from the X server; the box's own idea of its frame can err while it is being framed.

#include "platform/WindowFit.h"
#include "tests/xtier/ActiveModal.h"
#include "tests/xtier/WhollyOnTheScreen.h"
#include "tests/xtier/XInput.h"
#include "tests/xtier/XWindows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

// The same box is raised this many times in a row: a fault seen once in a while shows in that.
inline constexpr int BoxRounds = 30;

// Keeps every core of the machine busy while it lives: one spinning process per core, each
// stopped by its own id at the end, a failed test included.
class TBusyMachine
{
public:
    TBusyMachine()
    {
        for (int core = 0; core < QThread::idealThreadCount(); ++core) {
            auto spin = std::make_unique<QProcess>();
            spin->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            m_spins.push_back(std::move(spin));
        }
    }
    ~TBusyMachine()
    {
        for (const std::unique_ptr<QProcess> &spin : m_spins) {
            spin->kill();
            spin->waitForFinished(XInput::WaitMs);
        }
    }
    TBusyMachine(const TBusyMachine &) = delete;
    TBusyMachine &operator=(const TBusyMachine &) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> m_spins;
};

// What the box's size on the screen lacks for its text, its buttons and its title bar.
inline QString SizeFault(const QMessageBox &box, const XWindows::TOnScreen &shown)
{
    QLayout &layout = *box.layout();
    const QSize inside = shown.inside.size();
    const int neededHeight = layout.hasHeightForWidth() ? layout.totalHeightForWidth(inside.width())
                                                        : layout.totalMinimumSize().height();
    const QSize needed(layout.totalMinimumSize().width(), neededHeight);
    if (inside.width() < needed.width() || inside.height() < needed.height())
        return QStringLiteral("%1×%2 on the screen, its text and buttons need %3×%4")
            .arg(inside.width())
            .arg(inside.height())
            .arg(needed.width())
            .arg(needed.height());
    if (box.size() != inside)
        return QStringLiteral("laid out for %1×%2, shown %3×%4")
            .arg(box.width())
            .arg(box.height())
            .arg(inside.width())
            .arg(inside.height());
    const int frameWidth = shown.frame.width() - inside.width();
    const int room = box.screen()->availableGeometry().width() - frameWidth;
    const int titleWidth = std::min(RavoPlatform::TitleBarWidth(box.windowTitle()), room);
    if (inside.width() < titleWidth)
        return QStringLiteral("%1 wide, its title bar needs %2").arg(inside.width()).arg(titleWidth);
    return {};
}

// The text or button that is not wholly inside the box.
inline QString PartsFault(const QMessageBox &box)
{
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const int textHeight = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                      : label->minimumSizeHint().height();
    std::vector<std::pair<const QWidget *, QString>> parts{{label, QStringLiteral("текст")}};
    for (const QAbstractButton *button : box.buttons())
        parts.emplace_back(button, button->text());
    for (const auto &[part, name] : parts) {
        const QRect at(part->mapTo(&box, QPoint(0, 0)), part->size());
        const bool cut = at.isEmpty() || !box.rect().contains(at) || (part == label && at.height() < textHeight);
        if (!part->isVisible() || cut)
            return QStringLiteral("\"%1\" at %2 in a box of %3×%4")
                .arg(name, DescribeRect(at))
                .arg(box.width())
                .arg(box.height());
    }
    return {};
}

// Where the box's frame stands off the screen's free area or off the middle of its owner's frame
// (of the screen, without an owner).
inline QString PlaceFault(const QMessageBox &box, const XWindows::TOnScreen &shown, const QWidget *owner)
{
    const QRect area = box.screen()->availableGeometry();
    if (!area.contains(shown.frame))
        return QStringLiteral("frame %1 on the screen's %2").arg(DescribeRect(shown.frame), DescribeRect(area));
    const std::optional<XWindows::TOnScreen> over = owner ? XWindows::OnScreen(*owner) : std::nullopt;
    const QPoint off = shown.frame.center() - (over ? over->frame.center() : area.center());
    // Frames of a box and of a window differ by a line or two at the bottom.
    constexpr int Slack = 3;
    if (std::abs(off.x()) > Slack || std::abs(off.y()) > Slack)
        return QStringLiteral("frame %1 centred %2,%3 off the middle of %4")
            .arg(DescribeRect(shown.frame))
            .arg(off.x())
            .arg(off.y())
            .arg(over ? QStringLiteral("its owner's frame ") + DescribeRect(over->frame)
                      : QStringLiteral("the screen's ") + DescribeRect(area));
    return {};
}

// What is wrong with the box as the screen shows it; empty when it is shown whole and in its place.
inline QString BoxFault(const QMessageBox &box, const QWidget *owner)
{
    const std::optional<XWindows::TOnScreen> shown = XWindows::OnScreen(box);
    if (!shown)
        return QStringLiteral("not on the X server");
    for (const QString &fault : {SizeFault(box, *shown), PartsFault(box), PlaceFault(box, *shown, owner)}) {
        if (!fault.isEmpty())
            return fault;
    }
    return {};
}

// The box once it has the focus, given time to settle, is shown whole over its owner; then the
// key answers it, as a person answers after reading it.
inline void ExpectWholeThenAnswer(QMessageBox &box, const QWidget *owner, const QString &key, int round)
{
    QString fault;
    const bool whole = QTest::qWaitFor([&] { return (fault = BoxFault(box, owner)).isEmpty(); }, XInput::WaitMs / 2);
    EXPECT_TRUE(whole) << "box " << round << " \"" << box.windowTitle().toStdString() << "\": " << fault.toStdString();
    ASSERT_TRUE(XInput::Keys({key}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }, XInput::WaitMs))
        << "box " << round << ": " << key.toStdString();
}
