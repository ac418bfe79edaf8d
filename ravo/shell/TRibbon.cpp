/*
 * Builds the main window's ribbon on the shared frame from one set of actions. The quick-access
 * bar holds save, undo and redo. The constructor assigns the icons, then builds the application
 * menu, the grid's pop-up menu and the six pages in turn, and sizes the pages last. The same
 * QAction objects appear in pages, menus and the pop-up, so their checked and enabled states stay
 * in step everywhere. The timer label, the results boxes and the option buttons are public members
 * for code outside the ribbon. eventFilter keeps the last-question buttons enabled together with
 * their box.
 */
#include "ravo/shell/TRibbon.h"

#include "gui/frame/TKeypadNamesMenu.h"
#include "ravo/shell/RibbonIcons.h"
#include "ravo/shell/TMainActions.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Ravo {

TRibbon::TRibbon(TMainActions &actions, QWidget *parent)
    : TRibbonFrame(QStringLiteral("Ravo"), QStringLiteral("Ravo Online"),
                   {actions.ActSaveFile, actions.ActUndo, actions.ActRedo}, parent)
{
    AssignCommandIcons(actions);
    BuildAppMenu(actions);
    BuildGridMenu(actions);
    BuildPages(actions);
    // Runs after BuildPages, once every page and group exists.
    FitPagesHeight();
}

bool TRibbon::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends EnabledChange after the state has changed, so isEnabled already gives the new
    // value, which the two buttons copy.
    if (watched == EnterQ && event->type() == QEvent::EnabledChange) {
        EnterQMinus->setEnabled(EnterQ->isEnabled());
        EnterQPlus->setEnabled(EnterQ->isEnabled());
    }
    // Passed on so that the frame's own filtering still runs.
    return TRibbonFrame::eventFilter(watched, event);
}

void TRibbon::BuildTimerGroup(QWidget *page, TMainActions &a)
{
    // The settings are the group's option button and the click of the mode button.
    QWidget *timer = AddGroup(page, QStringLiteral("Таймер"), {a.ActTimerStart, a.ActTimerStop}, 1);
    TimerLabel = new QLabel(timer);
    TimerLabel->setObjectName(QStringLiteral("TimerLabel"));
    TimerLabel->setAlignment(Qt::AlignCenter);
    // The ribbon's sheet sets the print of every widget on it; the countdown's is larger.
    QFont timerFont(QStringLiteral("Arial"));
    timerFont.setBold(true);
    timerFont.setPixelSize(35);
    // The sheet sets the font of every widget, so a setFont here would lose to it. The size goes
    // into the sheet as a rule for this object name instead, which here reads: font: bold 35px
    // "Arial".
    setStyleSheet(styleSheet() + QStringLiteral(" #RibbonPager #TimerLabel { font: bold %1px \"%2\"; }")
                                     .arg(timerFont.pixelSize())
                                     .arg(timerFont.family()));
    // Room for four figures from the start, so that a long countdown moves no button of the page.
    const QFontMetrics figures(timerFont);
    int widestFigure = 0;
    // Digits differ in width in a proportional font, so the widest one is used. For example, if
    // the widest digit is 20 pixels and a space is 10, the label is at least 90 pixels wide.
    for (char figure = '0'; figure <= '9'; ++figure)
        widestFigure = std::max(widestFigure, figures.horizontalAdvance(QLatin1Char(figure)));
    TimerLabel->setMinimumWidth(4 * widestFigure + figures.horizontalAdvance(QLatin1Char(' ')));
    // The label fills all RowsPerColumn rows of column 0, and the mode button takes the last row
    // of column 1.
    Body(timer)->addWidget(TimerLabel, 0, 0, RowsPerColumn, 1);
    ChooseTimerModeButton = new QToolButton(timer);
    ChooseTimerModeButton->setObjectName(QStringLiteral("ChooseTimerModeButton"));
    auto *chooseTimerMenu = new QMenu(ChooseTimerModeButton);
    chooseTimerMenu->addActions({a.SetTimerMode1, a.SetTimerMode2, a.SetTimerMode3});
    ChooseTimerModeButton->setMenu(chooseTimerMenu);
    // In this mode the arrow opens the mode menu, while a click on the face triggers ActTimerSett
    // through the connection below.
    ChooseTimerModeButton->setPopupMode(QToolButton::MenuButtonPopup);
    ChooseTimerModeButton->setAutoRaise(true);
    connect(ChooseTimerModeButton, &QToolButton::clicked, a.ActTimerSett, &QAction::trigger);
    ChooseTimerModeButton->setToolTip(a.ActTimerSett->text());
    Body(timer)->addWidget(ChooseTimerModeButton, RowsPerColumn - 1, 1, Qt::AlignLeft);
    TimerOptionButton = AddOptionButton(timer, a.ActTimerSett);
}

