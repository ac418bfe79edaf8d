#pragma once

// What one command does to one question of every team in view: all taken, none taken, or each
// answer turned over; from the results grid's menu and from digit entry.

#include <QtGlobal>

class TWWWGameData;

namespace Ravo {

enum class TQuestionAction
{
    AllPlus,  // every view team took the question
    AllMinus, // none did
    Inverse,  // every answer turned over
};

// The answer an action leaves in place of old.
bool NewAnswer(TQuestionAction action, bool old);
// Applies an action to every view team's answer to a question of the current tour.
void SetQuestionForView(TWWWGameData &game, quint16 question, TQuestionAction action);

} // namespace Ravo
