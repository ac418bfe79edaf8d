#include "TRibbon.h"

#include "RibbonIcons.h"
#include "StyleTable.h"
#include "TMainActions.h"

#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A ribbon group shows its commands in columns of this many small buttons.
constexpr int RowsPerColumn = 3;
constexpr int SmallIcon = 16;
constexpr double RibbonPointSize = 8;
// A box grows with its texts up to this width, where the page still fits a window of the start
// size; a longer game or tour name shows whole in the box's list and tip.
constexpr int WidestBox = 200;

QToolButton *CommandButton(QAction *action, QWidget *parent, Qt::ToolButtonStyle style)
{
    auto *button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(style);
    button->setAutoRaise(true);
    button->setIconSize(QSize(SmallIcon, SmallIcon));
    button->setToolTip(action->text());
    return button;
}

QGridLayout *Body(QWidget *group)
{
    return static_cast<QGridLayout *>(group->layout()->itemAt(0)->layout());
}

QHBoxLayout *TitleLine(QWidget *group)
{
    return static_cast<QHBoxLayout *>(group->layout()->itemAt(1)->layout());
}

QFrame *GroupSeparator(QWidget *page)
{
    auto *line = new QFrame(page);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedWidth(2);
    return line;
}

} // namespace

TRibbon::TRibbon(TMainActions &actions, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RibbonPager"));
    setAttribute(Qt::WA_StyledBackground);
    // The small print of a ribbon, whatever the desktop's font, so that the pages keep fitting
    // the window's start size.
    QFont small = font();
    small.setPointSizeF(RibbonPointSize);
    setFont(small);
    AssignCommandIcons(actions);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);

    BuildAppMenu(actions);
    BuildGridMenu(actions);
    layout->addWidget(BuildTopLine(actions));

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("RibbonTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_pages = new QStackedWidget(this);
    m_pages->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_tabs);
    layout->addWidget(m_pages);
    BuildPages(actions);
    FitPagesHeight();
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
}

