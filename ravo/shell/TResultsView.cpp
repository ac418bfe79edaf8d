#include "TResultsView.h"

#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "TKelSettings.h"
#include "TResultsGrid.h"
#include "TUndoRedo.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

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

} // namespace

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

void SetQuestionForView(TWWWGameData &game, quint16 question, TQuestionAction action)
{
    for (quint16 t = 0; t < game.GetQT(); ++t) {
        TWWWTeamData *team = AsWWWTeamData(game.GetTeamData(t));
        team->SetQuest(question, NewAnswer(action, team->GetQuest(question)));
    }
}

TResultsView::TResultsView(IResultsHost &host, const TControls &controls, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_controls(controls)
    , m_groups(*controls.GroupsBox, {[this] { return m_host.CurrentGame(); },
                                     [this](const QString &text, const QString &caption) { m_host.OutMessage(text, caption); },
                                     [this](quint16 group) {
                                         m_host.CurrentGame()->SetCurGroup(group);
                                         RecountWhenAuto();
                                         OutTable();
                                     }})
{
    connect(m_controls.TableGr, &TResultsGrid::CellDoubleClicked, this, &TResultsView::TableGrDblClick);
    // Only the user's choices count: filling the boxes never runs the handlers.
    connect(m_controls.ToursBox, &QComboBox::activated, this, &TResultsView::ToursBoxChange);
    connect(m_controls.RatingComboBox, &QComboBox::activated, this, &TResultsView::RatingComboBoxChange);
    connect(m_controls.EnterQ, &QSpinBox::valueChanged, this, &TResultsView::EnterQChange);
    connect(m_controls.EnterQMinus, &QToolButton::pressed, this, &TResultsView::EnterQMinusMouseDown);
    connect(m_controls.EnterQPlus, &QToolButton::pressed, this, &TResultsView::EnterQPlusMouseDown);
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
    TKelSettings &settings = m_host.Settings();
    TGridSettings s;
    s.ShowTeamNumber = settings.GetBoolParameter(RavoKeys::ShowTeamNumber);
    s.ShowTeamName = settings.GetBoolParameter(RavoKeys::ShowTeamName);
    s.ShowTown = settings.GetBoolParameter(RavoKeys::ShowTown);
    s.ShowCaptain = settings.GetBoolParameter(RavoKeys::ShowCaptain);
    s.ShowCoach = settings.GetBoolParameter(RavoKeys::ShowCoach);
    s.ShowPlace = settings.GetBoolParameter(RavoKeys::ShowPlace);
    s.ShowScore = settings.GetBoolParameter(RavoKeys::ShowScore);
    s.ShowTeamRating = settings.GetBoolParameter(RavoKeys::ShowTeamRating);
    s.ShowQuestRating = settings.GetBoolParameter(RavoKeys::ShowQuestRating);
    s.SortByPlaces = settings.GetBoolParameter(RavoKeys::SortByPlaces);
    s.WideHilight = settings.GetBoolParameter(RavoKeys::WideHilight);
    s.PlaceMode = quint8(settings.GetIntParameter(RavoKeys::PlaceMode));
    s.RatingType = quint8(settings.GetIntParameter(RavoKeys::RatingType));
    s.QRes = m_host.GetQRes();
    const bool name_shown = s.ShowTeamName;
    InfoColumns(s);
    if (s.ShowTeamName != name_shown)
        settings.SetBoolParameter(RavoKeys::ShowTeamName, true);
    return s;
}

void TResultsView::RecountWhenAuto()
{
    if (m_host.Settings().GetBoolParameter(RavoKeys::AutoCount))
        m_host.CountResult();
}

void TResultsView::OutTable()
{
    TResultsGrid *grid = m_controls.TableGr;
    TWWWGameData *game = m_host.CurrentGame();
    {
        const QSignalBlocker tours(m_controls.ToursBox);
        m_controls.ToursBox->clear();
    }
    m_groups.Empty();
    if (!game || (game->GetQQ() == 0 && game->GetQT() == 0)) {
        grid->SetGridLayout(TGridLayout());
        grid->hide();
        m_controls.ToursBox->setEnabled(false);
        m_host.ShowGameCaption(false);
        return;
    }
    grid->show();
    if (game->GetQT() == 0)
        game->SetCurGroup(0);
    grid->SetGridLayout(TGridLayout(*game, ReadGridSettings()));
    FillToursBox(*game);
    m_groups.Fill(*game);
    SetEnterQ(m_host.GetQRes(), game->GetQQ());
    m_host.ShowGameCaption(true);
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

void TResultsView::SetEnterQ(quint16 value, quint16 maximum)
{
    const QSignalBlocker blocker(m_controls.EnterQ);
    // The box never shows 0 for a tour that has questions: its buttons stop at the first one.
    m_controls.EnterQ->setRange(std::min<int>(1, maximum), maximum);
    m_controls.EnterQ->setValue(value);
    m_controls.EnterQ->setEnabled(true);
}

quint16 TResultsView::GetTeamRow(quint16 t) const
{
    const TGridLayout &layout = m_controls.TableGr->GridLayout();
    const int row = layout.RowOfTeam(t);
    return row < 0 ? 0 : quint16(row - layout.FixedRows());
}

void TResultsView::AfterEdit(const TWWWGameData &game, const QString &undo_caption)
{
    m_host.History().AddChangeData(game, undo_caption);
    RecountWhenAuto();
    OutTable();
}

void TResultsView::TableGrDblClick(QPoint cell)
{
    TWWWGameData *game = m_host.CurrentGame();
    const TGridLayout &layout = m_controls.TableGr->GridLayout();
    const int team = layout.TeamOfRow(cell.y());
    const int question = layout.QuestionOfColumn(cell.x());
    if (!game || team < 0 || question < 0)
        return;
    TWWWTeamData *data = AsWWWTeamData(game->GetTeamData(quint16(team)));
    data->SetQuest(quint16(question), !data->GetQuest(quint16(question)));
    AfterEdit(*game, ToggleCaption);
}

void TResultsView::ApplyToQuestion(TQuestionAction action)
{
    TWWWGameData *game = m_host.CurrentGame();
    const TResultsGrid &grid = *m_controls.TableGr;
    const int fixed_cols = grid.GridLayout().FixedCols();
    int question = grid.m_menu_cell.x() - fixed_cols;
    if (question < 0)
        question = grid.m_cur_cell.x() - fixed_cols;
    if (!game || question < 0 || question >= game->GetQQ())
        return;
    SetQuestionForView(*game, quint16(question), action);
    AfterEdit(*game, QuestionCaption(action));
}

void TResultsView::ActCountExecute()
{
    TWWWGameData *game = m_host.CurrentGame();
    if (!game || game->GetQT() == 0)
        return;
    m_host.SetQRes(quint16(m_controls.EnterQ->value()));
    m_host.CountResult();
    OutTable();
}

void TResultsView::ViewSettingsChanged()
{
    OutTable();
}

void TResultsView::CountSettingsChanged()
{
    m_host.CountResult();
    OutTable();
}

void TResultsView::AutoCountChanged(bool on)
{
    if (!on)
        return;
    m_host.CountResult();
    OutTable();
}

void TResultsView::OfficialOnlyChanged(bool on)
{
    if (TWWWGameData *game = m_host.CurrentGame())
        game->SetOfficialOnly(on);
    m_host.CountResult();
    OutTable();
}

void TResultsView::WideHilightChanged()
{
    m_controls.TableGr->m_cur_cell = TResultsGrid::NoCell;
    OutTable();
}

void TResultsView::EnterQChange(int value)
{
    m_host.SetQRes(quint16(value));
    if (m_host.GetDontReact())
        return;
    RecountWhenAuto();
    OutTable();
}

void TResultsView::EnterQDblClick()
{
    if (TWWWGameData *game = m_host.CurrentGame())
        m_controls.EnterQ->setValue(game->GetQQ());
}

void TResultsView::EnterQMinusMouseDown()
{
    QSpinBox *box = m_controls.EnterQ;
    if (box->value() > 1)
        box->setValue(box->value() - 1);
}

void TResultsView::EnterQPlusMouseDown()
{
    const TWWWGameData *game = m_host.CurrentGame();
    QSpinBox *box = m_controls.EnterQ;
    if (game && box->value() < game->GetQQ())
        box->setValue(box->value() + 1);
}

void TResultsView::RatingComboBoxChange(int index)
{
    m_host.Settings().SetIntParameter(RavoKeys::RatingType, index);
    RecountWhenAuto();
    OutTable();
}

void TResultsView::ToursBoxChange(int index)
{
    TWWWGameData *game = m_host.CurrentGame();
    if (!game)
        return;
    game->SetCurTour(quint16(index));
    m_host.SetQRes(game->GetQQ());
    SetEnterQ(game->GetQQ(), game->GetQQ());
    RecountWhenAuto();
    OutTable();
}

void TResultsView::GroupsBoxChange(int index)
{
    m_groups.Choose(index);
}
