/*
 * Checks the main window's frame: command enabling at start and after EnableGameCommands,
 * shortcuts and switches, status bar panels, styles and the style menu, and help pages. It also
 * covers the splash and automation start, the command line switches, the about form's timer,
 * ribbon caption widths and markup in names. Most tests start the window through MainWindowFixture
 * and observe it through its accessors and the fixture's recorders: m_opener for opened pages,
 * m_splashes for splash shows and m_prompter for messages.
 */
#include "tests/ravo/support/MainWindowFixture.h"

#include "core/settings/CommandLine.h"
#include "gui/frame/TAboutForm.h"
#include "platform/StyleTable.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRibbon.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/MarkupText.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

using namespace Ravo;

using namespace RavoPlatform;

using TFormMainFrameTest = MainWindowFixture;

TEST_F(TFormMainFrameTest, GameCommandsEnableOnlyWhereAHandlerIsBound)
{
    TFormMain &window = Start();
    TMainActions &a = window.Actions();
    // Commands enabled from the start, with no game open.
    for (QAction *on : {a.ActExit, a.ActAbout, a.ActHelp, a.ActResetSettWindows, a.ActResetTeamsBuffer,
                        a.ActHiRating, a.ActOutTeam, a.ActWideHilight, a.ActStoreUser, a.ActTimerStart,
                        a.ActNew, a.ActOpenFile})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    // These stay disabled until a game or handler makes them usable.
    for (QAction *off : {a.ActSaveFile, a.ActRegister, a.ActUndo,
                         a.ActGamesServer, a.ActOfficialOnly, a.ActRemindUpdates})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    window.EnableGameCommands();
    // Once game commands are enabled, only these members of GameCommands turn on, and all the
    // others stay disabled.
    const QList<QAction *> withHandlers{a.ActOfficialOnly, a.ActAllPlus, a.ActAllMinus, a.ActInverse, a.ActCount,
                                        a.ActMix, a.ActSaveAsFile};
    for (QAction *command : a.GameCommands())
        EXPECT_EQ(command->isEnabled(), withHandlers.contains(command)) << command->objectName().toStdString();
}

TEST_F(TFormMainFrameTest, TheOutputBarsOptionButtonRunsTheOutputSettingsOnceTheyAreThere)
{
    TFormMain &window = Start();
    QToolButton *option = window.Ribbon().OutputOptionButton;
    ASSERT_NE(option, nullptr);
    // The option button stays disabled until ActOutputSettings has a handler and is switched on.
    EXPECT_FALSE(option->isEnabled());
    int runs = 0;
    window.BindCommand(window.Actions().ActOutputSettings, [&runs] { ++runs; });
    window.SetActionOn(window.Actions().ActOutputSettings, true);
    // One click runs the bound handler exactly once.
    option->click();
    EXPECT_EQ(runs, 1);
}

