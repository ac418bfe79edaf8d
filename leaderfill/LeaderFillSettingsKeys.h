#pragma once

// RavoLeaderFill32's nine settings keys with their first-start defaults: the seven team columns
// and the wide highlight bound to their actions, and the style. The key texts are RavoLeader32's.

#include "leader/shell/LeaderSettingsKeys.h"

#include <vector>

namespace LeaderFill {

const std::vector<Leader::TBoundKey> &BoundKeys();
const std::vector<RavoKeys::TDefaultKey> &DefaultKeys();

} // namespace LeaderFill
