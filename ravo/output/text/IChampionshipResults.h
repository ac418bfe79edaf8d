#pragma once

// What the championship table output reads from the open championship window.

#include "ravo/output/text/TeamResType.h"

#include <QString>

#include <vector>

namespace Ravo {

class IChampionshipResults
{
public:
    virtual ~IChampionshipResults() = default;
    virtual QString ChampName() const = 0;
    // In ranking order.
    virtual const std::vector<TeamResType> &Results() const = 0;
    // True: counted by the games' results (questions); false: by place points.
    virtual bool CountByScore() const = 0;
};

} // namespace Ravo
