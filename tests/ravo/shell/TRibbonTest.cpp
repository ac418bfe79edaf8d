/*
 * Drives the main window's ribbon through the fixture and checks what a user sees and does there.
 * The rating box and the last-question buttons recount the open game. Every page fits whole at
 * 1024×600 in every style, and its commands carry pictures. Texts keep a readable contrast, a long
 * caption is elided, the status panels stay apart, and nothing on the ribbon moves when the style
 * or the timer changes. The fixture helpers open a prepared game in a shown window, pick a style
 * or click a page tab, and process events after each step so that layouts and palettes settle
 * before a check. The free helpers collect the ribbon's text widgets and their rectangles in the
 * ribbon's coordinates.
 */
#include "tests/ravo/support/MainWindowFixture.h"

#include "core/settings/TKelSettings.h"
#include "gui/dialogs/TElidedLabel.h"
#include "platform/StyleTable.h"
#include "ravo/online/TOnlineDialogs.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TResultsGrid.h"
#include "ravo/shell/TRibbon.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/CaptionRoom.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace Ravo;

using namespace RavoKeys;
using namespace RavoPlatform;

namespace {

// The least contrast ratio that every checked pair of text and background colours must reach in
// each style.
constexpr double ReadableContrast = 4.5;

class TRibbonTest : public MainWindowFixture
{
protected:
    // Opens a game built from the tour sizes and one row of answers per team, in a window shown
    // and exposed at the start size, so that geometry and grabs are real. FormShow runs before the
    // game opens. The document receives a copy of the game, not the built one.
    TFormMain &StartWithGame(const std::vector<int> &tours, const QStringList &rows)
    {
        TFormMain &window = Start();
        // The online commands enabled, as the program has them, without a check of its own.
        window.Settings().SetBoolParameter(RemindAboutUpdates, false);
        window.SetOnlineDialogs(std::make_unique<TOnlineDialogs>(window));
        window.FormShow();
        auto game = MakeGame(tours, rows);
        game->SetGameName(QStringLiteral("Кубок города"));
        window.Document().OpenGame(game->GetCopy(), {.comment = QStringLiteral("Старт")});
        window.resize(1024, 600);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }
    // A game as scorers have it: named tours and groups, so that the boxes hold real texts.
    TFormMain &StartWithFullGame()
    {
        // Three teams over tours of three and two questions. The tour names and groups go in as
        // one committed edit made on a copy, so the ribbon updates from a single change.
        TFormMain &window = StartWithGame({3, 2}, {"110|01", "100|11", "000|10"});
        auto game = window.Document().GameCopy();
        game->SetTourName(0, QStringLiteral("Первый тур"));
        game->SetTourName(1, QStringLiteral("Второй тур"));
        PutInGroup(*game, 0, QStringLiteral("Высшая лига"));
        PutInGroup(*game, 1, QStringLiteral("Первая лига"));
        PutInGroup(*game, 2, QStringLiteral("Первая лига"));
        window.Document().CommitEdit(*game, QStringLiteral("Группы"));
        return window;
    }
    // Read from the counted game on each call, so it shows the result of the latest recount.
    static qint32 SumRating(TFormMain &window, quint16 team) { return window.Game().WWWTeamAll(team)->SumRating; }
    static void ChooseStyle(TFormMain &window, int index)
    {
        // The index follows the order of StyleItems. Processing events lets the restyle and any
        // relayout finish before the caller checks anything.
        window.Ribbon().StyleItems().at(index)->trigger();
        QApplication::processEvents();
    }
    static void ShowPage(TFormMain &window, int index)
    {
        QTabBar *tabs = window.Ribbon().Tabs();
        // Clicks the centre of the tab as a user would, rather than setting the index, so that the
        // tab bar's own click handling is exercised.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QApplication::processEvents();
    }
};

// Where a widget lies within another, in the other's coordinates.
QRect RectIn(const QWidget *widget, const QWidget *ancestor)
{
    // Maps the widget's origin into the ancestor and keeps the widget's own size.
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// The widgets of the ribbon that show a command or a text.
QList<QWidget *> TextWidgets(QWidget *root)
{
    QList<QWidget *> found;
    // findChildren searches the whole subtree, so widgets nested inside groups of a page count
    // too. isVisibleTo(root) drops any widget that is hidden relative to root.
    for (QWidget *child : root->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(root))
            continue;
        if (qobject_cast<QToolButton *>(child) || qobject_cast<QComboBox *>(child) || qobject_cast<QLabel *>(child)
            || qobject_cast<QAbstractSpinBox *>(child))
            found.append(child);
    }
    return found;
}

// Every text whole: no widget smaller than its contents ask, none outside the visible ribbon.
void ExpectWhole(const TRibbon &ribbon, QWidget *root, const QString &where)
{
    // The ribbon's rect in its own coordinates, compared with RectIn against the ribbon. A widget
    // that hangs past the ribbon's edge fails even when its page could scroll to it.
    const QRect visible = ribbon.rect();
    for (QWidget *widget : TextWidgets(root)) {
        // Names a failing widget by place, class, object name and, for tool buttons, the button
        // text.
        const QString name = where + QStringLiteral(": ") + widget->metaObject()->className() + QLatin1Char(' ')
                             + widget->objectName() + QLatin1Char(' ')
                             + (qobject_cast<QToolButton *>(widget) ? qobject_cast<QToolButton *>(widget)->text()
                                                                     : QString());
        // A caption of the game may be long; it gives way to the buttons.
        if (widget->objectName() == QStringLiteral("PagerCaption"))
            continue;
        // A size below sizeHint means the widget has less room than its text and frame ask for, so
        // the text is clipped.
        EXPECT_GE(widget->width(), widget->sizeHint().width()) << name.toStdString();
        EXPECT_GE(widget->height(), widget->sizeHint().height()) << name.toStdString();
        EXPECT_TRUE(visible.contains(RectIn(widget, const_cast<TRibbon *>(&ribbon)))) << name.toStdString();
    }
}

} // namespace

