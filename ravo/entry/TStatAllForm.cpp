/*
 * Builds the game statistics dialog and fills it from a copy of the game taken at construction.
 * Each show runs FormActivate. It reads the spin box limits and the rating type, counts the
 * question figures and the histogram once, and then the output routines write the text fields from
 * those stored figures. Changing either limit only recounts the penalty questions from the stored
 * figures. The histogram painter reads m_histogram, so the chart matches the most recent show.
 */
#include "ravo/entry/TStatAllForm.h"

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "gui/dialogs/PlainText.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/entry/StatCharts.h"
#include "ravo/entry/TPaintBox.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TRavoServices.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Ravo {

namespace {

const QString AllStatsCaption = QStringLiteral("Общеигровая статистика");
const QString AllStatsHelpTopic = QStringLiteral("statall.html");

// Limits run from 0 to 5 teams and start at 1, the same starting value as QTMin and QTMax.
QSpinBox *LimitField(QWidget *parent, const QString &name)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(0, 5);
    spin->setValue(1);
    return spin;
}

} // namespace

TStatAllForm::TStatAllForm(QWidget *owner, const TRavoServices &services)
    : TEntryDialog(owner, services.dialogs, QStringLiteral("StatAllForm"), AllStatsCaption, AllStatsHelpTopic),
      m_data(services.document.GameCopy())
{
    // The window can be maximized, and the chart frame takes the spare width through its stretch
    // factor.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    OutTourName = OutputField(this, QStringLiteral("OutTourName"));
    OutLeaderName = OutputField(this, QStringLiteral("OutLeaderName"));
    OutDate = OutputField(this, QStringLiteral("OutDate"));
    OutDate->setMaximumWidth(120);
    auto *identity = new QHBoxLayout;
    for (const auto &[text, field] : {std::pair{QStringLiteral("Название турнира"), OutTourName},
                                      std::pair{QStringLiteral("Ведущий"), OutLeaderName},
                                      std::pair{QStringLiteral("Дата проведения"), OutDate}}) {
        identity->addWidget(new QLabel(text, this));
        // The date field gets no stretch and is capped at 120 pixels, so the tournament and leader
        // fields share the rest of the row.
        identity->addWidget(field, field == OutDate ? 0 : 1);
    }

    OutQT = OutputField(this, QStringLiteral("OutQT"));
    OutQQ = OutputField(this, QStringLiteral("OutQQ"));
    auto *counts = new QFormLayout;
    counts->addRow(QStringLiteral("Количество команд"), OutQT);
    counts->addRow(QStringLiteral("Количество вопросов"), OutQQ);
    auto *left = new QVBoxLayout;
    left->addLayout(counts);
    left->addWidget(BuildQuestionFrame());
    left->addStretch();

    QGroupBox *chartFrame = PictureFrame(QStringLiteral(" Гистограмма распределения рейтингов "), Image);
    Image->setMinimumSize(200, 150);
    // The painter only reads m_histogram. FormActivate fills it, so before the first show it
    // paints the default-constructed histogram.
    Image->SetPainter([this](QPainter &painter, QSize size) {
        StatCharts::PaintHistogram(painter, size, m_histogram, palette());
    });

    auto *middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(chartFrame, 1);

    OKButton = LayOutViewer(identity, middle);
    RestoreGeometry();
}

TStatAllForm::~TStatAllForm() = default;

