#pragma once

// The columns of a registration team grid: what each shows, which overlay editor serves it and
// which stored team data fills and completes it. The registration windows of the two scoring
// programs differ in this map only.

#include <QString>

#include <vector>

class TTeamData;

enum class TRegColumnKind
{
    Number,   // the team's number; no editor
    Text,     // one text of the team, in the one-line editor
    Group,    // the team's group, in the group list (only when the game has groups)
    Official, // the official flag, in the yes/no list
};

// Which stored team data a text column draws on: an empty cell is pre-filled with the stored
// value for the row's team (town, id, captain, coach), and typing completes stored values
// (name, town, captain, coach).
enum class TRegStored
{
    None,
    Name,
    Town,
    Id,
    Captain,
    Coach,
};

using TRegField = QString *(*)(TTeamData &team);

struct TRegColumn
{
    TRegColumnKind kind = TRegColumnKind::Text;
    QString header;
    double share = 0; // part of the grid's width
    TRegField field = nullptr; // text columns
    bool editable = true;      // a text column without editor is filled by the program only
    TRegStored stored = TRegStored::None;
};

struct TRegColumns
{
    std::vector<TRegColumn> columns;
    int name = -1;
    int town = -1;
    int id = -1;
    int captain = -1;
    int coach = -1;
    int group = -1;
    int official = -1;

    int Count() const { return int(columns.size()); }
    bool Contains(int column) const { return column >= 0 && column < Count(); }
    const TRegColumn &At(int column) const { return columns.at(size_t(column)); }
};

// Ravo32's grid: number, name, town, id, captain, coach, group, official.
const TRegColumns &ClassicRegColumns();
