#pragma once

// RavoLeader32's registration grid: Ravo32's columns with the team's leader after the town; the
// id follows the leader and is filled only by the program (the stored id after the town, the
// team-id lookup).

#include "gui/registration/RegColumns.h"

namespace Leader {

// Number, name, town, leader, id, captain, coach, group, official.
const TRegColumns &LeaderRegColumns();

} // namespace Leader
