#include "TResultsView.h"

#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "TResultsGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

const QString ToggleCaption = QStringLiteral("Изменение ответа");

QString QuestionCaption(TQuestionAction action)
{
    switch (action) {
    case TQuestionAction::AllPlus:
        return QStringLiteral("\"Взяли все\"");
    case TQuestionAction::AllMinus:
        return QStringLiteral("\"Гроб\"");
    case TQuestionAction::Inverse:
        return QStringLiteral("Инверсия");
    }
    return {};
}

bool NewAnswer(TQuestionAction action, bool old)
{
    switch (action) {
    case TQuestionAction::AllPlus:
        return true;
    case TQuestionAction::AllMinus:
        return false;
    case TQuestionAction::Inverse:
        return !old;
    }
    return old;
}

} // namespace

TResultsView::TResultsView(IResultsHost &host, const TControls &controls, QObject *parent)
    : QObject(parent), m_host(host), m_controls(controls)
{
    connect(m_controls.TableGr, &TResultsGrid::CellDoubleClicked, this, &TResultsView::TableGrDblClick);
    // Only the user's choices count: filling the boxes never runs the handlers.
    connect(m_controls.ToursBox, &QComboBox::activated, this, &TResultsView::ToursBoxChange);
    connect(m_controls.GroupsBox, &QComboBox::activated, this, &TResultsView::GroupsBoxChange);
    connect(m_controls.RatingComboBox, &QComboBox::activated, this, &TResultsView::RatingComboBoxChange);
    connect(m_controls.EnterQ, &QSpinBox::valueChanged, this, &TResultsView::EnterQChange);
    m_controls.EnterQ->findChild<QLineEdit *>()->installEventFilter(this);
}

bool TResultsView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_controls.EnterQ->findChild<QLineEdit *>())
        EnterQDblClick();
    return QObject::eventFilter(watched, event);
}

TGridSettings TResultsView::ReadGridSettings()
{
    TGridSettings s;
    s.ShowTeamNumber = m_host.GetBoolSetting(RavoKeys::ShowTeamNumber);
    s.ShowTeamName = m_host.GetBoolSetting(RavoKeys::ShowTeamName);
    s.ShowTown = m_host.GetBoolSetting(RavoKeys::ShowTown);
    s.ShowCaptain = m_host.GetBoolSetting(RavoKeys::ShowCaptain);
    s.ShowCoach = m_host.GetBoolSetting(RavoKeys::ShowCoach);
    s.ShowPlace = m_host.GetBoolSetting(RavoKeys::ShowPlace);
    s.ShowScore = m_host.GetBoolSetting(RavoKeys::ShowScore);
    s.ShowTeamRating = m_host.GetBoolSetting(RavoKeys::ShowTeamRating);
    s.ShowQuestRating = m_host.GetBoolSetting(RavoKeys::ShowQuestRating);
    s.SortByPlaces = m_host.GetBoolSetting(RavoKeys::SortByPlaces);
    s.WideHilight = m_host.GetBoolSetting(RavoKeys::WideHilight);
    s.PlaceMode = quint8(m_host.GetIntSetting(RavoKeys::PlaceMode));
    s.RatingType = quint8(m_host.GetIntSetting(RavoKeys::RatingType));
    s.QRes = QRes;
    const bool name_shown = s.ShowTeamName;
    InfoColumns(s);
    if (s.ShowTeamName != name_shown)
        m_host.SetBoolSetting(RavoKeys::ShowTeamName, true);
    return s;
}

void TResultsView::CountResult()
{
    if (TWWWGameData *game = m_host.Game())
        game->CountResult(QRes, quint8(m_host.GetIntSetting(RavoKeys::RatingType)),
                          m_host.GetBoolSetting(RavoKeys::HiRating),
                          m_host.GetBoolSetting(RavoKeys::SortByRating));
}

void TResultsView::RecountWhenAuto()
{
    if (m_host.GetBoolSetting(RavoKeys::AutoCount))
        CountResult();
}

void TResultsView::OutTable()
{
    TResultsGrid *grid = m_controls.TableGr;
    TWWWGameData *game = m_host.Game();
    {
        const QSignalBlocker tours(m_controls.ToursBox);
        const QSignalBlocker groups(m_controls.GroupsBox);
        m_controls.ToursBox->clear();
        m_controls.GroupsBox->clear();
    }
    if (!game || (game->GetQQ() == 0 && game->GetQT() == 0)) {
        grid->SetGridLayout(TGridLayout());
        grid->hide();
        m_controls.ToursBox->setEnabled(false);
        m_controls.GroupsBox->setEnabled(false);
        return;
    }
    grid->show();
    if (game->GetQT() == 0)
        game->SetCurGroup(0);
    grid->SetGridLayout(TGridLayout(*game, ReadGridSettings()));
    FillToursBox(*game);
    FillGroupsBox(*game);
    SetEnterQ(QRes, game->GetQQ());
}

void TResultsView::FillToursBox(const TWWWGameData &game)
{
    const QSignalBlocker blocker(m_controls.ToursBox);
    QComboBox *box = m_controls.ToursBox;
    box->addItem(QStringLiteral("Вся игра: ") + game.GetGameName());
    for (quint16 t = 0; t < game.GetToursCount(); ++t)
        box->addItem(game.GetTourName(t));
    const bool tours = game.GetToursCount() >= 2;
    box->setCurrentIndex(tours ? game.GetCurTour() : 0);
    box->setEnabled(tours);
}

