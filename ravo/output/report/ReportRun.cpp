/*
 * Holds the state shared by every piece of one report run and computes, on first use, what several
 * fields need. The question and team counts are read from the game once, at construction, and the
 * rating cache is sized to the question count. Fail keeps only the first error. Spend and
 * CheckOutput stop the run once its step budget or its output limit is exceeded.
 */
#include "ravo/output/report/ReportRun.h"

#include "core/model/RavoWWWUnit.h"
#include "ravo/output/report/ReportQuote.h"

#include <algorithm>

namespace Ravo {

TReportRun::TReportRun(const TWWWGameData &game, quint8 placeMode, quint8 ratingType, const TReportLimits &limits)
    : m_game(game), m_place_mode(placeMode), m_rating_type(ratingType), m_limits(limits), m_quest_count(game.GetQQ()),
      m_team_count(game.GetQT()), m_ratings(m_quest_count)
{
}

const TWWWTeamData &TReportRun::Team(qint64 index) const
{
    return *m_game.WWWTeam(quint16(index));
}

bool TReportRun::Fail(const QString &error)
{
    if (m_error.isEmpty())
        m_error = error;
    return false;
}

// Steps add up across the whole run, so all loops and literals share one budget. A total equal to
// maxSteps still passes; only the call that goes beyond it fails.
bool TReportRun::Spend(qint64 steps, QStringView part)
{
    m_steps += steps;
    if (m_steps <= m_limits.maxSteps)
        return true;
    return Fail(QStringLiteral("Сценарий требует слишком много работы (больше %1 шагов): '%2'")
                    .arg(m_limits.maxSteps).arg(QuoteScript(part)));
}

bool TReportRun::CheckOutput(QStringView part)
{
    // This runs after a piece has been appended, so the output may exceed maxOutput by one piece
    // before the run stops.
    if (m_out.size() <= m_limits.maxOutput)
        return true;
    return Fail(QStringLiteral("Отчет длиннее %1 символов: '%2'").arg(m_limits.maxOutput).arg(QuoteScript(part)));
}

QString TReportRun::QuestionBeyond(qint64 number) const
{
    return QStringLiteral("Вопрос %1 за пределами тура из %2 вопросов: ").arg(number).arg(m_quest_count);
}

QString TReportRun::TeamBeyond(qint64 number) const
{
    return QStringLiteral("Команда %1 за пределами списка из %2 команд: ").arg(number).arg(m_team_count);
}

const QString &TReportRun::QuestionRating(qint64 question)
{
    QString &rating = m_ratings[size_t(question)];
    // A null string marks a rating not yet computed; QString::number never gives a null string, so
    // each question's rating is computed at most once per run.
    if (rating.isNull())
        rating = QString::number(m_game.QuestRating(int(question), m_rating_type));
    return rating;
}

// Computed on the first call and returned from the cache afterwards. Example: teams 0, 1 and 2
// with sort indices 2, 0 and 0 give (0,1), (2,0).
const std::vector<std::pair<qint64, quint16>> &TReportRun::Places()
{
    if (m_places)
        return *m_places;
    std::vector<std::pair<qint64, quint16>> places;
    places.reserve(m_team_count);
    for (quint16 t = 0; t < m_team_count; ++t)
        places.emplace_back(m_game.GetTeamData(t)->SIndex, t);
    // A stable sort keeps the first team of the view at a position that several teams share.
    std::stable_sort(places.begin(), places.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // After the stable sort, unique keeps the first pair of each run of equal positions, which is
    // the one with the lowest view index.
    places.erase(std::unique(places.begin(), places.end(),
                             [](const auto &a, const auto &b) { return a.first == b.first; }),
                 places.end());
    m_places = std::move(places);
    return *m_places;
}

} // namespace Ravo
