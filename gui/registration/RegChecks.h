#pragma once

// The checks that OK of a registration window makes before the game is committed, in their
// order; the first that fails gives its message and where the window puts the focus.

#include "gui/registration/RegColumns.h"

#include <QPoint>
#include <QString>

#include <optional>

class TGameData;

enum class TRegFocus
{
    None,
    QuestionCount, // the question-count field of Ravo32's registration
    Cell,          // a cell of the team grid, opened
};

struct TRegCheckFailure
{
    QString message;
    TRegFocus focus = TRegFocus::None;
    QPoint cell;

    bool operator==(const TRegCheckFailure &) const = default;
};

// The team checks: at least one team; every team (its texts but the id trimmed first) with a
// name and a town; no two teams with one name and town (letter case aside) or one id; every
// team in a group when the game has groups; at least one official team.
std::optional<TRegCheckFailure> RegCheckTeams(TGameData &game, const TRegColumns &map);
