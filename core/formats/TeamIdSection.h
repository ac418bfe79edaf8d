#pragma once

// The team-id section at the end of classic and leader game files, in both of its forms.

#include <QString>

#include <utility>
#include <vector>

class TByteStream;

enum class TeamIdForm {
    // One text per team, in team order.
    Texts,
    // Older files: one text that nobody reads; then, when the file goes on, per team a count and
    // that many key/value pairs, the team's id being the value of the last pair under the id key.
    KeyValueLists,
};

// Reads the section into ids, which holds one (empty) entry per team. False when the section is
// cut short.
bool ReadTeamIds(TByteStream &stream, TeamIdForm form, std::vector<QString> &ids);

// The same, straight into the id field of each team a reader has gathered.
template <typename Team>
bool ReadTeamIds(TByteStream &stream, TeamIdForm form, std::vector<Team> &teams, QString Team::*id)
{
    std::vector<QString> ids(teams.size());
    if (!ReadTeamIds(stream, form, ids))
        return false;
    for (size_t i = 0; i < ids.size(); ++i)
        teams[i].*id = std::move(ids[i]);
    return true;
}
