/*
 * Fits the shared registration window to leader games. The constructor gives the base the
 * services, the leader column set and two window sizes, then adds a "Темы" group with the theme
 * editor button and the leaders switch. MakeWorkingCopy takes the game copy from the document,
 * keeps a raw pointer to it in m_data and returns ownership. The two buttons and CheckData act on
 * that copy through Data(), and ShowGameState sets the switch from it.
 */
#include "leader/entry/TFormLeaderRegTeams.h"

#include "core/model/RavoFLUnit.h"
#include "gui/registration/RegChecks.h"
#include "leader/document/TLeaderDocument.h"
#include "leader/entry/LeaderRegColumns.h"
#include "leader/entry/TFormThemes.h"
#include "leader/entry/TLeaderServices.h"
#include "platform/StyleTable.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Leader {

namespace {

const QString NoThemesText = QStringLiteral("В игре нет ни одной темы.");

// A pressed switch filled with the style's accent: the standard look of a pressed button differs
// from a raised one by a shade that a grey window colour swallows.
void MarkSwitchState(QToolButton &button, int styleIndex)
{
    // An unknown style index leaves the button's standard look.
    if (!RavoPlatform::IsStyleIndex(styleIndex))
        return;
    const QColor accent = RavoPlatform::GetStyle(styleIndex).accent;
    const QPalette &palette = button.palette();
    // Raised, the switch uses the palette's button colours with a Mid frame. Checked, it fills
    // with the accent and a text colour chosen against it.
    button.setStyleSheet(QStringLiteral("QToolButton { border: 1px solid %1; border-radius: 3px; padding: 3px 8px;"
                                        " background: %2; color: %3; }"
                                        " QToolButton:checked { background: %4; color: %5; }")
                             .arg(palette.color(QPalette::Mid).name(), palette.color(QPalette::Button).name(),
                                  palette.color(QPalette::ButtonText).name(), accent.name(),
                                  RavoPlatform::TextColourOn(accent, accent).name()));
}

} // namespace

TFormLeaderRegTeams::TFormLeaderRegTeams(QWidget *owner, const TLeaderServices &services,
                                         TSuggestRavoData &suggestions)
    : TFormRegTeamsBase(owner, {services.dialogs, services.document, suggestions}, LeaderRegColumns(), QSize(1124, 587), QSize(800, 420), QString())
    , m_document(services.document)
{
    AddMiddleGroup(MakeThemesGroup());
}

TFLGameData *TFormLeaderRegTeams::Data() const
{
    // Null until MakeWorkingCopy has run.
    return m_data;
}

std::unique_ptr<TGameData> TFormLeaderRegTeams::MakeWorkingCopy()
{
    std::unique_ptr<TFLGameData> copy = m_document.GameCopy();
    // The pointer is taken before ownership moves to the caller, so Data() still reaches the copy
    // after the move.
    m_data = copy.get();
    return copy;
}

QGroupBox *TFormLeaderRegTeams::MakeThemesGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Темы"), this);
    AdvGlowButton1 = MakeButton(QStringLiteral("Темы игры"), QStringLiteral("Редактирование списка тем игры."), group);
    LeadersButton = new QToolButton(group);
    LeadersButton->setText(QStringLiteral("С Лидерами"));
    LeadersButton->setToolTip(QStringLiteral("Участие лидеров команд в игре."));
    LeadersButton->setCheckable(true);
    LeadersButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    MarkSwitchState(*LeadersButton, m_services.StyleIndex());
    connect(AdvGlowButton1, &QPushButton::clicked, this, &TFormLeaderRegTeams::AdvGlowButton1Click);
    connect(LeadersButton, &QToolButton::clicked, this, &TFormLeaderRegTeams::LeadersButtonClick);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(AdvGlowButton1);
    layout->addWidget(LeadersButton);
    layout->addStretch();
    return group;
}

void TFormLeaderRegTeams::ShowGameState()
{
    // Follows the copy's leader flag, so a game with leaders shows the switch pressed.
    LeadersButton->setChecked(Data()->IsLeaderOn());
}

void TFormLeaderRegTeams::AdvGlowButton1Click()
{
    // Themes do not show in the team grid: nothing to refill.
    if (Data())
        RunThemesEditor(this, m_services, *Data());
}

void TFormLeaderRegTeams::LeadersButtonClick()
{
    // Switched off, the leaders' answers stay in the game for when they are switched on again.
    if (Data())
        Data()->SetLeaderOn(LeadersButton->isChecked());
}

std::optional<TRegCheckFailure> TFormLeaderRegTeams::CheckData()
{
    // The base's team checks come first, so their failure is reported before the theme check.
    if (std::optional<TRegCheckFailure> failure = TFormRegTeamsBase::CheckData())
        return failure;
    if (Data()->GetThemeCount() == 0)
        return TRegCheckFailure{NoThemesText, TRegFocus::None, QPoint()};
    return std::nullopt;
}

} // namespace Leader
