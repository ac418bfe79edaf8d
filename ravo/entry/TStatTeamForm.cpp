/*
 * Shows one team at a time from a counted copy of the game, together with that team's place graph.
 * All figures are computed once, on the first show: the question figures, the game and taken
 * averages, and the place history. After that, the arrow buttons and keys only change CurTeam and
 * rewrite the fields through OutTeamStat. IsCounted gates the graph painter, so no graph is drawn
 * until FormActivate has found a valid team and a non-empty history.
 */
#include "ravo/entry/TStatTeamForm.h"

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/entry/StatCharts.h"
#include "ravo/entry/TPaintBox.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TRavoServices.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ravo {

namespace {

const QString TeamStatsCaption = QStringLiteral("Командная статистика");
const QString TeamStatsHelpTopic = QStringLiteral("statteam.html");
// A lead of zero or more is shown in this green, and a negative lead in red.
const QColor AheadColor(0, 128, 0);
const QColor BehindColor(Qt::red);

} // namespace

TStatTeamForm::TStatTeamForm(QWidget *owner, const TRavoServices &services)
    : TEntryDialog(owner, services.dialogs, QStringLiteral("StatTeamForm"), TeamStatsCaption, TeamStatsHelpTopic),
      m_data(services.document.CountedCopy())
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    QGroupBox *graphFrame = PictureFrame(QStringLiteral(" График мест команды "), Image);
    graphFrame->setMinimumSize(400, 400);
    Image->SetPainter([this](QPainter &painter, QSize size) {
        // Until FormActivate sets IsCounted the box stays blank. The painter draws CurTeam's line
        // from Res.
        if (IsCounted)
            StatCharts::PaintPlaceGraph(painter, QRect(QPoint(0, 0), size), Res, CurTeam, palette());
    });

    auto *middle = new QHBoxLayout;
    middle->addWidget(BuildTeamFrame());
    middle->addWidget(graphFrame, 1);

    OKButton = LayOutViewer(nullptr, middle);
    RestoreGeometry();
}

TStatTeamForm::~TStatTeamForm() = default;

QWidget *TStatTeamForm::BuildTeamFrame()
{
    auto *frame = new QGroupBox(QStringLiteral(" Информация о команде "), this);
    const auto output = [frame](const char *name) { return OutputField(frame, QLatin1String(name)); };
    PrevTeam = new QPushButton(QStringLiteral("<"), frame);
    NextTeam = new QPushButton(QStringLiteral(">"), frame);
    for (QPushButton *button : {PrevTeam, NextTeam}) {
        button->setFixedWidth(28);
        // With auto-default off, Enter does not press an arrow button that has the focus.
        button->setAutoDefault(false);
    }
    PrevTeam->setObjectName(QStringLiteral("PrevTeam"));
    NextTeam->setObjectName(QStringLiteral("NextTeam"));
    connect(PrevTeam, &QPushButton::clicked, this, &TStatTeamForm::PrevTeamClick);
    connect(NextTeam, &QPushButton::clicked, this, &TStatTeamForm::NextTeamClick);
    OutStatTeam = output("OutStatTeam");
    auto *teamLine = new QHBoxLayout;
    teamLine->addWidget(PrevTeam);
    teamLine->addWidget(OutStatTeam, 1);
    teamLine->addWidget(NextTeam);

    // field is a reference to the class member pointer, so assigning row.field in the loops below
    // sets OutStatNumb and the other members.
    struct TRow
    {
        QLineEdit *&field;
        const char *name;
        QString label;
    };
    const TRow registration[] = {
        {OutStatNumb, "OutStatNumb", QStringLiteral("Номер")},
        {OutStatTown, "OutStatTown", QStringLiteral("Город")},
        {OutStatCapt, "OutStatCapt", QStringLiteral("Капитан")},
        {OutStatCoach, "OutStatCoach", QStringLiteral("Тренер")},
        {OutStatQ, "OutStatQ", QStringLiteral("Очки, набранные командой")},
        {OutStatRat, "OutStatRat", QStringLiteral("Рейтинг команды")},
        {OutStatPlace, "OutStatPlace", QStringLiteral("Место команды")},
    };
    const TRow averages[] = {
        {OutMaxRat, "OutMaxRat", QStringLiteral("Максимальный рейтинг")},
        {OutAvGRat, "OutAvGRat", QStringLiteral("Среднеигровой рейтинг")},
        {OutAvTRat, "OutAvTRat", QStringLiteral("Среднекомандный рейтинг")},
        {OutAvRat, "OutAvRat", QStringLiteral("Средний рейтинг команды")},
        {OutDiff, "OutDiff", QStringLiteral("Отрыв по среднему рейтингу")},
    };
    auto *form = new QFormLayout;
    // A long name gets the frame's whole width.
    form->addRow(new QLabel(QStringLiteral("Команда"), frame));
    form->addRow(teamLine);
    for (const TRow &row : registration) {
        row.field = output(row.name);
        form->addRow(row.label, row.field);
    }
    auto *rule = new QFrame(frame);
    rule->setFrameShape(QFrame::HLine);
    form->addRow(rule);
    for (const TRow &row : averages) {
        row.field = output(row.name);
        // Room for the longest figure: a sign, a blank and seven characters of the lead.
        row.field->setMinimumWidth(row.field->fontMetrics().horizontalAdvance(QStringLiteral("- 0000,00")) + 12);
        form->addRow(row.label, row.field);
    }
    auto *layout = new QVBoxLayout(frame);
    layout->addLayout(form);
    layout->addStretch();
    return frame;
}