void TResultsView::FillGroupsBox(const TWWWGameData &game)
{
    const QSignalBlocker blocker(m_controls.GroupsBox);
    QComboBox *box = m_controls.GroupsBox;
    box->addItem(QStringLiteral("Все команды"));
    for (quint16 g = 0; g < game.GetGroupsCount(); ++g)
        box->addItem(game.GetGroup(g)->GetName());
    box->setCurrentIndex(game.GetCurGroup());
    box->setEnabled(game.GetGroupsCount() >= 2);
}

void TResultsView::SetEnterQ(quint16 value, quint16 maximum)
{
    const QSignalBlocker blocker(m_controls.EnterQ);
    m_controls.EnterQ->setRange(0, maximum);
    m_controls.EnterQ->setValue(value);
    m_controls.EnterQ->setEnabled(true);
}

quint16 TResultsView::GetTeamRow(quint16 t) const
{
    const TGridLayout &layout = m_controls.TableGr->GridLayout();
    const int row = layout.RowOfTeam(t);
    return row < 0 ? 0 : quint16(row - layout.FixedRows());
}

void TResultsView::AfterEdit(const QString &undo_caption)
{
    m_host.AddUndoStep(undo_caption);
    RecountWhenAuto();
    OutTable();
}

void TResultsView::TableGrDblClick(QPoint cell)
{
    TWWWGameData *game = m_host.Game();
    const TGridLayout &layout = m_controls.TableGr->GridLayout();
    const int team = layout.TeamOfRow(cell.y());
    const int question = layout.QuestionOfColumn(cell.x());
    if (!game || team < 0 || question < 0)
        return;
    TWWWTeamData *data = AsWWWTeamData(game->GetTeamData(quint16(team)));
    data->SetQuest(quint16(question), !data->GetQuest(quint16(question)));
    AfterEdit(ToggleCaption);
}

void TResultsView::ApplyToQuestion(TQuestionAction action)
{
    TWWWGameData *game = m_host.Game();
    const TResultsGrid &grid = *m_controls.TableGr;
    const int fixed_cols = grid.GridLayout().FixedCols();
    int question = grid.m_menu_cell.x() - fixed_cols;
    if (question < 0)
        question = grid.m_cur_cell.x() - fixed_cols;
    if (!game || question < 0 || question >= game->GetQQ())
        return;
    for (quint16 t = 0; t < game->GetQT(); ++t) {
        TWWWTeamData *team = AsWWWTeamData(game->GetTeamData(t));
        team->SetQuest(quint16(question), NewAnswer(action, team->GetQuest(quint16(question))));
    }
    AfterEdit(QuestionCaption(action));
}

void TResultsView::ActCountExecute()
{
    TWWWGameData *game = m_host.Game();
    if (!game || game->GetQT() == 0)
        return;
    QRes = quint16(m_controls.EnterQ->value());
    CountResult();
    OutTable();
}

void TResultsView::ViewSettingsChanged()
{
    OutTable();
}

void TResultsView::CountSettingsChanged()
{
    CountResult();
    OutTable();
}

void TResultsView::AutoCountChanged(bool on)
{
    if (!on)
        return;
    CountResult();
    OutTable();
}

void TResultsView::OfficialOnlyChanged(bool on)
{
    if (TWWWGameData *game = m_host.Game())
        game->SetOfficialOnly(on);
    CountResult();
    OutTable();
}

void TResultsView::WideHilightChanged()
{
    m_controls.TableGr->m_cur_cell = TResultsGrid::NoCell;
    OutTable();
}

void TResultsView::EnterQChange(int value)
{
    QRes = quint16(value);
    RecountWhenAuto();
    OutTable();
}

void TResultsView::EnterQDblClick()
{
    if (TWWWGameData *game = m_host.Game())
        m_controls.EnterQ->setValue(game->GetQQ());
}

void TResultsView::RatingComboBoxChange(int index)
{
    m_host.SetIntSetting(RavoKeys::RatingType, index);
    RecountWhenAuto();
    OutTable();
}

void TResultsView::ToursBoxChange(int index)
{
    TWWWGameData *game = m_host.Game();
    if (!game)
        return;
    game->SetCurTour(quint16(index));
    QRes = game->GetQQ();
    SetEnterQ(QRes, QRes);
    RecountWhenAuto();
    OutTable();
}

void TResultsView::GroupsBoxChange(int index)
{
    TWWWGameData *game = m_host.Game();
    if (!game)
        return;
    if (index >= 1) {
        const TGroupData *group = game->GetGroup(quint16(index - 1));
        if (!group || game->GetGroupTeamsCount(group) == 0) {
            m_host.OutMessage(QStringLiteral("В группе \"%1\" нет ни одной команды. Выберите другую группу.")
                                  .arg(group ? group->GetName() : QString()),
                              QStringLiteral("Группа"));
            const QSignalBlocker blocker(m_controls.GroupsBox);
            m_controls.GroupsBox->setCurrentIndex(game->GetCurGroup());
            return;
        }
    }
    game->SetCurGroup(quint16(index));
    RecountWhenAuto();
    OutTable();
}
