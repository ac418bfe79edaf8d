#pragma once

// The state of one report run: the game, the report's place mode and rating type, the one output
// buffer, the first error, the work budget, and what is computed once per run (the rating of each
// question, the team at each place).

#include "ravo/output/report/ReportScript.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class TWWWGameData;
class TWWWTeamData;

namespace Ravo {

// The question and team of the loops around a piece of script (indices of the current tour and
// of the group view); passed down by value.
struct TReportContext
{
    std::optional<qint64> q;
    std::optional<qint64> t;
};

class TReportRun
{
public:
    TReportRun(const TWWWGameData &game, quint8 placeMode, quint8 ratingType, const TReportLimits &limits);

    const TWWWGameData &Game() const { return m_game; }
    quint8 PlaceMode() const { return m_place_mode; }
    quint16 QuestionCount() const { return m_quest_count; }
    quint16 TeamCount() const { return m_team_count; }
    const TWWWTeamData &Team(qint64 index) const;

    QString &Out() { return m_out; }
    const QString &Error() const { return m_error; }
    bool Failed() const { return !m_error.isEmpty(); }
    // Keeps the first error; always false, so that a caller can return it.
    bool Fail(const QString &error);
    // Takes steps from the budget; false (with the error naming part) when it is spent.
    bool Spend(qint64 steps, QStringView part);
    // False (with the error naming part) once the output has grown beyond its limit.
    bool CheckOutput(QStringView part);

    // The errors of a 1-based question or team number outside the current tour or the view.
    QString QuestionBeyond(qint64 number) const;
    QString TeamBeyond(qint64 number) const;

    // The question's rating as text.
    const QString &QuestionRating(qint64 question);
    // The first view team at each occupied sort position, by position.
    const std::vector<std::pair<qint64, quint16>> &Places();

private:
    const TWWWGameData &m_game;
    quint8 m_place_mode;
    quint8 m_rating_type;
    TReportLimits m_limits;
    quint16 m_quest_count;
    quint16 m_team_count;
    QString m_out;
    QString m_error;
    qint64 m_steps = 0;
    std::vector<QString> m_ratings;
    std::optional<std::vector<std::pair<qint64, quint16>>> m_places;
};

} // namespace Ravo