TEST_F(TRibbonTest, TheRatingTypeIsChosenInItsBoxAndRecountsTheGame)
{
    // T1 took questions missed by one and by two teams.
    TFormMain &window = StartWithGame({3}, {"110", "100", "000"});
    // The fifth tab holds the rating box; the asserts make sure it is really shown and usable
    // before it is driven.
    ShowPage(window, 4);
    QComboBox *box = window.Ribbon().RatingComboBox;
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(box->isEnabled());
    // Type 1 is the start value. T1 took the first two questions, which one and two teams missed,
    // and its sum is 3.
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(SumRating(window, 0), 3);

    box->setFocus();
    // Down on a focused combo box moves to index 2 without a popup. The setting must be stored and
    // the game recounted at once, because the checks follow without processing events.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(window.Settings().GetIntParameter(RatingType), 2);
    EXPECT_EQ(SumRating(window, 0), 0);
    // Home jumps to index 0, and the recount then gives T1 a sum of 5.
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(window.Settings().GetIntParameter(RatingType), 0);
    EXPECT_EQ(SumRating(window, 0), 5);
}

TEST_F(TRibbonTest, TheLastQuestionButtonsStopAtTheFirstAndTheLastQuestion)
{
    // Two teams and three questions; T1 took the last two, so with all three counted its score
    // starts at 2.
    TFormMain &window = StartWithGame({3}, {"011", "001"});
    TRibbon &ribbon = window.Ribbon();
    ASSERT_TRUE(ribbon.EnterQMinus->isVisible());
    EXPECT_EQ(ribbon.EnterQ->value(), 3);
    EXPECT_EQ(window.Game().GetTeamDataAll(0)->Score, 2);
    // Four clicks from 3 would go below 1. The value stops at 1, and the extra clicks change
    // nothing.
    for (int click = 0; click < 4; ++click)
        QTest::mouseClick(ribbon.EnterQMinus, Qt::LeftButton);
    EXPECT_EQ(ribbon.EnterQ->value(), 1);
    EXPECT_EQ(window.Document().LastQuestion(), 1);
    // Only the first question counts now, which nobody took.
    EXPECT_EQ(window.Game().GetTeamDataAll(0)->Score, 0);
    // One step up counts question 2 again, which T1 took, so its score becomes 1.
    QTest::mouseClick(ribbon.EnterQPlus, Qt::LeftButton);
    EXPECT_EQ(window.Document().LastQuestion(), 2);
    EXPECT_EQ(window.Game().GetTeamDataAll(0)->Score, 1);
    // Three clicks from 2 reach 3 on the first click and then hold there.
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(ribbon.EnterQPlus, Qt::LeftButton);
    EXPECT_EQ(ribbon.EnterQ->value(), 3);
    EXPECT_EQ(window.Document().LastQuestion(), 3);

    // A new empty game has no questions, so both buttons are disabled and the last question falls
    // to 0.
    window.StartEmptyGame();
    EXPECT_FALSE(ribbon.EnterQMinus->isEnabled());
    EXPECT_FALSE(ribbon.EnterQPlus->isEnabled());
    EXPECT_EQ(window.Document().LastQuestion(), 0);
}

