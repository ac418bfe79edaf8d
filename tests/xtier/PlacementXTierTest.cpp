// Every window of Ravo32 on the smallest screen scorers use, 1024×600, with the window manager's
// frame around it and clean settings: the frame, title bar included, lies inside the screen and
// the buttons that close the window can be seen and pressed.
#include "ActiveModal.h"
#include "EntryCommands.h"
#include "MainWindowFixture.h"
#include "OutputCommands.h"
#include "ReportCommands.h"
#include "TMainActions.h"
#include "TOnlineDialogs.h"
#include "TestGames.h"
#include "XInput.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

using PlacementXTierTest = MainWindowFixture;

QString Describe(const QRect &r)
{
    return QStringLiteral("%1×%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

bool IsClosingButton(const QPushButton &button)
{
    static const QStringList texts{QStringLiteral("ОК"), QStringLiteral("OK"), QStringLiteral("Отмена"),
                                   QStringLiteral("Закрыть"), QStringLiteral("Выход")};
    return button.isVisible() && texts.contains(button.text().remove(QLatin1Char('&')));
}

// Waits (bounded) for the window manager and the window to settle, then checks the frame and the
// closing buttons against the screen's available area.
void ExpectWhollyOnTheScreen(const QWidget &window, const QString &name)
{
    const QRect area = window.screen()->availableGeometry();
    const bool inside = QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }, XInput::WaitMs);
    EXPECT_TRUE(inside) << name.toStdString() << ": frame " << Describe(window.frameGeometry()).toStdString()
                        << " on " << Describe(area).toStdString();
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        if (!IsClosingButton(*button))
            continue;
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(area.contains(onScreen)) << name.toStdString() << ", \"" << button->text().toStdString()
                                             << "\": " << Describe(onScreen).toStdString();
    }
}

} // namespace

TEST_F(PlacementXTierTest, EveryWindowLiesInsideTheSmallScreenWithItsButtons)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    BindOutputCommands(main);
    BindReportCommands(main);
    main.SetOnlineDialogs(std::make_unique<TOnlineDialogs>(main));
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs));
    ExpectWhollyOnTheScreen(main, QStringLiteral("главное окно"));
    main.StartNewData(MakeGame({4, 4}, {"10101010", "01010101", "11110000"}).get(), QStringLiteral("Старт"), false, false);

    const TMainActions &a = main.Actions();
    const struct
    {
        QAction *command;
    } commands[] = {{a.ActRegister}, {a.ActDigEnter}, {a.ActStatTeam}, {a.ActStatAll},  {a.ActChamp},
                    {a.ActOutResult}, {a.ActReport}, {a.ActOutputSettings}, {a.ActTimerSett},
                    {a.ActInternetSettings}, {a.ActGamesServer}};
    for (const auto &c : commands) {
        const QString name = c.command->text();
        ASSERT_TRUE(c.command->isEnabled()) << name.toStdString();
        TActiveModal<QDialog> window([&](QDialog &dialog) { ExpectWhollyOnTheScreen(dialog, name); });
        QTimer::singleShot(0, c.command, &QAction::trigger);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.Finished(); }, 3 * XInput::WaitMs)) << name.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs)) << name.toStdString();
    }
}
