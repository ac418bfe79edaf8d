#pragma once

// What the championship table output reads from the open championship window.

#include "TeamResType.h"

#include <QString>

#include <vector>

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
