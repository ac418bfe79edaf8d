/*
 * Fills the shared registration window's middle group with the classic game's question count and
 * tour controls, and keeps them in step with a working copy of the game. MakeWorkingCopy takes
 * that copy from the document and keeps a borrowed pointer to it, so Data stays null until it has
 * run. ShowGameState loads the count and the tour switch from the copy, and ApplyToursState then
 * decides which controls can be edited. On check, the question count and game name are applied to
 * the copy before the base's own checks run.
 */
#include "ravo/entry/TFormRegTeams.h"

#include "core/formats/TextLines.h"
#include "core/model/RavoWWWUnit.h"
#include "gui/dialogs/TFormTours.h"
#include "gui/registration/RegColumns.h"
#include "gui/registration/TRegGrid.h"
#include "platform/MessagePrompter.h"
#include "platform/StyleTable.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/entry/RegQuestionCount.h"
#include "ravo/shell/TRavoServices.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ravo {

namespace {

const QString RegTeamsCaption = QStringLiteral("Регистрация команд");
const QString HelpRegisterTopic = QStringLiteral("register.html");
const QString UniteQuestion =
    QStringLiteral("Все туры игры будут объединены в один.\nОбъединить туры?");

QToolButton *MakeToolButton(const QString &text, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

} // namespace

// The question group is added after the base is built, because MakeQuestionsGroup creates its
// widgets as children of this window.
TFormRegTeams::TFormRegTeams(QWidget *owner, const TRavoServices &services, TSuggestRavoData &suggestions)
    : TFormRegTeamsBase(owner, {services.dialogs, services.document, suggestions}, ClassicRegColumns(), QSize(1003, 587), QSize(810, 420), HelpRegisterTopic),
      m_ravo(services)
{
    AddMiddleGroup(MakeQuestionsGroup());
}

TWWWGameData *TFormRegTeams::Data() const
{
    return m_data;
}

// Ownership of the copy passes to the caller, and m_data only borrows it, so Data is valid only
// while the caller keeps the returned pointer.
std::unique_ptr<TGameData> TFormRegTeams::MakeWorkingCopy()
{
    std::unique_ptr<TWWWGameData> copy = m_ravo.document.GameCopy();
    m_data = copy.get();
    return copy;
}

QGroupBox *TFormRegTeams::MakeQuestionsGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Вопросы"), this);
    EnterQQ = new QLineEdit(group);
    EnterQQ->setObjectName(QStringLiteral("EnterQQ"));
    EnterQQ->setToolTip(QStringLiteral("Последний вопрос"));
    EnterQMinus = MakeToolButton(QStringLiteral("-"), QStringLiteral("Уменьшить значение"), group);
    EnterQPlus = MakeToolButton(QStringLiteral("+"), QStringLiteral("Увеличить значение"), group);
    SevToursCheck = MakeToolButton(QStringLiteral("Несколько туров"),
                                   QStringLiteral("Включить/выключить разбиение вопросов на туры"), group);
    SevToursCheck->setCheckable(true);
    ToursButton = MakeButton(QStringLiteral("Туры..."),
                             QStringLiteral("Редактировать названия туров игры и количество вопросов."), group);
    // Each press steps the count by one. StepQuestionCount keeps the result at 1 or above.
    connect(EnterQMinus, &QToolButton::pressed, this, [this] { StepQuestionCount(-1); });
    connect(EnterQPlus, &QToolButton::pressed, this, [this] { StepQuestionCount(+1); });
    connect(SevToursCheck, &QToolButton::clicked, this, &TFormRegTeams::SevToursCheckClick);
    connect(ToursButton, &QPushButton::clicked, this, &TFormRegTeams::ToursButtonClick);

    auto *count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Всего:"), group));
    count->addWidget(EnterQQ);
    count->addWidget(EnterQMinus);
    count->addWidget(EnterQPlus);
    auto *layout = new QVBoxLayout(group);
    layout->addLayout(count);
    layout->addWidget(SevToursCheck);
    layout->addWidget(ToursButton);
    layout->addStretch();
    return group;
}