void TStatTeamForm::showEvent(QShowEvent *event)
{
    TEntryDialog::showEvent(event);
    // Only the first show computes. Later shows keep the current team and figures, although
    // showEvent runs each time.
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

void TStatTeamForm::FormActivate()
{
    TKelSettings &settings = m_services.Settings();
    const auto type = quint8(settings.GetIntParameter(RavoKeys::RatingType));
    m_figures = StatRules::CountQuestionFigures(*m_data, type);
    m_game_average = StatRules::GameAverage(m_figures);
    m_taken_average = StatRules::TakenAverage(m_figures);
    // The place history uses the rating type and the rating-sort setting read at this moment.
    Res = StatRules::CountPlaceHistory(*m_data, type, settings.GetBoolParameter(RavoKeys::SortByRating));
    // IsCounted is decided here, before CurTeam is reset below, and nothing else shown sets it
    // again.
    IsCounted = HasTeam() && !Res.empty();
    // An out-of-range CurTeam, for example in a game with no teams, falls back to 0.
    if (!HasTeam())
        CurTeam = 0;
    OutTeamStat();
}

bool TStatTeamForm::HasTeam() const
{
    // A valid index runs from 0 to GetQT() - 1. With no teams, no index is valid.
    return CurTeam >= 0 && CurTeam < m_data->GetQT();
}

bool TStatTeamForm::HasFigures() const
{
    return !m_figures.takers.empty() && m_figures.teams > 0;
}

void TStatTeamForm::StepTeam(int delta)
{
    const int next = CurTeam + delta;
    // Stepping stops at the ends. With 5 teams and CurTeam 4, a step of +1 gives 5 and nothing
    // changes. Without figures no step is taken at all.
    if (!HasFigures() || next < 0 || next >= m_data->GetQT())
        return;
    CurTeam = next;
    OutTeamStat();
}

void TStatTeamForm::OutTeamStat()
{
    // Shown only with a valid team and figures. Otherwise every field is written empty, and both
    // arrows are disabled.
    const bool shown = HasTeam() && HasFigures();
    PrevTeam->setEnabled(shown && CurTeam > 0);
    NextTeam->setEnabled(shown && CurTeam + 1 < m_data->GetQT());
    // The team is looked up whenever the index is valid, even when the fields will be empty,
    // because its figures feed the lead colour below.
    const TWWWTeamData *team = HasTeam() ? m_data->WWWTeam(quint16(CurTeam)) : nullptr;
    const auto number = [shown](qint64 value) { return shown ? QString::number(value) : QString(); };
    const quint8 placeMode = quint8(m_services.Settings().GetIntParameter(RavoKeys::PlaceMode));
    const StatRules::TTeamFigures figures = team ? StatRules::TeamFigures(*team, m_figures) : StatRules::TTeamFigures{};
    // The lead is the team's average minus the taken average: 12.5 - 10.0 = 2.5 shows in green,
    // and 9.0 - 10.0 = -1.0 in red.
    const double lead = figures.average - m_taken_average;
    const std::pair<QLineEdit *, QString> texts[] = {
        {OutStatTeam, team && shown ? team->Team : QString()},
        {OutStatNumb, number(team ? team->NTeam : 0)},
        {OutStatTown, team && shown ? team->Town : QString()},
        {OutStatCapt, team && shown ? team->Capt : QString()},
        {OutStatCoach, team && shown ? team->Trainer : QString()},
        {OutStatQ, number(team ? team->Score : 0)},
        {OutStatRat, number(team ? team->SumRating : 0)},
        {OutStatPlace, team && shown ? team->GetPlace(placeMode) : QString()},
        {OutMaxRat, number(figures.maxRating)},
        {OutAvGRat, shown ? StatRules::AverageText(m_game_average) : QString()},
        {OutAvTRat, shown ? StatRules::AverageText(m_taken_average) : QString()},
        {OutAvRat, shown ? StatRules::AverageText(figures.average) : QString()},
        {OutDiff, shown ? StatRules::LeadText(lead) : QString()},
    };
    for (const auto &[field, text] : texts) {
        field->setText(text);
        field->setCursorPosition(0);
    }
    QPalette diffPalette = OutDiff->palette();
    // The colour is set even when the lead field is empty.
    diffPalette.setColor(QPalette::Text, lead < 0 ? BehindColor : AheadColor);
    OutDiff->setPalette(diffPalette);
    // Repaints the graph for the new CurTeam.
    Image->update();
}

void TStatTeamForm::keyPressEvent(QKeyEvent *event)
{
    // Left, Up and PageUp act as the back arrow, and Right, Down and PageDown as the forward
    // arrow. Every other key goes to the base dialog.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        PrevTeamClick();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        NextTeamClick();
        return;
    default:
        TEntryDialog::keyPressEvent(event);
    }
}

} // namespace Ravo
