#include "leader/entry/LeaderRegColumns.h"

#include "core/model/RavoFLUnit.h"

namespace Leader {

namespace {

TRegColumns MakeLeaderColumns()
{
    TRegColumns map = ClassicRegColumns();
    TRegColumn id = map.At(map.id);
    id.editable = false;
    id.stored = TRegStored::None;
    map.columns.erase(map.columns.begin() + map.id);
    const TRegColumn leader{TRegColumnKind::Text, QStringLiteral("Лидер"), 0,
                            [](TTeamData &t) { return t.LeaderName(); }};
    map.columns.insert(map.columns.begin() + map.town + 1, {leader, id});
    // The leader and the id take the id's place: every column from the id on moves one place on.
    for (int *column : {&map.id, &map.captain, &map.coach, &map.group, &map.official})
        ++*column;
    const double shares[] = {0.04, 0.18, 0.13, 0.08, 0.08, 0.14, 0.14, 0.12, 0.08};
    for (int column = 0; column < map.Count(); ++column)
        map.columns[size_t(column)].share = shares[column];
    return map;
}

} // namespace

const TRegColumns &LeaderRegColumns()
{
    static const TRegColumns map = MakeLeaderColumns();
    return map;
}

} // namespace Leader
