/*
 * Ties the results grid and its ribbon boxes to the game document. Every document change runs
 * OutTable, which empties the tours and groups boxes and then rebuilds the grid cells from the
 * stored settings. It then refills the boxes and sets the last-question box. When GetQQ and GetQT
 * are both 0, it leaves an empty, hidden grid instead. User input goes the other way: a double
 * click flips one answer, the question actions edit a whole column, and the boxes set the last
 * question, tour, group and rating kind on the document.
 */
#include "ravo/shell/TResultsView.h"

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TResultsGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace Ravo {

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

// The group chooser gets callbacks rather than the document: one reads the current game, one
// reports through the host and one asks the document to show a group.
TResultsView::TResultsView(TRavoDocument &document, IResultsHost &host, const TControls &controls, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_host(host)
    , m_controls(controls)
    , m_groups(*controls.GroupsBox, {[this] { return &m_document.Game(); },
                                     [this](const QString &text, const QString &caption) { m_host.OutMessage(text, caption); },
                                     [this](quint16 group) { m_document.ShowGroup(group); }})
{
    connect(&m_document, &TGameDocument::Changed, this, &TResultsView::OutTable);
    connect(m_controls.TableGr, &TResultsGrid::CellDoubleClicked, this, &TResultsView::TableGrDblClick);
    // Only the user's choices count: filling the boxes never runs the handlers.
    connect(m_controls.ToursBox, &QComboBox::activated, this, &TResultsView::ToursBoxChange);
    connect(m_controls.RatingComboBox, &QComboBox::activated, this, &TResultsView::RatingComboBoxChange);
    // valueChanged also fires on setValue in code. SetEnterQ blocks it, but the minus and plus
    // buttons and the double click do not, so each of them reaches EnterQChange.
    connect(m_controls.EnterQ, &QSpinBox::valueChanged, this, &TResultsView::EnterQChange);
    connect(m_controls.EnterQMinus, &QToolButton::pressed, this, &TResultsView::EnterQMinusMouseDown);
    connect(m_controls.EnterQPlus, &QToolButton::pressed, this, &TResultsView::EnterQPlusMouseDown);
    // The spin box's inner line edit receives the mouse clicks, so the filter sits on it;
    // eventFilter finds it again the same way.
    m_controls.EnterQ->findChild<QLineEdit *>()->installEventFilter(this);
}

bool TResultsView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_controls.EnterQ->findChild<QLineEdit *>())
        EnterQDblClick();
    // The base filter returns false, so the line edit still gets the double click.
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
    // The rating kind and the last question come from the document's state, not from stored keys.
    s.RatingType = m_document.CountSettings().ratingKind;
    s.QRes = m_document.LastQuestion();
    // InfoColumns switches ShowTeamName on when every column is off. The key is then written back
    // so that it matches the grid that gets built.
    const bool name_shown = s.ShowTeamName;
    InfoColumns(s);
    if (s.ShowTeamName != name_shown)
        settings.SetBoolParameter(RavoKeys::ShowTeamName, true);
    return s;
}

void TResultsView::OutTable()
{
    TResultsGrid *grid = m_controls.TableGr;
    const TWWWGameData &game = m_document.Game();
    {
        // Emptying the box emits its index signals, so they are blocked; FillToursBox refills it
        // under its own blocker.
        const QSignalBlocker tours(m_controls.ToursBox);
        m_controls.ToursBox->clear();
    }
    m_groups.Empty();
    if (game.GetQQ() == 0 && game.GetQT() == 0) {
        // The empty default model has no columns, rows or game, so no cell of the previous game
        // remains behind the hidden grid.
        grid->SetCells(TResultsCells());
        grid->hide();
        m_controls.ToursBox->setEnabled(false);
        // Disabled after SetEnterQ, because SetEnterQ always enables the box.
        SetEnterQ(0, 0);
        m_controls.EnterQ->setEnabled(false);
        m_host.ShowGameCaption(false);
        return;
    }
    grid->show();
    grid->SetCells(TResultsCells(game, ReadGridSettings()));
    FillToursBox(game);
    m_groups.Fill(game);
    SetEnterQ(m_document.LastQuestion(), game.GetQQ());
    m_host.ShowGameCaption(true);
}