void TFormRegTeams::ShowGameState()
{
    // Data() is used here without a null check, so this must run only after MakeWorkingCopy.
    EnterQQ->setText(QString::number(Data()->GetQQAll()));
    SevToursCheck->setChecked(Data()->GetToursCount() > 1);
    ApplyToursState();
}

void TFormRegTeams::ApplyToursState()
{
    // With several tours the count comes from the tours, so the count field and its steppers are
    // disabled and only the Tours button works. With one tour it is the other way round.
    const bool several = SevToursCheck->isChecked();
    ToursButton->setEnabled(several);
    EnterQQ->setEnabled(!several);
    // The count field looks like the window when it counts, like a button face when the tours do.
    QPalette countPalette = EnterQQ->palette();
    const QColor face = palette().color(several ? QPalette::Button : QPalette::Window);
    countPalette.setColor(QPalette::Base, face);
    countPalette.setColor(QPalette::Text, RavoPlatform::TextColourOn(face, face));
    EnterQQ->setPalette(countPalette);
    EnterQMinus->setEnabled(!several);
    EnterQPlus->setEnabled(!several);
}

void TFormRegTeams::StepQuestionCount(int step)
{
    // Text that is not a decimal number leaves the field unchanged. Otherwise the result is at
    // least 1: "1" with step -1 gives max(1, 0) = 1, and "5" with +1 gives 6.
    if (const std::optional<qint64> count = ParseDecimal(EnterQQ->text().trimmed()))
        EnterQQ->setText(QString::number(std::max<qint64>(1, *count + step)));
}

void TFormRegTeams::SevToursCheckClick()
{
    TWWWGameData *game = Data();
    // Only turning the switch off on a game with more than one tour needs a question. Turning it
    // on, or off with one tour, just updates the controls.
    if (!SevToursCheck->isChecked() && game && game->GetToursCount() > 1) {
        if (m_services.OutDialog(UniteQuestion, RegTeamsCaption, RavoPlatform::TButtons::YesNo) != RavoPlatform::TAnswer::Yes) {
            // Any answer but Yes turns the switch back on, so it still matches the game's tours.
            SevToursCheck->setChecked(true);
            return;
        }
        // Merges every tour, starting from the first, then shows the merged game's total question
        // count.
        game->UniteTours(0, game->GetToursCount());
        EnterQQ->setText(QString::number(game->GetQQAll()));
    }
    ApplyToursState();
}

void TFormRegTeams::ToursButtonClick()
{
    // With no copy yet, or a false result from the tours editor, the grid and the count stay as
    // they were.
    if (!Data() || !RunToursEditor(this, m_services, *Data()))
        return;
    Grid->OutTable();
    EnterQQ->setText(QString::number(Data()->GetQQAll()));
}

std::optional<TRegCheckFailure> TFormRegTeams::CheckData()
{
    // The copy receives the count and name first. A failure returns at once, and the base's checks
    // do not run.
    if (std::optional<TRegCheckFailure> failure = RegApplyQuestionCount(*Data(), EnterQQ->text(), EnterGameName->text()))
        return failure;
    return TFormRegTeamsBase::CheckData();
}

void TFormRegTeams::ShowFailure(const TRegCheckFailure &failure)
{
    TFormRegTeamsBase::ShowFailure(failure);
    // Focus moves to the count only when the field is enabled, which is when the switch is off.
    if (failure.focus == TRegFocus::QuestionCount && EnterQQ->isEnabled())
        EnterQQ->setFocus(Qt::OtherFocusReason);
}

TGameDocument::TEditCount TFormRegTeams::CommitCount() const
{
    // Always is returned whatever the dialog changed.
    return TGameDocument::TEditCount::Always;
}

} // namespace Ravo
