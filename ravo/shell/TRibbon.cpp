#include "TRibbon.h"

#include "StyleTable.h"
#include "TMainActions.h"

#include <QActionGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A ribbon group shows its commands in columns of this many small buttons.
constexpr int RowsPerColumn = 3;

QToolBar *NewColumn(QWidget *parent)
{
    auto *bar = new QToolBar(parent);
    bar->setOrientation(Qt::Vertical);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setMovable(false);
    bar->setFloatable(false);
    return bar;
}

} // namespace

TRibbon::TRibbon(TMainActions &actions, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RibbonPager"));
    setAttribute(Qt::WA_StyledBackground);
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
    auto *quickAccess = new QToolBar(line);
    quickAccess->setObjectName(QStringLiteral("QuickAccessBar"));
    quickAccess->addAction(actions.ActSaveFile);
    quickAccess->addAction(actions.ActUndo);
    quickAccess->addAction(actions.ActRedo);
    if (auto *undoButton = qobject_cast<QToolButton *>(quickAccess->widgetForAction(actions.ActUndo))) {
        undoButton->setMenu(UndoMenu);
        undoButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
    layout->addWidget(quickAccess);

    m_caption = new QLabel(QStringLiteral("Ravo Online"), line);
    m_caption->setObjectName(QStringLiteral("PagerCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_caption, 1);

    HelpButton = new QToolButton(line);
    HelpButton->setObjectName(QStringLiteral("PagerHelpButton"));
    HelpButton->setText(QStringLiteral("?"));
    HelpButton->setToolTip(QStringLiteral("Справка по этой странице"));
    connect(HelpButton, &QToolButton::clicked, this, &TRibbon::HelpClicked);
    layout->addWidget(HelpButton);
    return line;
}

void TRibbon::FitPagesHeight()
{
    // Room for the sideways scroll bar too, so that it never covers the captions.
    int height = 0;
    for (int i = 0; i < m_pages->count(); ++i) {
        const auto *scroller = static_cast<QScrollArea *>(m_pages->widget(i));
        height = std::max(height, scroller->widget()->sizeHint().height()
                                      + scroller->horizontalScrollBar()->sizeHint().height());
    }
    m_pages->setFixedHeight(height);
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
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addStretch(1);
    scroller->setWidget(page);
    // The ribbon's own background shows through.
    scroller->viewport()->setAutoFillBackground(false);
    m_pages->addWidget(scroller);
    m_tabs->addTab(caption);
    return page;
}

QWidget *TRibbon::AddGroup(QWidget *page, const QString &caption, const QList<QAction *> &actions)
{
    auto *group = new QWidget(page);
    group->setObjectName(caption);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(1);
    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    for (qsizetype first = 0; first < actions.size(); first += RowsPerColumn) {
        QToolBar *column = NewColumn(group);
        column->addActions(actions.mid(first, RowsPerColumn));
        // A narrow window must not cut the captions of the commands: the page scrolls instead.
        column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        body->addWidget(column, 0, Qt::AlignTop);
    }
    layout->addLayout(body, 1);
    auto *titleLine = new QHBoxLayout;
    auto *title = new QLabel(caption, group);
    title->setAlignment(Qt::AlignCenter);
    titleLine->addWidget(title, 1);
    layout->addLayout(titleLine);
    auto *pageLayout = static_cast<QHBoxLayout *>(page->layout());
    pageLayout->insertWidget(pageLayout->count() - 1, group);
    return group;
}

QLabel *TRibbon::AddLabeledWidget(QWidget *group, const QString &label, QWidget *widget)
{
    auto *body = static_cast<QHBoxLayout *>(group->layout()->itemAt(0)->layout());
    QGridLayout *form = group->findChild<QGridLayout *>();
    if (form == nullptr) {
        form = new QGridLayout;
        body->addLayout(form);
    }
    const int row = form->rowCount() == 1 && form->count() == 0 ? 0 : form->rowCount();
    auto *text = new QLabel(label, group);
    form->addWidget(text, row, 0);
    form->addWidget(widget, row, 1);
    return text;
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
    static_cast<QHBoxLayout *>(group->layout()->itemAt(1)->layout())->addWidget(button, 0, Qt::AlignRight);
    return button;
}

void TRibbon::BuildPages(TMainActions &a)
{
    QWidget *game = AddPage(QStringLiteral("Игра"));
    QWidget *timer = AddGroup(game, QStringLiteral("Таймер"), {a.ActTimerStart, a.ActTimerStop, a.ActTimerSett});
    TimerLabel = new QLabel(timer);
    TimerLabel->setObjectName(QStringLiteral("TimerLabel"));
    QFont timerFont(QStringLiteral("Arial"));
    timerFont.setBold(true);
    timerFont.setPixelSize(35);
    TimerLabel->setFont(timerFont);
    static_cast<QHBoxLayout *>(timer->layout()->itemAt(0)->layout())->insertWidget(0, TimerLabel);
    StyledLabels.append(TimerLabel);
    ChooseTimerModeButton = new QToolButton(timer);
    ChooseTimerModeButton->setObjectName(QStringLiteral("ChooseTimerModeButton"));
    auto *chooseTimerMenu = new QMenu(ChooseTimerModeButton);
    chooseTimerMenu->addActions({a.SetTimerMode1, a.SetTimerMode2, a.SetTimerMode3});
    ChooseTimerModeButton->setMenu(chooseTimerMenu);
    ChooseTimerModeButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(ChooseTimerModeButton, &QToolButton::clicked, a.ActTimerSett, &QAction::trigger);
    static_cast<QHBoxLayout *>(timer->layout()->itemAt(0)->layout())->insertWidget(1, ChooseTimerModeButton);
    TimerOptionButton = AddOptionButton(timer, a.ActTimerSett);
    AddGroup(game, QStringLiteral("Файл"), {a.ActNew, a.ActOpenFile, a.ActSaveFile, a.ActSaveAsFile, a.ActMix});
    QWidget *results = AddGroup(game, QStringLiteral("Результаты"), {});
    EnterQ = new QSpinBox(results);
    EnterQ->setObjectName(QStringLiteral("EnterQ"));
    EnterQ->setEnabled(false);
    AddLabeledWidget(results, QStringLiteral("Последний вопрос:"), EnterQ);
    ToursBox = new QComboBox(results);
    ToursBox->setObjectName(QStringLiteral("ToursBox"));
    ToursBox->setEnabled(false);
    StyledLabels.append(AddLabeledWidget(results, QStringLiteral("Тур:"), ToursBox));
    GroupsBox = new QComboBox(results);
    GroupsBox->setObjectName(QStringLiteral("GroupsBox"));
    GroupsBox->setEnabled(false);
    StyledLabels.append(AddLabeledWidget(results, QStringLiteral("Группа:"), GroupsBox));
    AddGroup(game, QStringLiteral("Редактирование"),
             {a.ActRegister, a.ActDigEnter, a.ActAllPlus, a.ActAllMinus, a.ActInverse, a.ActCount});

    QWidget *output = AddPage(QStringLiteral("Результаты"));
    QWidget *outputGroup = AddGroup(output, QStringLiteral("Вывод результатов"),
                                    {a.ActOutResult, a.ActScrResults, a.ActStatAll, a.ActStatTeam, a.ActChamp,
                                     a.ActReport, a.ActOutputSettings});
    OutputOptionButton = AddOptionButton(outputGroup, a.ActOutputSettings);

    QWidget *view = AddPage(QStringLiteral("Вид"));
    AddGroup(view, QStringLiteral("Информация о командах"),
             {a.ActOutNTeam, a.ActOutTeam, a.ActOutTown, a.ActOutCapt, a.ActOutCoach, a.ActOutPlace,
              a.ActOutScore, a.ActOutSumRating});
    AddGroup(view, QStringLiteral("Информация об игре"),
             {a.ActOutRating, a.ActSorting, a.ActOfficialOnly, a.ActWideHilight});

    QWidget *online = AddPage(QStringLiteral("Ravo Онлайн"));
    AddGroup(online, QStringLiteral("Обновления"), {a.ActCheckUpdates, a.ActRemindUpdates});
    AddGroup(online, QStringLiteral("Интернет"),
             {a.ActGamesServer, a.ActSaveOnline, a.ActShowLink, a.ActInternetSettings, a.ActStoreUser});

    QWidget *settings = AddPage(QStringLiteral("Настройки"));
    QWidget *rating = AddGroup(settings, QStringLiteral("Рейтинг"), {});
    RatingComboBox = new QComboBox(rating);
    RatingComboBox->setObjectName(QStringLiteral("RatingComboBox"));
    RatingComboBox->addItems({QStringLiteral("\"Минусы + 1\""), QStringLiteral("Нулевой"),
                              QStringLiteral("Без рейтинга")});
    StyledLabels.append(AddLabeledWidget(rating, QStringLiteral("Тип рейтинга:"), RatingComboBox));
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