TEST_F(TFormMainFrameTest, ShortcutsSetAtStartAndCheckableSwitches)
{
    TFormMain &window = Start();
    TMainActions &a = window.Actions();
    // The keypad modifier ties these commands to the numeric keypad's keys rather than the main
    // keyboard's.
    EXPECT_EQ(a.ActAllPlus->shortcut(), QKeySequence(QKeyCombination(Qt::KeypadModifier, Qt::Key_Plus)));
    EXPECT_EQ(a.ActAllMinus->shortcut(), QKeySequence(QKeyCombination(Qt::KeypadModifier, Qt::Key_Minus)));
    EXPECT_EQ(a.ActInverse->shortcut(), QKeySequence(QKeyCombination(Qt::KeypadModifier, Qt::Key_Asterisk)));
    EXPECT_EQ(a.ActSaveAsFile->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(a.ActAllPlus->text(), QStringLiteral("\"Взяли все\""));
    EXPECT_TRUE(a.ActOfficialOnly->isCheckable());
    EXPECT_FALSE(a.ActCount->isCheckable());
    // Every command's key works wherever the focus is in the window.
    for (QAction *action : a.All())
        EXPECT_TRUE(window.actions().contains(action)) << action->objectName().toStdString();
}

TEST_F(TFormMainFrameTest, StatusBarShowsTheProgramTextVersionAndDate)
{
    TFormMain &window = Start();
    // Panels 0 and 2 hold program text, panel 1 the version and panel 3 the date.
    EXPECT_FALSE(window.PanelText(0).isEmpty());
    EXPECT_FALSE(window.PanelText(2).isEmpty());
    EXPECT_TRUE(window.PanelText(1).startsWith(QStringLiteral("Версия: ")));
    EXPECT_EQ(window.PanelText(3).size(), 10); // DD/MM/YYYY
    // One tick is called directly so the clock panel gets filled in.
    window.TimerTimer();
    EXPECT_EQ(window.PanelText(4).size(), 8); // HH:MM:SS
}

TEST_F(TFormMainFrameTest, EveryStyleRecoloursWindowAndGridAndAnIndexBeyondTheTableKeepsTheStyler)
{
    TFormMain &window = Start();
    // For every valid index, the grid takes dockEnd, the fixed cells dockStart, and the window
    // palette dockEnd.
    for (int index = 0; index < StyleCount; ++index) {
        window.ApplyStyle(index);
        const TRavoStyle &style = GetStyle(index);
        EXPECT_EQ(window.StylerIndex(), index);
        EXPECT_EQ(window.GridColor(), style.dockEnd) << index;
        EXPECT_EQ(window.GridFixedColor(), style.dockStart) << index;
        EXPECT_EQ(window.palette().color(QPalette::Window), style.dockEnd) << index;
    }
    window.ApplyStyle(3);
    // A red palette reveals whether the next call repaints.
    window.setPalette(QPalette(Qt::red));
    // 14 is one past the last valid index of the fourteen styles. The styler stays at 3, and the
    // window's colours are set back to style 3's, replacing the red.
    window.ApplyStyle(14);
    EXPECT_EQ(window.StylerIndex(), 3);
    EXPECT_EQ(window.palette().color(QPalette::Window), GetStyle(3).dockEnd);
    // A far larger index also leaves the styler at 3.
    window.ApplyStyle(65535);
    EXPECT_EQ(window.StylerIndex(), 3);
}

TEST_F(TFormMainFrameTest, StyleMenuHoldsTheFourteenStylesAsRadioItemsThenWideHighlight)
{
    TFormMain &window = Start();
    const QList<QAction *> &items = window.Ribbon().StyleItems();
    ASSERT_EQ(items.size(), StyleCount);
    EXPECT_EQ(items.at(4)->text(), QStringLiteral("MS Office 2003 Синяя"));
    items.at(7)->trigger();
    EXPECT_EQ(window.StylerIndex(), 7);
    EXPECT_TRUE(items.at(7)->isChecked());
    const QList<QAction *> menu = window.Ribbon().StyleMenu()->actions();
    ASSERT_GE(menu.size(), 2);
    // The second-to-last menu entry is a separator and the last is the wide highlight switch.
    EXPECT_TRUE(menu.at(menu.size() - 2)->isSeparator());
    EXPECT_EQ(menu.constLast(), window.Actions().ActWideHilight);
}

TEST_F(TFormMainFrameTest, HelpEntryPointsOpenTheirPagesAndAMissingPageDoesNothing)
{
    // Empty pages are enough here, because only whether a file exists decides if it opens.
    const QString help = m_tmp.filePath(QStringLiteral("bin/help/"));
    QDir().mkpath(help);
    for (const QString &page : {QStringLiteral("main.html"), QStringLiteral("contents.html"), QStringLiteral("page3.html")}) {
        QFile file(help + page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TFormMain &window = Start();
    window.Actions().ActHelp->trigger();
    window.Ribbon().AppMenuHelp->trigger();
    // The ribbon's help button opens the page numbered one past the active page index: index 2
    // gives page3.html.
    window.Ribbon().SetActivePage(2);
    window.Ribbon().HelpButton->click();
    window.Ribbon().SetActivePage(4);
    window.Ribbon().HelpButton->click(); // page5.html is missing
    // Exactly three opens, so the missing page5.html opened nothing.
    ASSERT_EQ(m_opener.opened.size(), 3);
    EXPECT_EQ(m_opener.opened.at(0), QUrl::fromLocalFile(help + QStringLiteral("main.html")));
    EXPECT_EQ(m_opener.opened.at(1), QUrl::fromLocalFile(help + QStringLiteral("contents.html")));
    EXPECT_EQ(m_opener.opened.at(2), QUrl::fromLocalFile(help + QStringLiteral("page3.html")));
}

TEST_F(TFormMainFrameTest, SplashIsShownAtTheFirstShowOnlyWithoutTheAutomationSwitch)
{
    TFormMain &window = Start();
    window.FormShow();
    // m_splashes counts the splash screens shown.
    EXPECT_EQ(m_splashes, 1);

    TFormMain &automated = Restart({RavoCommandLine::AutomationSwitch});
    EXPECT_TRUE(automated.IsAutomated());
    automated.FormShow();
    // The count stays at 1: an automated start shows no splash and the window stays hidden.
    EXPECT_EQ(m_splashes, 1);
    EXPECT_FALSE(automated.isVisible());
}

TEST(CommandLineTest, AutomationAndOpenSwitches)
{
    using namespace RavoCommandLine;
    // The automation switch counts only as the first argument and in exact case.
    EXPECT_FALSE(IsRunAutomated({}));
    EXPECT_TRUE(IsRunAutomated({AutomationSwitch}));
    EXPECT_TRUE(IsRunAutomated({AutomationSwitch, QStringLiteral("x")}));
    EXPECT_FALSE(IsRunAutomated({AutomationSwitch.toUpper()}));
    EXPECT_FALSE(IsRunAutomated({QStringLiteral("x"), AutomationSwitch}));
    // FileToOpen needs the exact-case open switch followed by a name, and gives an empty string
    // otherwise.
    EXPECT_EQ(FileToOpen({OpenSwitch, QStringLiteral("a.cgk")}), QStringLiteral("a.cgk"));
    EXPECT_EQ(FileToOpen({OpenSwitch}), QString());
    EXPECT_EQ(FileToOpen({QStringLiteral("a.cgk")}), QString());
    EXPECT_EQ(FileToOpen({OpenSwitch.toUpper(), QStringLiteral("a.cgk")}), QString());
}

TEST(TAboutFormTest, ClosesItselfOnTheThirtyFirstTickAndAtAClick)
{
    TAboutForm splash(QStringLiteral("1.2.3"), nullptr);
    EXPECT_EQ(splash.VersLabel->text(), QStringLiteral("1.2.3"));
    // The splash keeps a fixed size of 302 by 235.
    EXPECT_EQ(splash.size(), QSize(302, 235));
    splash.show();
    // Thirty ticks leave it shown with its timer running. The thirty-first closes it and stops the
    // timer.
    for (int tick = 1; tick <= 30; ++tick)
        splash.TimerTimer();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.Timer->isActive());
    splash.TimerTimer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer->isActive());

    TAboutForm clicked(QString(), nullptr);
    clicked.show();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // A mouse button release alone closes the form and stops its timer before any tick.
    QApplication::sendEvent(&clicked, &release);
    EXPECT_FALSE(clicked.isVisible());
    EXPECT_FALSE(clicked.Timer->isActive());
}

TEST_F(TFormMainFrameTest, RibbonCaptionsStayWholeInTheStartSizeWindow)
{
    TFormMain &window = Start();
    window.show();
    window.FormShow();
    window.resize(998, 602);
    auto *tabs = window.Ribbon().findChild<QTabBar *>(QStringLiteral("RibbonTabs"));
    ASSERT_NE(tabs, nullptr);
    // Each tab is shown in turn and events are processed so its layout is applied. Every visible
    // button with a caption must then be at least as wide as its size hint, so no caption is
    // clipped.
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        for (const QToolButton *button : window.Ribbon().findChildren<QToolButton *>()) {
            if (button->isVisible() && !button->text().isEmpty()) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            }
        }
    }
}

