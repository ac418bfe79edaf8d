#pragma once

// The check that OK of Ravo32's registration makes before the team checks: the question count.

#include "gui/registration/RegChecks.h"

#include <QString>

#include <optional>

class TWWWGameData;

namespace Ravo {

// The question count typed for a classic game: a whole number from 1 to 65,535. When it is,
// a game without tours gets a first tour of that many questions named first_tour_name and a
// game of one tour that length; a game of several tours keeps its tours.
std::optional<TRegCheckFailure> RegApplyQuestionCount(TWWWGameData &game, const QString &text,
                                                      const QString &first_tour_name);

} // namespace Ravo
