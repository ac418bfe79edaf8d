#pragma once

// Ravo32's team registration: the shared registration window with the question count or tours
// of the classic game in its middle tool group. OK first applies the question count, then makes
// the team checks; after the commit the main window recounts.

#include "gui/registration/TFormRegTeamsBase.h"
#include "ravo/shell/TRavoServices.h"

class QToolButton;
class TSuggestRavoData;
class TWWWGameData;

namespace Ravo {

class TFormRegTeams : public TFormRegTeamsBase
{
    Q_OBJECT

public:
    // suggestions: what typing completes and OK feeds.
    TFormRegTeams(QWidget *owner, const TRavoServices &services, TSuggestRavoData &suggestions);

    // The working copy; none before the dialog was first shown.
    TWWWGameData *Data() const;

    QLineEdit *EnterQQ = nullptr;
    QToolButton *EnterQMinus = nullptr;
    QToolButton *EnterQPlus = nullptr;
    QToolButton *SevToursCheck = nullptr;
    QPushButton *ToursButton = nullptr;

    void SevToursCheckClick();
    void ToursButtonClick();

protected:
    void ShowGameState() override;
    std::optional<TRegCheckFailure> CheckData() override;
    void ShowFailure(const TRegCheckFailure &failure) override;
    TGameDocument::TEditCount CommitCount() const override;
    std::unique_ptr<TGameData> MakeWorkingCopy() override;

private:
    QGroupBox *MakeQuestionsGroup();
    void ApplyToursState();
    void StepQuestionCount(int step);

    TRavoServices m_ravo;
    TWWWGameData *m_data = nullptr;
};

} // namespace Ravo
