#pragma once

// RavoLeader32's 21 settings keys with their first-start defaults: 15 switches bound to actions
// and six values. The key texts are the ones every program shares.

#include "gui/frame/SharedSettingsKeys.h"
#include "leader/shell/TLeaderActions.h"

#include <vector>

namespace Leader {

// A boolean key whose value is the checked state of an action.
using TBoundKey = RavoKeys::TBoundKeyOf<TLeaderActions>;

// The bound keys, in the order they are bound.
const std::vector<TBoundKey> &BoundKeys();
// The keys written with their default when absent.
const std::vector<RavoKeys::TDefaultKey> &DefaultKeys();

} // namespace Leader
