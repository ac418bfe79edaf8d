#pragma once

// One team of a championship table, summed over the counted games.

#include <QString>

namespace Ravo {

struct TeamResType
{
    QString Team;
    QString Town;
    QString Capt;
    QString Trainer;
    int Quest = 0;  // questions taken
    int Rat = 0;    // the team's rating
    int QGames = 0; // games played
    int Place = 0;  // shared places take the lowest number
    int Points = 0; // place points
};

} // namespace Ravo
