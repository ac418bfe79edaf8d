/*
 * Builds the leader ribbon's pages, application menu and icons from the full action set, filtered
 * by the profile's offered list. Only keeps the offered actions in the order given, and AddOffered
 * and AddMenuOf drop any group or submenu whose filtered list is empty. The constructor assigns
 * icons first, then builds the menu and the pages, and fits the page height last, after every
 * group is in place. The group box and its label are created here and exposed as public members.
 */
#include "leader/shell/TLeaderRibbon.h"

#include "gui/dialogs/PlainText.h"
#include "gui/frame/CommandIcons.h"
#include "leader/shell/TLeaderActions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace Leader {

namespace {

// The length in characters that the group box reserves while it is empty.
constexpr int AllTeamsLength = 11;

void AssignLeaderIcons(TLeaderActions &a)
{
    // Each pair joins an action with an icon theme name.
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

TLeaderRibbon::TLeaderRibbon(TLeaderActions &actions, const QList<QAction *> &offered, const QString &caption,
                             QWidget *parent)
    : TRibbonFrame(QStringLiteral("Ravo"), caption, {actions.ActSaveFile, actions.ActUndo, actions.ActRedo}, parent)
    , m_offered(offered)
{
    AssignLeaderIcons(actions);
    BuildAppMenu(actions);
    BuildPages(actions);
    // Runs last, so the height is measured with every group built.
    FitPagesHeight();
}

QList<QAction *> TLeaderRibbon::Only(const QList<QAction *> &actions) const
{
    // Each action is looked up in m_offered; the result keeps the order of the argument, not that
    // of the offer list.
    QList<QAction *> offered;
    for (QAction *action : actions)
        if (m_offered.contains(action))
            offered.append(action);
    return offered;
}

QWidget *TLeaderRibbon::AddOffered(QWidget *page, const QString &caption, const QList<QAction *> &actions)
{
    const QList<QAction *> offered = Only(actions);
    // Returns null for an empty group, so the caller can tell that none was added.
    return offered.isEmpty() ? nullptr : AddGroup(page, caption, offered);
}

void TLeaderRibbon::AddMenuOf(QMenu *parent, const QString &title, const QList<QAction *> &actions)
{
    const QList<QAction *> offered = Only(actions);
    if (!offered.isEmpty())
        parent->addMenu(title)->addActions(offered);
}

void TLeaderRibbon::BuildPages(TLeaderActions &a)
{
    QWidget *game = AddPage(QStringLiteral("Игра"));
    // The long captions share a column with the short ones, so that the page fits a window of the
    // start size.
    AddOffered(game, QStringLiteral("Редактирование"), {a.ActRegister, a.ActFillData, a.ActUndo, a.ActRedo});
    AddOffered(game, QStringLiteral("Файл"), {a.ActNew, a.ActOpenFile, a.ActSaveFile, a.ActMix});
    // The group chooser stands in the first row, the commands in two columns under it, so that the
    // page fits a window of the start size.
    QWidget *results = AddGroup(game, QStringLiteral("Результаты"),
                                Only({a.ActOfficialOnly, a.ActCount, a.ActOutResult, a.ActScrResults}), 0, 1);
    Label1 = BoxLabel(QStringLiteral("Группа:"), results);
    GroupsBox = new QComboBox(results);
    GroupsBox->setObjectName(QStringLiteral("GroupsBox"));
    GroupsBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Wide enough for the all-teams entry while the box is still empty.
    GroupsBox->setMinimumContentsLength(AllTeamsLength);
    GroupsBox->setMaximumWidth(200);
    GroupsBox->setEnabled(false);
    TipCurrentText(*GroupsBox);
    auto *chooser = new QHBoxLayout;
    chooser->addWidget(Label1);
    chooser->addWidget(GroupsBox);
    chooser->addStretch(1);
    // The chooser spans row 0 across two columns of the group's grid body.
    Body(results)->addLayout(chooser, 0, 0, 1, 2);
    StyledLabels.append(Label1);
    // The option button is added only when the output settings are offered; otherwise
    // OutputOptionButton stays null.
    if (m_offered.contains(a.ActOutputSettings))
        OutputOptionButton = AddOptionButton(results, a.ActOutputSettings);

    QWidget *view = AddPage(QStringLiteral("Вид"));
    AddOffered(view, QStringLiteral("Информация о командах"), a.ColumnSwitches());
    AddOffered(view, QStringLiteral("Информация об игре"), {a.ActSorting});

    // The settings page is created only when one of its two commands is offered, so the lite
    // profile, which lists neither, gets no such page.
    if (!Only({a.ActAutoCount, a.ActHiRating}).isEmpty()) {
        QWidget *settings = AddPage(QStringLiteral("Настройки"));
        AddOffered(settings, QStringLiteral("Подсчет результата"), {a.ActAutoCount, a.ActHiRating});
    }

    // The help page is added whether or not its commands are offered, so AddOffered may leave it
    // without a group.
    QWidget *help = AddPage(QStringLiteral("Справка"));
    AddOffered(help, QStringLiteral("Справка"), {a.ActAbout, a.ActHelp});
}

void TLeaderRibbon::BuildAppMenu(TLeaderActions &a)
{
    AdvPreviewMenu->addActions(Only({a.ActNew, a.ActRegister, a.ActOpenFile}));
    AddMenuOf(AdvPreviewMenu, QStringLiteral("Сохранить"), {a.ActSaveFile, a.ActSaveAsFile});
    QMenu *view = AdvPreviewMenu->addMenu(QStringLiteral("Вид"));
    // The style menu and the wide-highlight action are added without filtering.
    AddStyleMenu(view, a.ActWideHilight);
    AddMenuOf(view, QStringLiteral("Колонки таблицы"), a.ColumnSwitches());
    // With nothing to merge the entry stands alone.
    if (m_offered.contains(a.ActMix))
        AddMenuOf(AdvPreviewMenu, QStringLiteral("Ввод данных"), {a.ActMix, a.ActFillData});
    else
        AdvPreviewMenu->addActions(Only({a.ActFillData}));
    AdvPreviewMenu->addActions(Only({a.ActOutResult, a.ActScrResults}));
    AddMenuOf(AdvPreviewMenu, QStringLiteral("Настройки"),
              {a.ActOutputSettings, a.ActResetSettWindows, a.ActResetTeamsBuffer});
    AdvPreviewMenu->addSeparator();
    // Exit is added unfiltered after a separator, so the menu always ends with it.
    AdvPreviewMenu->addAction(a.ActExit);
}

} // namespace Leader