TEST_F(TRibbonTest, EveryPageShowsEveryCommandWholeAtTheStartSizeInEveryStyle)
{
    TFormMain &window = StartWithFullGame();
    TRibbon &ribbon = window.Ribbon();
    // The start size on the smallest screen: the frame as wide as the screen.
    ASSERT_EQ(window.frameGeometry().width(), 1024);
    // RAVO_SCREENSHOTS names a folder for pictures of the pages, to look at them.
    const QString shots = qEnvironmentVariable("RAVO_SCREENSHOTS");
    // Each page is checked under each style, because a style is applied to the whole ribbon.
    for (int style = 0; style < StyleCount; ++style) {
        ChooseStyle(window, style);
        for (int page = 0; page < ribbon.Tabs()->count(); ++page) {
            ShowPage(window, page);
            const QString where = QStringLiteral("style %1, page %2").arg(style).arg(ribbon.Tabs()->tabText(page));
            // The page sits inside the scroll area's viewport, so its grandparent is the scroll
            // area. A visible horizontal bar would mean the page is wider than the ribbon.
            auto *scroller = qobject_cast<QScrollArea *>(ribbon.CurrentPage()->parentWidget()->parentWidget());
            ASSERT_NE(scroller, nullptr);
            EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << where.toStdString();
            ExpectWhole(ribbon, ribbon.CurrentPage(), where);
            // "Группа:" a gap short of its box.
            EXPECT_EQ(CrowdedCaptions(*ribbon.CurrentPage(), CaptionGap).join(QStringLiteral("; ")), QString())
                << where.toStdString();
            // Pictures are saved only when the variable is set, named by style and by page number
            // counted from 1.
            if (!shots.isEmpty())
                window.grab().save(QDir(shots).filePath(QStringLiteral("style%1-page%2.png").arg(style).arg(page + 1)));
        }
        // After the pages, the tab bar's parent line is checked once per style for the same
        // wholeness.
        ExpectWhole(ribbon, ribbon.Tabs()->parentWidget(), QStringLiteral("style %1, top line").arg(style));
    }
}

TEST_F(TRibbonTest, EveryCommandOfThePagesAndTheQuickAccessBarHasAPicture)
{
    TFormMain &window = StartWithGame({1}, {"1"});
    TRibbon &ribbon = window.Ribbon();
    for (int page = 0; page < ribbon.Tabs()->count(); ++page) {
        ShowPage(window, page);
        for (QToolButton *button : ribbon.CurrentPage()->findChildren<QToolButton *>()) {
            // Only buttons with a default action are commands; other tool buttons are skipped.
            if (button->defaultAction()) {
                // A null pixmap at 16 pixels means the command has no picture at that size.
                EXPECT_FALSE(button->icon().pixmap(16).isNull()) << button->text().toStdString();
            }
        }
    }
    const QWidget *quickAccess = ribbon.findChild<QWidget *>(QStringLiteral("QuickAccessBar"));
    ASSERT_NE(quickAccess, nullptr);
    const QList<QToolButton *> quick = quickAccess->findChildren<QToolButton *>();
    // The quick access bar must hold exactly three buttons, each with a picture.
    ASSERT_EQ(quick.size(), 3);
    for (QToolButton *button : quick)
        EXPECT_FALSE(button->icon().pixmap(16).isNull());
}

