/*
 * Builds Ravo32's column map once and hands out that single instance.
 */
#include "gui/registration/RegColumns.h"

#include "core/model/RavoBaseUnit.h"

namespace {

TRegColumns MakeClassicColumns()
{
    TRegColumns map;
    // Each text column gives a function that returns the team's own string; the number, group and
    // official columns have no field and are drawn from other team data. Text columns with no
    // stored kind given keep TRegStored::None.
    map.columns = {
        {TRegColumnKind::Number, QStringLiteral("№"), 0.04},
        {TRegColumnKind::Text, QStringLiteral("Название команды *"), 0.20, [](TTeamData &t) { return &t.Team; }, true,
         TRegStored::Name},
        {TRegColumnKind::Text, QStringLiteral("Город *"), 0.15, [](TTeamData &t) { return &t.Town; }, true,
         TRegStored::Town},
        {TRegColumnKind::Text, QStringLiteral("ID"), 0.08, [](TTeamData &t) { return &t.m_id; }, true, TRegStored::Id},
        {TRegColumnKind::Text, QStringLiteral("Капитан"), 0.15, [](TTeamData &t) { return &t.Capt; }, true,
         TRegStored::Captain},
        {TRegColumnKind::Text, QStringLiteral("Тренер"), 0.15, [](TTeamData &t) { return &t.Trainer; }, true,
         TRegStored::Coach},
        {TRegColumnKind::Group, QStringLiteral("Группа *"), 0.14},
        {TRegColumnKind::Official, QStringLiteral("Офиц. *"), 0.08},
    };
    // These indices must match the positions in the list above; if the list is reordered and they
    // are not, the checks and edits go to the wrong columns.
    map.name = 1;
    map.town = 2;
    map.id = 3;
    map.captain = 4;
    map.coach = 5;
    map.group = 6;
    map.official = 7;
    return map;
}

} // namespace

const TRegColumns &ClassicRegColumns()
{
    // A function-local static is built on the first call only, and C++ makes that first
    // initialisation thread-safe.
    static const TRegColumns map = MakeClassicColumns();
    return map;
}