QWidget *TRibbon::BuildTopLine(TMainActions &actions)
{
    auto *line = new QWidget(this);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);

    AppMenuButton = new QToolButton(line);
    AppMenuButton->setObjectName(QStringLiteral("AppMenuButton"));
    AppMenuButton->setText(QStringLiteral("Ravo"));
    AppMenuButton->setMenu(AdvPreviewMenu);
    AppMenuButton->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(AppMenuButton);

    UndoMenu = new QMenu(line);
    UndoMenu->setObjectName(QStringLiteral("UndoMenu"));
    // Plain buttons rather than a tool bar: a tool bar hides what it cannot fit behind a chevron.
    auto *quickAccess = new QWidget(line);
    quickAccess->setObjectName(QStringLiteral("QuickAccessBar"));
    quickAccess->setAttribute(Qt::WA_StyledBackground);
    auto *quickLayout = new QHBoxLayout(quickAccess);
    quickLayout->setContentsMargins(1, 1, 1, 1);
    quickLayout->setSpacing(0);
    for (QAction *action : {actions.ActSaveFile, actions.ActUndo, actions.ActRedo}) {
        QToolButton *button = CommandButton(action, quickAccess, Qt::ToolButtonIconOnly);
        if (action == actions.ActUndo) {
            button->setMenu(UndoMenu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        quickLayout->addWidget(button);
    }
    layout->addWidget(quickAccess);

    m_caption = new QLabel(QStringLiteral("Ravo Online"), line);
    m_caption->setObjectName(QStringLiteral("PagerCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    // A long game name gives way to the buttons round it.
    m_caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(m_caption, 1);

    HelpButton = new QToolButton(line);
    HelpButton->setObjectName(QStringLiteral("PagerHelpButton"));
    HelpButton->setIcon(CommandIcon(QStringLiteral("help-contents")));
    HelpButton->setAutoRaise(true);
    HelpButton->setToolTip(QStringLiteral("Справка по этой странице"));
    connect(HelpButton, &QToolButton::clicked, this, &TRibbon::HelpClicked);
    layout->addWidget(HelpButton);
    return line;
}

void TRibbon::FitPagesHeight()
{
    // Room for the sideways scroll bar of a window narrower than the page, so that it never
    // covers the captions.
    int height = 0;
    for (int i = 0; i < m_pages->count(); ++i) {
        const auto *scroller = static_cast<QScrollArea *>(m_pages->widget(i));
        scroller->widget()->layout()->invalidate();
        height = std::max(height, scroller->widget()->sizeHint().height()
                                      + scroller->horizontalScrollBar()->sizeHint().height());
    }
    m_pages->setFixedHeight(height);
}

bool TRibbon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EnterQ && event->type() == QEvent::EnabledChange) {
        EnterQMinus->setEnabled(EnterQ->isEnabled());
        EnterQPlus->setEnabled(EnterQ->isEnabled());
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *TRibbon::CurrentPage() const
{
    return static_cast<QScrollArea *>(m_pages->currentWidget())->widget();
}

QWidget *TRibbon::AddPage(const QString &caption)
{
    // A window narrower than the page scrolls it sideways rather than cutting the captions.
    auto *scroller = new QScrollArea(m_pages);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *page = new QWidget(scroller);
    page->setObjectName(caption);
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->setSpacing(1);
    layout->addStretch(1);
    scroller->setWidget(page);
    // The ribbon's own background shows through (the scroller fills its page by default).
    scroller->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    m_pages->addWidget(scroller);
    m_tabs->addTab(caption);
    return page;
}

QWidget *TRibbon::AddGroup(QWidget *page, const QString &caption, const QList<QAction *> &actions, int firstColumn)
{
    auto *group = new QWidget(page);
    group->setObjectName(caption);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(1, 0, 1, 0);
    layout->setSpacing(0);
    auto *body = new QGridLayout;
    body->setHorizontalSpacing(0);
    body->setVerticalSpacing(0);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        body->addWidget(CommandButton(actions.at(i), group, Qt::ToolButtonTextBesideIcon), int(i % RowsPerColumn),
                        firstColumn + int(i / RowsPerColumn), Qt::AlignLeft);
    }
    layout->addLayout(body, 1);
    auto *titleLine = new QHBoxLayout;
    auto *title = new QLabel(caption, group);
    title->setObjectName(QStringLiteral("GroupTitle"));
    title->setAlignment(Qt::AlignCenter);
    titleLine->addWidget(title, 1);
    layout->addLayout(titleLine);
    auto *pageLayout = static_cast<QHBoxLayout *>(page->layout());
    if (pageLayout->count() > 1)
        pageLayout->insertWidget(pageLayout->count() - 1, GroupSeparator(page));
    pageLayout->insertWidget(pageLayout->count() - 1, group);
    return group;
}

QLabel *TRibbon::AddLabeledWidget(QWidget *group, const QString &label, QWidget *widget)
{
    QGridLayout *body = Body(group);
    const int row = body->count() == 0 ? 0 : body->rowCount();
    auto *text = new QLabel(label, group);
    body->addWidget(text, row, 0);
    body->addWidget(widget, row, 1, Qt::AlignLeft);
    return text;
}

QComboBox *TRibbon::AddBox(QWidget *group, const QString &name, const QString &label)
{
    auto *box = new QComboBox(group);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMaximumWidth(WidestBox);
    connect(box, &QComboBox::currentTextChanged, box, &QWidget::setToolTip);
    StyledLabels.append(AddLabeledWidget(group, label, box));
    return box;
}

QToolButton *TRibbon::AddOptionButton(QWidget *group, QAction *option)
{
    auto *button = new QToolButton(group);
    button->setObjectName(QStringLiteral("OptionButton"));
    button->setText(QStringLiteral("↘"));
    button->setToolTip(option->text());
    button->setAutoRaise(true);
    button->setEnabled(option->isEnabled());
    connect(option, &QAction::enabledChanged, button, &QWidget::setEnabled);
    connect(button, &QToolButton::clicked, option, &QAction::trigger);
    TitleLine(group)->addWidget(button, 0, Qt::AlignRight);
    return button;
}

void TRibbon::BuildTimerGroup(QWidget *page, TMainActions &a)
{
    // The settings are the group's option button and the click of the mode button.
    QWidget *timer = AddGroup(page, QStringLiteral("Таймер"), {a.ActTimerStart, a.ActTimerStop}, 1);
    TimerLabel = new QLabel(timer);
    TimerLabel->setObjectName(QStringLiteral("TimerLabel"));
    TimerLabel->setAlignment(Qt::AlignCenter);
    QFont timerFont(QStringLiteral("Arial"));
    timerFont.setBold(true);
    timerFont.setPixelSize(35);
    TimerLabel->setFont(timerFont);
    Body(timer)->addWidget(TimerLabel, 0, 0, RowsPerColumn, 1);
    ChooseTimerModeButton = new QToolButton(timer);
    ChooseTimerModeButton->setObjectName(QStringLiteral("ChooseTimerModeButton"));
    auto *chooseTimerMenu = new QMenu(ChooseTimerModeButton);
    chooseTimerMenu->addActions({a.SetTimerMode1, a.SetTimerMode2, a.SetTimerMode3});
    ChooseTimerModeButton->setMenu(chooseTimerMenu);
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
    EnterQMinus->setText(QStringLiteral("−"));
    EnterQ = new QSpinBox(lastQuestion);
    EnterQ->setObjectName(QStringLiteral("EnterQ"));
    EnterQ->setButtonSymbols(QAbstractSpinBox::NoButtons);
    EnterQ->setAlignment(Qt::AlignCenter);
    EnterQ->setEnabled(false);
    EnterQPlus = new QToolButton(lastQuestion);
    EnterQPlus->setObjectName(QStringLiteral("EnterQPlus"));
    EnterQPlus->setText(QStringLiteral("+"));
    EnterQMinus->setEnabled(false);
    EnterQPlus->setEnabled(false);
    // The buttons follow the box, which the window opens and closes with the game.
    EnterQ->installEventFilter(this);
    line->addWidget(EnterQMinus);
    line->addWidget(EnterQ);
    line->addWidget(EnterQPlus);
    // The row runs over both columns, so that the long label does not widen the boxes' labels.
    auto *lastLabel = new QLabel(QStringLiteral("Последний вопрос:"), lastQuestion);
    line->insertWidget(0, lastLabel);
    line->insertSpacing(1, 4);
    Body(results)->addWidget(lastQuestion, 0, 0, 1, 2, Qt::AlignLeft);
    ToursBox = AddBox(results, QStringLiteral("ToursBox"), QStringLiteral("Тур:"));
    ToursBox->setEnabled(false);
    GroupsBox = AddBox(results, QStringLiteral("GroupsBox"), QStringLiteral("Группа:"));
    GroupsBox->setEnabled(false);
}

void TRibbon::BuildPages(TMainActions &a)
{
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
    OutputOptionButton = AddOptionButton(outputGroup, a.ActOutputSettings);

    QWidget *view = AddPage(QStringLiteral("Вид"));
    AddGroup(view, QStringLiteral("Информация о командах"),
             {a.ActOutNTeam, a.ActOutTeam, a.ActOutTown, a.ActOutCapt, a.ActOutCoach, a.ActOutPlace,
              a.ActOutScore, a.ActOutSumRating});
    AddGroup(view, QStringLiteral("Информация об игре"),
             {a.ActOutRating, a.ActSorting, a.ActOfficialOnly, a.ActWideHilight});

    QWidget *online = AddPage(QStringLiteral("Ravo Онлайн"));
    QWidget *updates = AddGroup(online, QStringLiteral("Обновления"), {a.ActCheckUpdates, a.ActRemindUpdates});
    UpdatesOptionButton = AddOptionButton(updates, a.ActInternetSettings);
    QWidget *internet = AddGroup(online, QStringLiteral("Интернет"), {a.ActGamesServer, a.ActSaveOnline, a.ActShowLink,
                                                                     a.ActInternetSettings, a.ActStoreUser});
    InternetOptionButton = AddOptionButton(internet, a.ActInternetSettings);

    QWidget *settings = AddPage(QStringLiteral("Настройки"));
    QWidget *rating = AddGroup(settings, QStringLiteral("Рейтинг"), {});
    RatingComboBox = AddBox(rating, QStringLiteral("RatingComboBox"), QStringLiteral("Тип рейтинга:"));
    RatingComboBox->addItems({QStringLiteral("\"Минусы + 1\""), QStringLiteral("Нулевой"),
                              QStringLiteral("Без рейтинга")});
    AddGroup(settings, QStringLiteral("Подсчет результата"), {a.ActAutoCount, a.ActHiRating, a.ActSortByRating});

    QWidget *help = AddPage(QStringLiteral("Справка"));
    AddGroup(help, QStringLiteral("Справка"), {a.ActHelp, a.ActAbout});
}

void TRibbon::BuildAppMenu(TMainActions &a)
{
    AdvPreviewMenu = new QMenu(this);
    AdvPreviewMenu->setObjectName(QStringLiteral("AdvPreviewMenu"));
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
    m_style_menu = view->addMenu(QStringLiteral("Тема"));
    m_style_menu->setObjectName(QStringLiteral("MenuStyle"));
    auto *styleGroup = new QActionGroup(m_style_menu);
    for (int index = 0; index < RavoPlatform::StyleCount; ++index) {
        QAction *item = m_style_menu->addAction(RavoPlatform::GetStyle(index).caption);
        item->setObjectName(QStringLiteral("MenuStyle%1").arg(index + 1));
        item->setData(index);
        item->setCheckable(true);
        styleGroup->addAction(item);
        m_style_items.append(item);
    }
    m_style_menu->addSeparator();
    m_style_menu->addAction(a.ActWideHilight);

    QMenu *entry = AdvPreviewMenu->addMenu(QStringLiteral("Ввод данных"));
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
    AppMenuHelp = AdvPreviewMenu->addAction(QStringLiteral("Справка"));
    AppMenuHelp->setObjectName(QStringLiteral("AdvPreviewMenuButtons0"));
}

void TRibbon::BuildGridMenu(TMainActions &a)
{
    GridPopupMenu = new QMenu(this);
    GridPopupMenu->setObjectName(QStringLiteral("GridPopupMenu"));
    GridPopupMenu->addActions({a.ActAllPlus, a.ActAllMinus, a.ActInverse});
    GridPopupMenu->addSeparator();
    GridPopupMenu->addActions({a.ActDigEnterCurTeam, a.ActDigEnterCurQuest, a.ActStatTeam});
}

void TRibbon::SetCaption(const QString &text)
{
    m_caption->setText(text);
}

QString TRibbon::Caption() const
{
    return m_caption->text();
}

int TRibbon::ActivePageNumber() const
{
    return m_tabs->currentIndex() + 1;
}

void TRibbon::SetActivePage(int index)
{
    m_tabs->setCurrentIndex(index);
}
