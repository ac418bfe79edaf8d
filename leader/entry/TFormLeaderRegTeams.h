#pragma once

// RavoLeader32's team registration: the shared registration window with the theme editor and
// the "С Лидерами" switch in its middle tool group, and the leader of each team in the grid.
// OK refuses a game without themes after the team checks.

#include "gui/registration/TFormRegTeamsBase.h"

class QToolButton;
class TFLGameData;
class TSuggestRavoData;

namespace Leader {

class TLeaderDocument;
struct TLeaderServices;

class TFormLeaderRegTeams : public TFormRegTeamsBase
{
    Q_OBJECT

public:
    // suggestions: what typing completes and OK feeds.
    TFormLeaderRegTeams(QWidget *owner, const TLeaderServices &services, TSuggestRavoData &suggestions);

    // The working copy; none before the dialog was first shown.
    TFLGameData *Data() const;

    QPushButton *AdvGlowButton1 = nullptr;
    QToolButton *LeadersButton = nullptr;

    void AdvGlowButton1Click();
    void LeadersButtonClick();

protected:
    void ShowGameState() override;
    std::optional<TRegCheckFailure> CheckData() override;
    std::unique_ptr<TGameData> MakeWorkingCopy() override;

private:
    QGroupBox *MakeThemesGroup();

    TLeaderDocument &m_document;
    TFLGameData *m_data = nullptr;
};

} // namespace Leader
