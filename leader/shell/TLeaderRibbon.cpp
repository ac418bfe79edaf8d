#include "TLeaderRibbon.h"

#include "CommandIcons.h"
#include "TLeaderActions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace Leader {

namespace {

constexpr int AllTeamsLength = 11;

void AssignLeaderIcons(TLeaderActions &a)
{
    AssignIcons({{a.ActNew, "document-new"},
                 {a.ActOpenFile, "document-open"},
                 {a.ActSaveFile, "document-save"},
                 {a.ActSaveAsFile, "document-save-as"},
                 {a.ActMix, "insert-object"},
                 {a.ActRegister, "contact-new"},
                 {a.ActFillData, "input-keyboard"},
                 {a.ActUndo, "edit-undo"},
                 {a.ActRedo, "edit-redo"},
                 {a.ActCount, "accessories-calculator"},
                 {a.ActOutResult, "document-print"},
                 {a.ActScrResults, "view-fullscreen"},
                 {a.ActOutputSettings, "document-properties"},
                 {a.ActResetSettWindows, "edit-clear"},
                 {a.ActResetTeamsBuffer, "edit-delete"},
                 {a.ActHelp, "help-contents"},
                 {a.ActAbout, "help-about"},
                 {a.ActExit, "application-exit"}},
                a.All());
}

} // namespace

TLeaderRibbon::TLeaderRibbon(TLeaderActions &actions, QWidget *parent)
    : TRibbonFrame(QStringLiteral("Ravo"), QStringLiteral("Ravo Лидер"),
                   {actions.ActSaveFile, actions.ActUndo, actions.ActRedo}, parent)
{
    AssignLeaderIcons(actions);
    BuildAppMenu(actions);
    BuildPages(actions);
    FitPagesHeight();
}

void TLeaderRibbon::BuildPages(TLeaderActions &a)
{
    QWidget *game = AddPage(QStringLiteral("Игра"));
    // The long captions share a column with the short ones, so that the page fits a window of the
    // start size.
    AddGroup(game, QStringLiteral("Редактирование"), {a.ActRegister, a.ActFillData, a.ActUndo, a.ActRedo});
    AddGroup(game, QStringLiteral("Файл"), {a.ActNew, a.ActOpenFile, a.ActSaveFile, a.ActMix});
    // The group chooser stands in the first row, the commands in two columns under it, so that the
    // page fits a window of the start size.
    QWidget *results = AddGroup(game, QStringLiteral("Результаты"),
                                {a.ActOfficialOnly, a.ActCount, a.ActOutResult, a.ActScrResults}, 0, 1);
    Label1 = new QLabel(QStringLiteral("Группа:"), results);
    GroupsBox = new QComboBox(results);
    GroupsBox->setObjectName(QStringLiteral("GroupsBox"));
    GroupsBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Wide enough for the all-teams entry while the box is still empty.
    GroupsBox->setMinimumContentsLength(AllTeamsLength);
    GroupsBox->setMaximumWidth(200);
    GroupsBox->setEnabled(false);
    connect(GroupsBox, &QComboBox::currentTextChanged, GroupsBox, &QWidget::setToolTip);
    auto *chooser = new QHBoxLayout;
    chooser->addWidget(Label1);
    chooser->addWidget(GroupsBox);
    chooser->addStretch(1);
    Body(results)->addLayout(chooser, 0, 0, 1, 2);
    StyledLabels.append(Label1);
    OutputOptionButton = AddOptionButton(results, a.ActOutputSettings);

    QWidget *view = AddPage(QStringLiteral("Вид"));
    AddGroup(view, QStringLiteral("Информация о командах"), a.ColumnSwitches());
    AddGroup(view, QStringLiteral("Информация об игре"), {a.ActSorting});

    QWidget *settings = AddPage(QStringLiteral("Настройки"));
    AddGroup(settings, QStringLiteral("Подсчет результата"), {a.ActAutoCount, a.ActHiRating});

    QWidget *help = AddPage(QStringLiteral("Справка"));
    AddGroup(help, QStringLiteral("Справка"), {a.ActAbout, a.ActHelp});
}

void TLeaderRibbon::BuildAppMenu(TLeaderActions &a)
{
    AdvPreviewMenu->addActions({a.ActNew, a.ActRegister, a.ActOpenFile});
    QMenu *save = AdvPreviewMenu->addMenu(QStringLiteral("Сохранить"));
    save->addActions({a.ActSaveFile, a.ActSaveAsFile});
    QMenu *view = AdvPreviewMenu->addMenu(QStringLiteral("Вид"));
    AddStyleMenu(view, a.ActWideHilight);
    QMenu *columns = view->addMenu(QStringLiteral("Колонки таблицы"));
    columns->addActions(a.ColumnSwitches());
    QMenu *entry = AdvPreviewMenu->addMenu(QStringLiteral("Ввод данных"));
    entry->addActions({a.ActMix, a.ActFillData});
    AdvPreviewMenu->addActions({a.ActOutResult, a.ActScrResults});
    QMenu *settings = AdvPreviewMenu->addMenu(QStringLiteral("Настройки"));
    settings->addActions({a.ActOutputSettings, a.ActResetSettWindows, a.ActResetTeamsBuffer});
    AdvPreviewMenu->addSeparator();
    AdvPreviewMenu->addAction(a.ActExit);
}

} // namespace Leader
