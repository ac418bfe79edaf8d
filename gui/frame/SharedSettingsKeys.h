#pragma once

// The settings keys that more than one program keeps, the team-id service's defaults and the
// suggestion file's name: the same texts in every program, so that a team list or a lookup set
// up in one program works in the others.

#include "platform/StyleTable.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class QAction;
class TKelSettings;

namespace RavoKeys {

inline const QString HiRating = QStringLiteral("HiRating");
inline const QString SortByPlaces = QStringLiteral("SortByPlaces");
inline const QString ShowTeamNumber = QStringLiteral("ShowTeamNumber");
inline const QString ShowTeamName = QStringLiteral("ShowTeamName");
inline const QString ShowTown = QStringLiteral("ShowTown");
inline const QString ShowCaptain = QStringLiteral("ShowCaptain");
inline const QString ShowCoach = QStringLiteral("ShowCoach");
inline const QString ShowPlace = QStringLiteral("ShowPlace");
inline const QString ShowScore = QStringLiteral("ShowScore");
inline const QString AutoCount = QStringLiteral("AutoCount");
inline const QString FSMoveByPage = QStringLiteral("FSMoveByPage");
inline const QString FSUseCursor = QStringLiteral("FSUseCursor");
inline const QString FSOutputCity = QStringLiteral("FSOutputCity");
inline const QString FSSeparateCity = QStringLiteral("FSSeparateCity");
inline const QString WideHilight = QStringLiteral("WideHilight");
inline const QString ResultsPerPage = QStringLiteral("ResultsPerPage");
inline const QString StyleIndex = QStringLiteral("StyleIndex");
inline const QString PlaceMode = QStringLiteral("PlaceMode");
inline const QString TeamIdLookupUrl = QStringLiteral("TeamIdLookupUrl");
inline const QString TeamIdUploadField = QStringLiteral("TeamIdUploadField");
inline const QString TeamIdFormValue = QStringLiteral("TeamIdFormValue");

inline const QString DefaultTeamIdLookupUrl = QStringLiteral("https://ravo.example.org/teams/lookup");
inline const QString DefaultTeamIdUploadField = QStringLiteral("teamsfile");
inline const QString DefaultTeamIdFormValue = QStringLiteral("lookup");

// The team suggestions, in each program's configuration folder.
inline const QString SuggestFileName = QStringLiteral("teams.xml");

// The values a number key may hold, both ends included.
struct TIntRange
{
    int min;
    int max;

    constexpr bool Holds(qint64 value) const { return value >= min && value <= max; }
};

inline constexpr TIntRange ResultsPerPageRange{10, 25};
// 0 the lowest place of a shared range, 1 their average, 2 the range itself.
inline constexpr TIntRange PlaceModeRange{0, 2};
inline constexpr TIntRange StyleIndexRange{0, RavoPlatform::StyleCount - 1};

// A key written with its default when it is absent: a bool, an int or a text. A number key may
// carry the values it can hold.
struct TDefaultKey
{
    QString key;
    QVariant defaultValue;
    std::optional<TIntRange> range{};
};

// A settings switch: a bool key whose value is the checked state of an action.
struct TSwitchKey
{
    QString key;
    bool defaultValue;
    QAction *action;
};

// A switch of a program's action set, named by its member.
template <class Actions>
struct TBoundKeyOf
{
    QString key;
    bool defaultValue;
    QAction *Actions::*action;
};

// The switches of bound keys on the actions of one window.
template <class Actions>
std::vector<TSwitchKey> SwitchKeys(const std::vector<TBoundKeyOf<Actions>> &keys, Actions &actions)
{
    std::vector<TSwitchKey> switches;
    for (const TBoundKeyOf<Actions> &bound : keys)
        switches.push_back({bound.key, bound.defaultValue, actions.*bound.action});
    return switches;
}

// Readies a store just read from its file for the program's keys: a key held with another type
// than its default's, or a number outside its key's range, gives way to the default; when the keys missing would not fit, parameters
// that are none of keys make room, the last first; then every key the store does not hold yet is
// added with its default.
void AddMissingKeys(TKelSettings &settings, const std::vector<TDefaultKey> &keys);

} // namespace RavoKeys
