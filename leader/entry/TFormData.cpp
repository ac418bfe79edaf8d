/*
 * Result-entry dialog over a private copy of the game. SetData takes a deep copy into DataTemp.
 * FillTeamList and SetTableSize then rebuild the team list and the grid's cells from that copy,
 * the team or leader choice and the selected position. A press on the grid writes the chosen
 * answer into the copy and rebuilds the cells, so the grid repaints at once. OK commits the copy
 * through the document as one undo step and sets OKButtonClicked, and every close stores the
 * window's size. RunFormData builds the dialog, picks the team and the kind, runs it modally and
 * reports whether OK was pressed.
 */
#include "leader/entry/TFormData.h"

#include "core/model/RavoFLUnit.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/frame/StyleColours.h"
#include "leader/document/TLeaderDocument.h"
#include "leader/entry/TFillDataGrid.h"
#include "leader/entry/TLeaderServices.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Leader {

namespace {

const QString UndoCaption = QStringLiteral("Ввод результатов");
const QString NoLeaderName = QStringLiteral("???");

QString TeamEntry(const TFLTeamData &team, bool leader)
{
    const QString number = QString::number(team.NTeam) + QStringLiteral(". ");
    if (!leader)
        return number + team.Team;
    const QString name = team.Leader.isEmpty() ? NoLeaderName : team.Leader;
    return number + name + QStringLiteral(" (") + team.Team + QLatin1Char(')');
}

} // namespace

TFormData::TFormData(const TLeaderServices &services, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("FormData"));
    setWindowTitle(QStringLiteral("Ввод данных"));
    BuildControls();
    resize(693, 460);
    // Applied after the default size so the stored dimensions override it.
    m_services.dialogs.RestoreWindowDimensions(this);
    TakeWindowColour(*this, owner);
    Table->SetStyler(m_services.dialogs.StyleIndex(), StyleGradient(m_services.dialogs.StyleIndex()));
}

TFormData::~TFormData() = default;

void TFormData::BuildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    auto *results = new QGroupBox(QStringLiteral(" Результаты "), this);
    auto *resultsLayout = new QVBoxLayout(results);
    Table = new TFillDataGrid(results);
    resultsLayout->addWidget(Table);
    layout->addWidget(results, 1);

    auto *choice = new QGroupBox(QStringLiteral(" Команда / Лидер "), this);
    auto *choiceLayout = new QHBoxLayout(choice);
    SelectTeam = new QComboBox(choice);
    SelectTeam->setObjectName(QStringLiteral("SelectTeam"));
    SelectTeam->setEditable(false);
    SelectTeam->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ChooseTeam = new QRadioButton(QStringLiteral("Команда"), choice);
    ChooseTeam->setObjectName(QStringLiteral("ChooseTeam"));
    ChooseTeam->setChecked(true);
    ChooseLeader = new QRadioButton(QStringLiteral("Лидер"), choice);
    ChooseLeader->setObjectName(QStringLiteral("ChooseLeader"));
    auto *kinds = new QButtonGroup(choice);
    kinds->addButton(ChooseTeam);
    kinds->addButton(ChooseLeader);
    choiceLayout->addWidget(SelectTeam, 1);
    choiceLayout->addWidget(ChooseTeam);
    choiceLayout->addWidget(ChooseLeader);
    layout->addWidget(choice);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKButton = MakeOkButton(this);
    CancelButton = MakeCancelButton(this);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    // The two radio buttons are exclusive, so ChooseLeader toggles on every switch of kind. The
    // entries change their text and the grid shows the other answers.
    connect(ChooseLeader, &QRadioButton::toggled, this, [this] {
        FillTeamList();
        SetTableSize();
    });
    connect(SelectTeam, &QComboBox::currentIndexChanged, this, [this] { SetTableSize(); });
    connect(Table, &TFillDataGrid::AnswerPressed, this, &TFormData::TableMouseDown);
    connect(OKButton, &QPushButton::clicked, this, &TFormData::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormData::SetData(const TFLGameData &Data)
{
    DataTemp = Data.GetFLCopy();
    FillTeamList();
    SelectTeam->setCurrentIndex(SelectTeam->count() > 0 ? 0 : -1);
    SetTableSize();
}

void TFormData::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FillTeamList();
    SetTableSize();
    // Each showing starts unconfirmed until OK sets the flag again.
    OKButtonClicked = false;
}

void TFormData::FillTeamList()
{
    // Blocked so the rebuild fires no index change; the callers refresh the grid themselves.
    const QSignalBlocker blocker(SelectTeam);
    if (!DataTemp) {
        SelectTeam->clear();
        return;
    }
    const int teams = DataTemp->GetQTAll();
    const int selected = SelectTeam->currentIndex();
    // Items are recreated only when the team count changes; otherwise only their texts are
    // rewritten.
    if (SelectTeam->count() != teams) {
        SelectTeam->clear();
        for (int i = 0; i < teams; ++i)
            SelectTeam->addItem(QString());
    }
    const bool leader = ChooseLeader->isChecked();
    for (int i = 0; i < teams; ++i)
        SelectTeam->setItemText(i, TeamEntry(*DataTemp->FLTeamAll(quint16(i)), leader));
    // The earlier selection, read before any clear, stays when it still exists; otherwise no team
    // is chosen.
    SelectTeam->setCurrentIndex(selected < teams ? selected : -1);
}

void TFormData::SetTableSize()
{
    Table->SetCells(DataTemp ? TFillDataCells(*DataTemp, SelectTeam->currentIndex(), ChooseLeader->isChecked())
                                  : TFillDataCells());
}

void TFormData::TableMouseDown(QPoint cell, int third)
{
    const qint8 answer = AnswerOfThird(third);
    // A third outside 0 to 2 sets nothing.
    if (!DataTemp || answer == TFillDataCells::NoAnswer)
        return;
    TFLThemeQuest *set
        = TFillDataCells::AnswerSet(*DataTemp, SelectTeam->currentIndex(), ChooseLeader->isChecked(), cell.x());
    if (!set)
        return;
    if (cell.y() == TFillDataCells::WholeThemeRow)
        set->SetQuestAll(answer);
    else
        set->Quest[cell.y() - 1] = answer;
    // Rebuilt from the changed copy so the new answer shows.
    SetTableSize();
}

void TFormData::OKButtonClick()
{
    // The window shows the entered results counted at once, whatever the automatic count says.
    m_services.document.CommitEdit(*DataTemp, UndoCaption, TGameDocument::TEditCount::Always);
    OKButtonClicked = true;
    accept();
}

void TFormData::done(int result)
{
    // Reached by OK, Cancel and closing alike, so the size is stored whatever the outcome.
    m_services.dialogs.StoreWindowDimensions(this);
    QDialog::done(result);
}

bool RunFormData(const TLeaderServices &services, QWidget *owner, const TFLGameData &game, int team, bool leaderTab)
{
    TFormData dialog(services, owner);
    dialog.SetData(game);
    // An out-of-range team leaves the first team chosen.
    if (team >= 0 && team < dialog.SelectTeam->count())
        dialog.SelectTeam->setCurrentIndex(team);
    const bool leaders = game.IsLeaderOn();
    // Checking the buttons toggles ChooseLeader when the kind changes, which refills the list and
    // the grid. Without leaders the leader button is disabled and the team button is checked.
    dialog.ChooseLeader->setChecked(leaders && leaderTab);
    dialog.ChooseTeam->setChecked(!(leaders && leaderTab));
    dialog.ChooseLeader->setEnabled(leaders);
    dialog.exec();
    return dialog.OKButtonClicked;
}

} // namespace Leader
