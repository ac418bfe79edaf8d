#pragma once

// The two records the automation interface passes, field for field in the client's order.

#include <QString>

namespace Ravo {

struct TeamRec
{
    QString Name;
    QString Captain;
    QString Town;
    QString Trainer;
    QString Id;
    qint32 Number = 0;
    qint32 PlaceMin = 0;
    qint32 PlaceMax = 0;
    qint32 Score = 0;
    qint32 RatScore = 0;
};

struct CountParam
{
    bool HiRating = false;
    qint32 RatingMode = 0;
    bool SortByRating = false;
};

} // namespace Ravo
