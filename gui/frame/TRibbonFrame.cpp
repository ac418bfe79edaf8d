#include "gui/frame/TRibbonFrame.h"

#include "gui/dialogs/PlainText.h"
#include "gui/dialogs/TElidedLabel.h"
#include "gui/frame/CommandIcons.h"
#include "platform/StyleTable.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int SmallIcon = 16;
constexpr double RibbonPointSize = 8;
// A box grows with its texts up to this width, where the page still fits a window of the start
// size; a longer game name shows whole in the box's list and tip.
constexpr int WidestBox = 200;
// Between a caption and its box.
constexpr int LabelGap = 6;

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

TRibbonFrame::TRibbonFrame(const QString &appButtonText, const QString &caption, const TQuickAccess &quick,
                           QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RibbonPager"));
    setAttribute(Qt::WA_StyledBackground);
    // The small print of a ribbon, whatever the desktop's font, so that the pages keep fitting
    // the window's start size. A font set on the ribbon alone is lost on its children once the
    // window takes another style sheet, so the ribbon's own sheet keeps it for all of them; a
    // widget with a print of its own names itself in that sheet as well.
    QFont small = font();
    small.setPointSizeF(RibbonPointSize);
    setFont(small);
    setStyleSheet(QStringLiteral("#RibbonPager, #RibbonPager QWidget { font-size: %1pt; }").arg(RibbonPointSize));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);

    AdvPreviewMenu = new QMenu(this);
    AdvPreviewMenu->setObjectName(QStringLiteral("AdvPreviewMenu"));
    UndoMenu = new QMenu(this);
    UndoMenu->setObjectName(QStringLiteral("UndoMenu"));
    layout->addWidget(BuildTopLine(appButtonText, caption, quick));

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("RibbonTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_pages = new QStackedWidget(this);
    m_pages->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_tabs);
    layout->addWidget(m_pages);
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
}