void TResultsView::FillToursBox(const TWWWGameData &game)
{
    const QSignalBlocker blocker(m_controls.ToursBox);
    QComboBox *box = m_controls.ToursBox;
    box->addItem(QStringLiteral("Вся игра: ") + game.GetGameName());
    for (quint16 t = 0; t < game.GetToursCount(); ++t)
        box->addItem(game.GetTourName(t));
    // The box index and the document's tour number are one value: item 0 is the whole game and
    // item t+1 is GetTourName(t). With fewer than two tours the box stays on item 0, disabled.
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
    const TResultsCells &layout = m_controls.TableGr->Cells();
    const int row = layout.RowOfTeam(t);
    // RowOfTeam counts the header rows, so they are subtracted. With 2 header rows, grid row 5
    // gives data row 3. A missing team (-1) gives 0, the same as the first data row.
    return row < 0 ? 0 : quint16(row - layout.FixedRows());
}

void TResultsView::TableGrDblClick(QPoint cell)
{
    const TResultsCells &layout = m_controls.TableGr->Cells();
    const int team = layout.TeamOfRow(cell.y());
    const int question = layout.QuestionOfColumn(cell.x());
    // Header rows and info columns map to -1, so a double click there changes nothing.
    if (team < 0 || question < 0)
        return;
    m_document.Edit(ToggleCaption, [team, question](TWWWGameData &game) {
        TWWWTeamData *data = game.WWWTeam(quint16(team));
        data->SetQuest(quint16(question), !data->GetQuest(quint16(question)));
        return true;
    });
}

void TResultsView::ApplyToQuestion(TQuestionAction action)
{
    const TResultsGrid &grid = *m_controls.TableGr;
    const int fixed_cols = grid.Cells().FixedCols();
    // The pop-up menu's cell comes first, so a menu action works on the column that was
    // right-clicked. With 4 info columns, a menu cell at x 7 gives question 3. If that is not a
    // question column, the current cell's column is used.
    int question = grid.m_menu_cell.x() - fixed_cols;
    if (question < 0)
        question = grid.m_cur_cell.x() - fixed_cols;
    // Both cells can lie in info columns or beyond GetQQ, and then nothing is edited.
    if (question < 0 || question >= m_document.Game().GetQQ())
        return;
    m_document.Edit(QuestionCaption(action), [question, action](TWWWGameData &game) {
        SetQuestionForView(game, quint16(question), action);
        return true;
    });
}

void TResultsView::ActCountExecute()
{
    if (m_document.Game().GetQT() == 0)
        return;
    // The box's value is written first, so the count uses what the box shows.
    m_document.SetLastQuestion(quint16(m_controls.EnterQ->value()));
    m_document.Count();
}

void TResultsView::ViewSettingsChanged()
{
    OutTable();
}

void TResultsView::CountSettingsChanged()
{
    m_document.SetCountSettings(RavoKeys::CountSettingsOf(m_host.Settings()));
    m_document.Count();
}

void TResultsView::AutoCountChanged(bool on)
{
    m_document.SetAutoCount(on);
}

void TResultsView::OfficialOnlyChanged(bool on)
{
    m_document.SetOfficialOnly(on);
}

void TResultsView::WideHilightChanged()
{
    // Cleared before the rebuild, so the new grid draws no cell as hovered with the old highlight
    // style.
    m_controls.TableGr->m_cur_cell = TResultsGrid::NoCell;
    OutTable();
}

void TResultsView::EnterQChange(int value)
{
    m_document.SetLastQuestion(quint16(value));
    m_document.CountWhenAuto();
}

void TResultsView::EnterQDblClick()
{
    // This setValue is not blocked, so it goes on to EnterQChange like a typed value.
    m_controls.EnterQ->setValue(m_document.Game().GetQQ());
}

void TResultsView::EnterQMinusMouseDown()
{
    QSpinBox *box = m_controls.EnterQ;
    // Stops at 1, not at the range minimum, which is 0 when the tour has no questions.
    if (box->value() > 1)
        box->setValue(box->value() - 1);
}

void TResultsView::EnterQPlusMouseDown()
{
    QSpinBox *box = m_controls.EnterQ;
    // Stops at GetQQ, the number the double click jumps to.
    if (box->value() < m_document.Game().GetQQ())
        box->setValue(box->value() + 1);
}

void TResultsView::RatingComboBoxChange(int index)
{
    // The index is taken as the rating kind in the order of the ribbon's items; a negative index
    // becomes 0.
    m_document.SetRatingKind(quint8(std::max(0, index)));
}

void TResultsView::ToursBoxChange(int index)
{
    // The index equals the document's tour number, as laid out in FillToursBox.
    m_document.ShowTour(quint16(std::max(0, index)));
}

void TResultsView::GroupsBoxChange(int index)
{
    m_groups.Choose(index);
}

} // namespace Ravo