// A game's name and its groups come from files and the bus: markup in them shows as text in the
// ribbon's caption and in the group box's tip.
TEST_F(TFormMainFrameTest, MarkupInGameAndGroupNamesShowsAsText)
{
    // TMarkupText wraps a text in markup through Around, so the same wrapped string can be both
    // set and expected.
    const TMarkupText markup;
    TFormMain &window = Start();
    window.show();
    auto game = MakeGame({3}, {QStringLiteral("110"), QStringLiteral("011")});
    game->SetGameName(markup.Around(QStringLiteral("Игра")));
    PutInGroup(*game, 0, markup.Around(QStringLiteral("Высшая")));
    PutInGroup(*game, 1, markup.Around(QStringLiteral("Высшая")));
    window.Document().OpenGame(game->GetCopy(), {.comment = QStringLiteral("Новая игра")});

    auto *caption = window.Ribbon().findChild<QLabel *>(QStringLiteral("PagerCaption"));
    ASSERT_NE(caption, nullptr);
    // The caption shows the markup as literal characters and does not render it.
    EXPECT_TRUE(ReadableText(*caption).contains(markup.Around(QStringLiteral("Игра"))));
    EXPECT_FALSE(DrawsMarkupPicture(*caption));

    QComboBox *groups = window.Ribbon().GroupsBox;
    groups->setCurrentIndex(groups->findText(markup.Around(QStringLiteral("Высшая"))));
    // Resting the mouse on the group box brings up its tooltip label, which is checked the same
    // way.
    QLabel *tip = RestMouseOn(*groups);
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(DrawsMarkupPicture(*tip));
    EXPECT_EQ(ReadableText(*tip), markup.Around(QStringLiteral("Высшая")));
    // The tip is hidden so it does not stay shown after the test.
    QToolTip::hideText();
}
