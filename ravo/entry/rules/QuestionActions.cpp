#include "ravo/entry/rules/QuestionActions.h"

#include "core/model/RavoWWWUnit.h"

namespace Ravo {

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
        TWWWTeamData *team = game.WWWTeam(t);
        team->SetQuest(question, NewAnswer(action, team->GetQuest(question)));
    }
}

} // namespace Ravo