void TRibbon::BuildResultsGroup(QWidget *page)
{
    QWidget *results = AddGroup(page, QStringLiteral("Результаты"), {});
    // The box with its own minus and plus buttons, which stop at the first and the last question.
    auto *lastQuestion = new QWidget(results);
    auto *line = new QHBoxLayout(lastQuestion);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(1);
    EnterQMinus = new QToolButton(lastQuestion);
    EnterQMinus->setObjectName(QStringLiteral("EnterQMinus"));
    // The text is the typographic minus sign, not a hyphen.
    EnterQMinus->setText(QStringLiteral("−"));
    EnterQ = new QSpinBox(lastQuestion);
    EnterQ->setObjectName(QStringLiteral("EnterQ"));
    // The spin box's own arrows are hidden; the two tool buttons take their place.
    EnterQ->setButtonSymbols(QAbstractSpinBox::NoButtons);
    EnterQ->setAlignment(Qt::AlignCenter);
    EnterQ->setEnabled(false);
    EnterQPlus = new QToolButton(lastQuestion);
    EnterQPlus->setObjectName(QStringLiteral("EnterQPlus"));
    EnterQPlus->setText(QStringLiteral("+"));
    // The filter is installed only below, so the EnterQ setEnabled(false) above reached no filter.
    // The buttons therefore start disabled here by hand.
    EnterQMinus->setEnabled(false);
    EnterQPlus->setEnabled(false);
    // The buttons follow the box, which the window opens and closes with the game.
    EnterQ->installEventFilter(this);
    line->addWidget(EnterQMinus);
    line->addWidget(EnterQ);
    line->addWidget(EnterQPlus);
    // The row runs over both columns, so that the long label does not widen the boxes' labels.
    auto *lastLabel = new QLabel(QStringLiteral("Последний вопрос:"), lastQuestion);
    // Inserted in front after the buttons: the row reads label, a 4-pixel gap, minus, box, plus.
    line->insertWidget(0, lastLabel);
    line->insertSpacing(1, 4);
    Body(results)->addWidget(lastQuestion, 0, 0, 1, 2, Qt::AlignLeft);
    ToursBox = AddBox(results, QStringLiteral("ToursBox"), QStringLiteral("Тур:"));
    // Both boxes stay disabled until the results code fills them for a game.
    ToursBox->setEnabled(false);
    GroupsBox = AddBox(results, QStringLiteral("GroupsBox"), QStringLiteral("Группа:"));
    GroupsBox->setEnabled(false);
}

void TRibbon::BuildPages(TMainActions &a)
{
    // The game page holds the timer, file, results and editing groups in that order.
    QWidget *game = AddPage(QStringLiteral("Игра"));
    BuildTimerGroup(game, a);
    AddGroup(game, QStringLiteral("Файл"), {a.ActNew, a.ActOpenFile, a.ActSaveFile, a.ActSaveAsFile, a.ActMix});
    BuildResultsGroup(game);
    AddGroup(game, QStringLiteral("Редактирование"),
             {a.ActRegister, a.ActDigEnter, a.ActCount, a.ActAllPlus, a.ActAllMinus, a.ActInverse});

    QWidget *output = AddPage(QStringLiteral("Результаты"));
    QWidget *outputGroup = AddGroup(output, QStringLiteral("Вывод результатов"),
                                    {a.ActOutResult, a.ActScrResults, a.ActChamp, a.ActStatAll, a.ActStatTeam,
                                     a.ActReport, a.ActOutputSettings});
    // The output group's option button triggers ActOutputSettings, which the group also has as a
    // button.
    OutputOptionButton = AddOptionButton(outputGroup, a.ActOutputSettings);

    QWidget *view = AddPage(QStringLiteral("Вид"));
    AddGroup(view, QStringLiteral("Информация о командах"),
             {a.ActOutNTeam, a.ActOutTeam, a.ActOutTown, a.ActOutCapt, a.ActOutCoach, a.ActOutPlace,
              a.ActOutScore, a.ActOutSumRating});
    AddGroup(view, QStringLiteral("Информация об игре"),
             {a.ActOutRating, a.ActSorting, a.ActOfficialOnly, a.ActWideHilight});

    QWidget *online = AddPage(QStringLiteral("Ravo Онлайн"));
    QWidget *updates = AddGroup(online, QStringLiteral("Обновления"), {a.ActCheckUpdates, a.ActRemindUpdates});
    // The option buttons of both online groups trigger ActInternetSettings.
    UpdatesOptionButton = AddOptionButton(updates, a.ActInternetSettings);
    QWidget *internet = AddGroup(online, QStringLiteral("Интернет"), {a.ActGamesServer, a.ActSaveOnline, a.ActShowLink,
                                                                     a.ActInternetSettings, a.ActStoreUser});
    InternetOptionButton = AddOptionButton(internet, a.ActInternetSettings);

    QWidget *settings = AddPage(QStringLiteral("Настройки"));
    QWidget *rating = AddGroup(settings, QStringLiteral("Рейтинг"), {});
    RatingComboBox = AddBox(rating, QStringLiteral("RatingComboBox"), QStringLiteral("Тип рейтинга:"));
    // The item order is the rating kind: TResultsView passes the chosen index straight to
    // SetRatingKind, so item 0 is kind 0 and so on.
    RatingComboBox->addItems({QStringLiteral("\"Минусы + 1\""), QStringLiteral("Нулевой"),
                              QStringLiteral("Без рейтинга")});
    // ActSortByRating here is a count setting, while ActSorting on the view page is a display key.
    AddGroup(settings, QStringLiteral("Подсчет результата"), {a.ActAutoCount, a.ActHiRating, a.ActSortByRating});

    QWidget *help = AddPage(QStringLiteral("Справка"));
    AddGroup(help, QStringLiteral("Справка"), {a.ActHelp, a.ActAbout});
}