TEST_F(TRibbonTest, EveryStyleDrawsItsTextsInBlackOrWhiteWhicheverReads)
{
    TFormMain &window = StartWithGame({2}, {"10", "01"});
    TRibbon &ribbon = window.Ribbon();
    ShowPage(window, 0);
    QLabel *tourLabel = nullptr;
    // The label is found by its text among StyledLabels, the labels that the style recolours.
    for (QLabel *label : ribbon.StyledLabels) {
        if (label->text() == QStringLiteral("Тур:"))
            tourLabel = label;
    }
    ASSERT_NE(tourLabel, nullptr);
    // The first tool button of the first page stands for the colour of button text.
    auto *fileButton = ribbon.CurrentPage()->findChild<QToolButton *>();
    auto *statusLabel = window.statusBar()->findChild<QLabel *>();
    auto *grid = qobject_cast<TResultsGrid *>(window.centralWidget());
    ASSERT_NE(grid, nullptr);
    for (int index = 0; index < StyleCount; ++index) {
        ChooseStyle(window, index);
        const TRavoStyle &style = GetStyle(index);
        // The midpoint of the tool gradient stands for the ribbon's background when checking the
        // palette colours.
        const QColor tool = Middle(style.toolStart, style.toolEnd);
        const std::string name = style.caption.toStdString();
        EXPECT_GE(ContrastRatio(tourLabel->palette().color(QPalette::WindowText), tool), ReadableContrast) << name;
        // What the label is really drawn on, as the page shows it.
        const QColor under = ribbon.grab().toImage().pixelColor(RectIn(tourLabel, &ribbon).topLeft() + QPoint(1, 1));
        EXPECT_GE(ContrastRatio(tourLabel->palette().color(QPalette::WindowText), under), ReadableContrast) << name;
        EXPECT_GE(ContrastRatio(fileButton->palette().color(QPalette::ButtonText), tool), ReadableContrast) << name;
        EXPECT_GE(ContrastRatio(statusLabel->palette().color(QPalette::WindowText), tool), ReadableContrast) << name;
        // The window text is checked against the end colour of the dock.
        EXPECT_GE(ContrastRatio(window.palette().color(QPalette::WindowText), style.dockEnd), ReadableContrast) << name;
        // The grid's fixed cells are checked against a blend of the tool midpoint and the dock
        // midpoint.
        const QColor cells = Middle(tool, Middle(style.dockEnd, style.dockStart));
        EXPECT_GE(ContrastRatio(grid->FixedTextColour(), cells), ReadableContrast) << name;
        // The timer figure takes the text colour of the page until the countdown colours it.
        EXPECT_TRUE(ribbon.TimerLabel->styleSheet().contains(ToolText(style).name())) << name;
    }
    // Stopping the timer puts a fixed colour into the label's style sheet in place of the page's
    // text colour.
    window.Actions().ActTimerStop->trigger();
    EXPECT_TRUE(ribbon.TimerLabel->styleSheet().contains(QStringLiteral("#008000")));
}