QWidget *TRibbonFrame::BuildTopLine(const QString &appButtonText, const QString &caption, const TQuickAccess &quick)
{
    auto *line = new QWidget(this);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);

    AppMenuButton = new QToolButton(line);
    AppMenuButton->setObjectName(QStringLiteral("AppMenuButton"));
    AppMenuButton->setText(appButtonText);
    AppMenuButton->setMenu(AdvPreviewMenu);
    AppMenuButton->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(AppMenuButton);

    // Plain buttons rather than a tool bar: a tool bar hides what it cannot fit behind a chevron.
    auto *quickAccess = new QWidget(line);
    quickAccess->setObjectName(QStringLiteral("QuickAccessBar"));
    quickAccess->setAttribute(Qt::WA_StyledBackground);
    auto *quickLayout = new QHBoxLayout(quickAccess);
    quickLayout->setContentsMargins(1, 1, 1, 1);
    quickLayout->setSpacing(0);
    for (QAction *action : {quick.save, quick.undo, quick.redo}) {
        QToolButton *button = CommandButton(action, quickAccess, Qt::ToolButtonIconOnly);
        if (action == quick.undo) {
            button->setMenu(UndoMenu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        quickLayout->addWidget(button);
    }
    layout->addWidget(quickAccess);

    m_caption = new TElidedLabel(caption, line);
    m_caption->setObjectName(QStringLiteral("PagerCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_caption, 1);

    HelpButton = new QToolButton(line);
    HelpButton->setObjectName(QStringLiteral("PagerHelpButton"));
    HelpButton->setIcon(CommandIcon(QStringLiteral("help-contents")));
    HelpButton->setAutoRaise(true);
    HelpButton->setToolTip(QStringLiteral("Справка по этой странице"));
    connect(HelpButton, &QToolButton::clicked, this, &TRibbonFrame::HelpClicked);
    layout->addWidget(HelpButton);
    return line;
}

QMenu *TRibbonFrame::AddStyleMenu(QMenu *parent, QAction *wideHilight)
{
    m_style_menu = parent->addMenu(QStringLiteral("Тема"));
    m_style_menu->setObjectName(QStringLiteral("MenuStyle"));
    auto *styleGroup = new QActionGroup(m_style_menu);
    for (int index = 0; index < RavoPlatform::StyleCount; ++index) {
        QAction *item = m_style_menu->addAction(RavoPlatform::GetStyle(index).caption);
        item->setObjectName(QStringLiteral("MenuStyle%1").arg(index + 1));
        item->setData(index);
        item->setCheckable(true);
        styleGroup->addAction(item);
        m_style_items.append(item);
        // The looks come in families: the Windows ones, Terminal, then Office 2003, 2007 and 2010.
        if (index == 2 || index == 3 || index == 7 || index == 10)
            m_style_menu->addSeparator();
    }
    m_style_menu->addSeparator();
    m_style_menu->addAction(wideHilight);
    return m_style_menu;
}

QGridLayout *TRibbonFrame::Body(QWidget *group)
{
    return static_cast<QGridLayout *>(group->layout()->itemAt(0)->layout());
}

void TRibbonFrame::FitPagesHeight()
{
    // Room for the sideways scroll bar of a window narrower than the page, so that it never
    // covers the captions.
    int height = 0;
    for (int i = 0; i < m_pages->count(); ++i) {
        const auto *scroller = static_cast<QScrollArea *>(m_pages->widget(i));
        // Every group's layout too: each keeps the size its buttons had under the former style.
        for (QLayout *layout : scroller->widget()->findChildren<QLayout *>())
            layout->invalidate();
        scroller->widget()->layout()->invalidate();
        height = std::max(height, scroller->widget()->sizeHint().height()
                                      + scroller->horizontalScrollBar()->sizeHint().height());
    }
    m_pages->setFixedHeight(height);
}

QWidget *TRibbonFrame::CurrentPage() const
{
    return static_cast<QScrollArea *>(m_pages->currentWidget())->widget();
}

QWidget *TRibbonFrame::AddPage(const QString &caption)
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

QWidget *TRibbonFrame::AddGroup(QWidget *page, const QString &caption, const QList<QAction *> &actions, int firstColumn,
                               int firstRow)
{
    const int rows = RowsPerColumn - firstRow;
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
        body->addWidget(CommandButton(actions.at(i), group, Qt::ToolButtonTextBesideIcon), firstRow + int(i % rows),
                        firstColumn + int(i / rows), Qt::AlignLeft);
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

QLabel *TRibbonFrame::BoxLabel(const QString &label, QWidget *group)
{
    auto *text = new QLabel(label, group);
    text->setContentsMargins(0, 0, LabelGap, 0);
    return text;
}

QLabel *TRibbonFrame::AddLabeledWidget(QWidget *group, const QString &label, QWidget *widget)
{
    QGridLayout *body = Body(group);
    const int row = body->count() == 0 ? 0 : body->rowCount();
    QLabel *text = BoxLabel(label, group);
    body->addWidget(text, row, 0);
    body->addWidget(widget, row, 1, Qt::AlignLeft);
    return text;
}

QComboBox *TRibbonFrame::AddBox(QWidget *group, const QString &name, const QString &label)
{
    auto *box = new QComboBox(group);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMaximumWidth(WidestBox);
    TipCurrentText(*box);
    StyledLabels.append(AddLabeledWidget(group, label, box));
    return box;
}

QToolButton *TRibbonFrame::AddOptionButton(QWidget *group, QAction *option)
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

void TRibbonFrame::SetCaption(const QString &text)
{
    m_caption->setText(text);
}

QString TRibbonFrame::Caption() const
{
    return m_caption->text();
}

int TRibbonFrame::ActivePageNumber() const
{
    return m_tabs->currentIndex() + 1;
}

void TRibbonFrame::SetActivePage(int index)
{
    m_tabs->setCurrentIndex(index);
}