void TRibbon::BuildAppMenu(TMainActions &a)
{
    AdvPreviewMenu->addActions({a.ActNew, a.ActOpenFile});
    QMenu *save = AdvPreviewMenu->addMenu(QStringLiteral("Сохранить"));
    save->addActions({a.ActSaveFile, a.ActSaveAsFile, a.ActSaveOnline});
    AdvPreviewMenu->addAction(a.ActMix);

    QMenu *view = AdvPreviewMenu->addMenu(QStringLiteral("Вид"));
    view->addActions({a.ActOutNTeam, a.ActOutTeam, a.ActOutTown, a.ActOutCapt, a.ActOutCoach, a.ActOutPlace,
                      a.ActOutScore, a.ActOutSumRating});
    view->addSeparator();
    view->addActions({a.ActOutRating, a.ActSorting, a.ActOfficialOnly});
    view->addSeparator();
    // The highlight style gets its own submenu, built by the frame around ActWideHilight.
    AddStyleMenu(view, a.ActWideHilight);

    // The data-entry submenu is a TKeypadNamesMenu and is added as a menu before its actions are
    // filled in.
    auto *entry = new TKeypadNamesMenu(QStringLiteral("Ввод данных"), AdvPreviewMenu);
    AdvPreviewMenu->addMenu(entry);
    entry->addActions({a.ActRegister, a.ActDigEnter, a.ActAllPlus, a.ActAllMinus, a.ActInverse});
    QMenu *results = AdvPreviewMenu->addMenu(QStringLiteral("Результаты"));
    results->addActions({a.ActCount, a.ActOutResult, a.ActScrResults, a.ActStatAll, a.ActStatTeam, a.ActChamp,
                         a.ActReport});
    QMenu *settings = AdvPreviewMenu->addMenu(QStringLiteral("Настройки"));
    settings->addActions({a.ActOutputSettings, a.ActInternetSettings, a.ActTimerSett});
    QMenu *timerMode = settings->addMenu(QStringLiteral("Режим таймера"));
    timerMode->addActions({a.SetTimerMode1, a.SetTimerMode2, a.SetTimerMode3});
    settings->addSeparator();
    settings->addActions({a.ActResetSettWindows, a.ActResetTeamsBuffer});
    QMenu *online = AdvPreviewMenu->addMenu(QStringLiteral("Игры онлайн"));
    online->addActions({a.ActGamesServer, a.ActSaveOnline, a.ActShowLink});
    AdvPreviewMenu->addSeparator();
    AdvPreviewMenu->addAction(a.ActExit);
    // No action of TMainActions stands behind this item; other code reaches it through
    // AppMenuHelp.
    AppMenuHelp = AdvPreviewMenu->addAction(QStringLiteral("Справка"));
    AppMenuHelp->setObjectName(QStringLiteral("AdvPreviewMenuButtons0"));
}

void TRibbon::BuildGridMenu(TMainActions &a)
{
    // Owned by the ribbon and kept in a public member. The column actions come first, then the
    // per-team and per-question entry actions.
    GridPopupMenu = new TKeypadNamesMenu(this);
    GridPopupMenu->setObjectName(QStringLiteral("GridPopupMenu"));
    GridPopupMenu->addActions({a.ActAllPlus, a.ActAllMinus, a.ActInverse});
    GridPopupMenu->addSeparator();
    GridPopupMenu->addActions({a.ActDigEnterCurTeam, a.ActDigEnterCurQuest, a.ActStatTeam});
}

} // namespace Ravo