// A game's name longer than the top line ends in "…" in the ribbon's caption, as the title bar
// ends it, instead of being cut in the middle of a letter at both ends.
TEST_F(TRibbonTest, ALongGameNameEndsInAnEllipsisInTheCaption)
{
    TFormMain &window = StartWithGame({1}, {"1"});
    auto game = window.Document().GameCopy();
    // 300 copies of one letter, far wider than the 1024-pixel top line.
    game->SetGameName(QString(300, QChar(0x0416)));
    window.Document().CommitEdit(*game, QStringLiteral("Название"));
    QApplication::processEvents();
    auto *caption = qobject_cast<TElidedLabel *>(window.Ribbon().findChild<QLabel *>(QStringLiteral("PagerCaption")));
    ASSERT_NE(caption, nullptr);
    // The label keeps the full name as its text; only the drawn text is shortened.
    ASSERT_TRUE(caption->text().contains(QString(300, QChar(0x0416))));
    const QString shown = caption->ShownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // With the ellipsis removed, the shown text must be a leading part of the name, so the cut
    // happens only at the end.
    EXPECT_TRUE(caption->text().startsWith(shown.chopped(1)));
    // More than 20 letters must remain, so the eliding cannot shrink the name to almost nothing.
    EXPECT_GT(shown.size(), 20);
    // The drawn text must fit inside the label's contents rect.
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(shown), caption->contentsRect().width());
}

TEST_F(TRibbonTest, StatusPanelsNeverOverlapAtTheStartSizeNorInASmallWindow)
{
    TFormMain &window = StartWithGame({1}, {"1"});
    QStatusBar *bar = window.statusBar();
    // The start size and a smaller one are checked in turn.
    for (const QSize size : {QSize(1024, 600), QSize(640, 420)}) {
        window.resize(size);
        QApplication::processEvents();
        // Asserting the width makes sure the window really reached the size, so a minimum width
        // cannot quietly keep it wider.
        ASSERT_EQ(window.width(), size.width());
        QList<QRect> panels;
        // Direct children only, so a label nested inside a panel is not counted as a panel of its
        // own.
        for (QLabel *label : bar->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QRect rect = label->geometry();
            EXPECT_TRUE(bar->rect().contains(rect)) << size.width();
            // Each panel is compared with those already collected, so every pair is checked once.
            for (const QRect &other : panels)
                EXPECT_FALSE(rect.intersects(other)) << size.width();
            panels.append(rect);
        }
        // Six panels at both sizes: narrowing the window hides none of them.
        EXPECT_EQ(panels.size(), 6);
    }
}

// Where every command of the shown page stands, with the ribbon's size and print.
QStringList ButtonPlaces(const TRibbon &ribbon)
{
    // The first entry records the ribbon's size and font, so a change in either fails the
    // comparison even if every button stays put.
    QStringList places{QStringLiteral("ribbon %1x%2, font %3").arg(ribbon.width()).arg(ribbon.height()).arg(ribbon.font().pointSizeF())};
    for (QToolButton *button : ribbon.findChildren<QToolButton *>()) {
        // Only visible buttons with text are listed. Each entry records place, size and point
        // size, so a font change at the same geometry still shows.
        if (button->isVisibleTo(const_cast<TRibbon *>(&ribbon)) && !button->text().isEmpty()) {
            const QRect at = RectIn(button, const_cast<TRibbon *>(&ribbon));
            places << QStringLiteral("%1 %2,%3 %4x%5 %6").arg(button->text()).arg(at.x()).arg(at.y())
                          .arg(at.width()).arg(at.height()).arg(button->font().pointSizeF());
        }
    }
    return places;
}

// A person's hand stays over the button it aimed at: neither a new look chosen while the program
// runs nor a countdown of four figures moves or resizes anything on the ribbon.
TEST_F(TRibbonTest, TheRibbonKeepsItsSizeAndPlacesWhenTheStyleOrTheTimerChanges)
{
    TFormMain &window = StartWithFullGame();
    const QStringList before = ButtonPlaces(window.Ribbon());
    // The list ends on the default style, and each style is compared with the layout captured
    // before any change.
    for (int style : {13, 3, 0, RavoPlatform::DefaultStyleIndex}) {
        ChooseStyle(window, style);
        EXPECT_EQ(ButtonPlaces(window.Ribbon()), before) << "style " << style;
    }
    // Four figures are set on the label directly, with no countdown running.
    window.Ribbon().TimerLabel->setText(QStringLiteral("1000"));
    QApplication::processEvents();
    EXPECT_EQ(ButtonPlaces(window.Ribbon()), before) << "four figures on the timer";
}
