#include "TLeaderRibbon.h"

#include "CommandIcons.h"
#include "TLeaderActions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>

namespace Leader {

namespace {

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
    AddGroup(game, QStringLiteral("Редактирование"), {a.ActRegister, a.ActUndo, a.ActRedo, a.ActFillData});
    AddGroup(game, QStringLiteral("Файл"), {a.ActNew, a.ActOpenFile, a.ActMix, a.ActSaveFile});
    // The group chooser stands in the first row, the commands in the columns after it.
    QWidget *results = AddGroup(game, QStringLiteral("Результаты"),
                                {a.ActOfficialOnly, a.ActCount, a.ActOutResult, a.ActScrResults}, 2);
    Label1 = new QLabel(QStringLiteral("Группа:"), results);
    GroupsBox = new QComboBox(results);
    GroupsBox->setObjectName(QStringLiteral("GroupsBox"));
    GroupsBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    GroupsBox->setMaximumWidth(200);
    GroupsBox->setEnabled(false);
    connect(GroupsBox, &QComboBox::currentTextChanged, GroupsBox, &QWidget::setToolTip);
    Body(results)->addWidget(Label1, 0, 0);
    Body(results)->addWidget(GroupsBox, 0, 1, Qt::AlignLeft);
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