QWidget *TStatAllForm::BuildQuestionFrame()
{
    auto *frame = new QGroupBox(QStringLiteral(" Информация о вопросах "), this);
    OutCoffin = OutputField(frame, QStringLiteral("OutCoffin"));
    OutChild = OutputField(frame, QStringLiteral("OutChild"));
    OutPenalty = OutputField(frame, QStringLiteral("OutPenalty"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Количество \"гробов\""), OutCoffin);
    form->addRow(QStringLiteral("Количество \"детских\" вопросов"), OutChild);
    form->addRow(QStringLiteral("Количество штрафных вопросов"), OutPenalty);

    auto *penalty = new QGroupBox(QStringLiteral(" Штрафные вопросы "), frame);
    EnterMin = LimitField(penalty, QStringLiteral("EnterMin"));
    EnterMax = LimitField(penalty, QStringLiteral("EnterMax"));
    auto *limits = new QGridLayout(penalty);
    limits->addWidget(new QLabel(QStringLiteral("Ответили"), penalty), 0, 0);
    limits->addWidget(EnterMin, 0, 1);
    limits->addWidget(new QLabel(QStringLiteral("команд и меньше"), penalty), 0, 2);
    limits->addWidget(new QLabel(QStringLiteral("Ответили все, кроме"), penalty), 1, 0);
    limits->addWidget(EnterMax, 1, 1);
    limits->addWidget(new QLabel(QStringLiteral("команд"), penalty), 1, 2);
    limits->setColumnStretch(3, 1);
    // Each change stores the new limit and recounts only the penalty figure. The stored figures
    // are reused, and the game is not recounted.
    connect(EnterMin, &QSpinBox::valueChanged, this, [this](int value) {
        QTMin = value;
        OutPen();
    });
    connect(EnterMax, &QSpinBox::valueChanged, this, [this](int value) {
        QTMax = value;
        OutPen();
    });

    auto *layout = new QVBoxLayout(frame);
    layout->addLayout(form);
    layout->addWidget(penalty);
    return frame;
}

void TStatAllForm::showEvent(QShowEvent *event)
{
    // This runs on every show, not just the first. Reopening the dialog recounts with the current
    // rating type setting, but from the same copy taken at construction.
    TEntryDialog::showEvent(event);
    FormActivate();
}

void TStatAllForm::FormActivate()
{
    // Taken from the spin boxes so the penalty count matches the limits they show.
    QTMin = EnterMin->value();
    QTMax = EnterMax->value();
    const auto type = quint8(m_services.Settings().GetIntParameter(RavoKeys::RatingType));
    m_figures = StatRules::CountQuestionFigures(*m_data, type);
    // Without any teams or takers the histogram is left empty rather than computed.
    m_histogram = HasFigures() ? StatRules::RatingHistogram(m_figures, type) : StatRules::THistogram{};
    OutAllStat();
    // Repaints the chart from the new histogram.
    Image->update();
    OutPen();
    OutQInfo();
}

bool TStatAllForm::HasFigures() const
{
    // Needs both a team count above zero and at least one entry in takers.
    return m_figures.teams > 0 && !m_figures.takers.empty();
}

void TStatAllForm::OutAllStat()
{
    const std::pair<QLineEdit *, QString> identity[] = {
        {OutTourName, m_data->GetCurGameName()},
        {OutLeaderName, m_data->GetGamePresenter()},
        {OutDate, m_data->DateAsStr()},
    };
    for (const auto &[field, text] : identity) {
        field->setText(text);
        // With the cursor at the start, a long name shows its beginning, and the tooltip carries
        // the whole text.
        field->setCursorPosition(0);
        field->setToolTip(PlainToolTip(text));
    }
    OutQT->setText(QString::number(m_data->GetQT()));
    OutQQ->setText(QString::number(m_data->GetQQ()));
}

// The counts are of the tour's questions and are shown for every view: in one without teams every
// question is nobody's and everybody's at once.
void TStatAllForm::OutQInfo()
{
    OutCoffin->setText(QString::number(StatRules::CoffinCount(m_figures)));
    OutChild->setText(QString::number(StatRules::ChildCount(m_figures)));
}

void TStatAllForm::OutPen()
{
    // Counts from the stored figures with the current limits, for example QTMin 1 and QTMax 1 at
    // start.
    OutPenalty->setText(QString::number(StatRules::PenaltyCount(m_figures, QTMin, QTMax)));
}

} // namespace Ravo
