/*
 * Implements the classic game. Each team's answers are one bit per question over the whole game,
 * and tours are named lengths laid over that run. The current tour (1-based, 0 for the whole game)
 * shifts every per-tour question index by its first question. Counting starts in CountResult and
 * goes through TourAnswers, which rates the questions and builds each view team's keys, then to
 * Ranking, which orders the teams by those keys. When asked, HarderQuestions then splits teams
 * tied on the counts. Each tour edit takes a snapshot of the tours, builds the new list and, where
 * answers must move, a list of answer runs, and hands both to Rearrange.
 */
#include "core/model/RavoWWWUnit.h"

#include "core/formats/TByteStream.h"
#include "core/model/RangeError.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>

namespace {

// Labels handed to the safe arrays of answers, tour names and tour lengths when they are
// constructed.
const QString kAnswersComment = QStringLiteral("Ответы команды");
const QString kTourNamesComment = QStringLiteral("Названия туров");
const QString kTourLengthsComment = QStringLiteral("Длины туров");
// SplitTourName appends this to a tour's name to name the later part of a split tour.
const QString kSplitTourSuffix = QStringLiteral(" (2)");

// Gives the worth of a question that taken of team_count view teams took. Example with 10 teams
// and 3 takers: mode 1 gives 7, mode 2 gives 0, and any other mode gives 8.
int RatingOf(int taken, int team_count, quint8 rating_mode)
{
    switch (rating_mode) {
    case 1:
        return team_count - taken;
    case 2:
        return 0;
    default:
        return team_count - taken + 1;
    }
}

// A three-way comparison done in 64 bits, so qint32 keys of any value compare without the overflow
// a subtraction could give.
int Compare(qint64 a, qint64 b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

// The keys of one view team for one count: computed once, compared many times.
struct RankKeys {
    qint32 score = 0;
    qint32 sum_rating = 0;
    // Counts every question of the tour the team took, counted and uncounted alike; the
    // sort-by-rating order uses it after the rating sum.
    qint32 taken_quest = 0;
    // Among teams that tie on the counts: 0 for those whose harder questions are best, one more
    // for each worse list of taken ratings.
    qint32 tie_class = 0;
};

// Orders the view teams. With sort_rating the counts are the rating sum and then the taken
// questions, and all teams are equal under rating mode 2. Otherwise the counts are the score and
// then the rating sum.
class Ranking
{
public:
    Ranking(quint8 rating_mode, bool hi_rating, bool sort_rating)
        : m_rating_mode(rating_mode)
        , m_hi_rating(hi_rating)
        , m_sort_rating(sort_rating)
    {
    }

    // The harder-questions split applies only when hi_rating is set, the order is by score, and
    // questions carry ratings at all. Otherwise tie_class stays 0 for every team.
    bool NeedsTieBreak() const { return m_hi_rating && !m_sort_rating && m_rating_mode != 2; }

    // Positive when a is better, negative when b is, 0 when they share a place.
    int Better(const RankKeys &a, const RankKeys &b) const
    {
        if (int c = ByCounts(a, b))
            return c;
        // A lower tie class is better, hence the swapped arguments.
        return Compare(b.tie_class, a.tie_class);
    }

    // The view positions sorted by the counts alone, teams that compare equal in view order.
    std::vector<size_t> OrderByCounts(const std::vector<RankKeys> &keys) const
    {
        std::vector<size_t> order(keys.size());
        std::iota(order.begin(), order.end(), size_t(0));
        // Sorts by counts, highest first. The sort is stable, so teams that compare equal keep
        // their view order, which the later places and tie classes rely on.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return ByCounts(keys[a], keys[b]) > 0; });
        return order;
    }

    // Calls visit(first, last) for every run of two or more teams that tie on the counts.
    template <typename Visit>
    void ForEachTie(std::vector<size_t> &order, const std::vector<RankKeys> &keys, Visit visit) const
    {
        // order must already be sorted by the counts, so that teams with equal counts sit next to
        // each other; a run ends at the first team whose counts differ from the run's first
        // member.
        for (auto run = order.begin(); run != order.end();) {
            const auto run_end = std::find_if(run + 1, order.end(), [&](size_t t) {
                return ByCounts(keys[*run], keys[t]) != 0;
            });
            // A single team needs no tie-break.
            if (run_end - run > 1)
                visit(run, run_end);
            run = run_end;
        }
    }

private:
    int ByCounts(const RankKeys &a, const RankKeys &b) const
    {
        if (m_sort_rating) {
            if (m_rating_mode == 2)
                return 0;
            if (int c = Compare(a.sum_rating, b.sum_rating))
                return c;
            return Compare(a.taken_quest, b.taken_quest);
        }
        if (int c = Compare(a.score, b.score))
            return c;
        return Compare(a.sum_rating, b.sum_rating);
    }

    quint8 m_rating_mode;
    bool m_hi_rating;
    bool m_sort_rating;
};

// The answers of the current tour of the view teams; the first counted questions are rated.
class TourAnswers
{
public:
    TourAnswers(std::vector<const TWWWTeamData *> teams, size_t start_quest, size_t quest_count, size_t counted)
        : m_teams(std::move(teams))
        , m_start_quest(start_quest)
        , m_quest_count(quest_count)
        , m_counted(counted)
    {
    }

    // Counts the takers of each counted question over the view teams, then turns each count into a
    // rating; uncounted questions get no entry.
    std::vector<qint32> Ratings(quint8 rating_mode) const
    {
        std::vector<qint32> rating(m_counted, 0);
        for (const TWWWTeamData *team : m_teams) {
            for (size_t q = 0; q < m_counted; ++q)
                rating[q] += Taken(team, q) ? 1 : 0;
        }
        for (qint32 &value : rating)
            value = RatingOf(value, int(m_teams.size()), rating_mode);
        return rating;
    }

    // Builds each team's keys from the ratings that Ratings gives: the score and rating sum over
    // the counted questions, and the taken questions over the whole tour.
    std::vector<RankKeys> Keys(const std::vector<qint32> &rating) const
    {
        std::vector<RankKeys> keys(m_teams.size());
        for (size_t t = 0; t < m_teams.size(); ++t) {
            const TWWWTeamData *team = m_teams[t];
            qint32 score = 0;
            qint32 taken_quest = 0;
            qint64 sum = 0;
            // Without branches: the answers are as good as random to the branch predictor.
            for (size_t q = 0; q < m_counted; ++q) {
                const qint32 taken = Taken(team, q) ? 1 : 0;
                score += taken;
                sum += taken * rating[q];
            }
            for (size_t q = m_counted; q < m_quest_count; ++q)
                taken_quest += Taken(team, q) ? 1 : 0;
            if (sum > std::numeric_limits<qint32>::max())
                throw RangeError(RangeError::TFault::Overflow);
            keys[t].score = score;
            keys[t].sum_rating = qint32(sum);
            // score already holds the counted questions taken, so this total covers every question
            // of the tour.
            keys[t].taken_quest = taken_quest + score;
        }
        return keys;
    }

    // How many of the questions the team took.
    qint32 CountTaken(size_t team, std::span<const size_t> questions) const
    {
        qint32 taken = 0;
        for (size_t q : questions)
            taken += Taken(m_teams[team], q) ? 1 : 0;
        return taken;
    }

private:
    bool Taken(const TWWWTeamData *team, size_t quest) const
    {
        // quest is relative to the tour's first question; the sum becomes the absolute question
        // index.
        return team->GetQuestAll(quint16(m_start_quest + quest));
    }

    std::vector<const TWWWTeamData *> m_teams;
    size_t m_start_quest;
    size_t m_quest_count;
    size_t m_counted;
};

// The harder-questions tie-break: among teams with the same score and rating sum, the one whose
// taken ratings, highest first, are higher at the first difference is better. The lists are
// equally long, so the highest rating of which one team took more questions than the other
// decides. The teams of a tie are therefore split rating by rating, hardest first, by how many
// questions of that rating each took: no team's list is ever built, and the memory stays one
// number per team whatever the size of the game.
class HarderQuestions
{
public:
    // Orders the question indices from the highest rating down, stably, so equal ratings keep
    // question order, and marks where each distinct rating begins. Example: ratings {3, 5, 3, 1}
    // give m_hardest_first {1, 0, 2, 3} and m_rating_starts {0, 1, 3, 4}.
    HarderQuestions(const TourAnswers &answers, const std::vector<qint32> &rating)
        : m_answers(answers)
        , m_hardest_first(rating.size())
    {
        std::iota(m_hardest_first.begin(), m_hardest_first.end(), size_t(0));
        std::stable_sort(m_hardest_first.begin(), m_hardest_first.end(),
                         [&](size_t a, size_t b) { return rating[a] > rating[b]; });
        for (size_t i = 0; i < m_hardest_first.size(); ++i) {
            if (i == 0 || rating[m_hardest_first[i]] != rating[m_hardest_first[i - 1]])
                m_rating_starts.push_back(i);
        }
        m_rating_starts.push_back(m_hardest_first.size());
    }

    // Orders one run of teams with equal scores, better first, keeping view order among equals,
    // and numbers their tie classes.
    void Break(std::vector<size_t>::iterator first, std::vector<size_t>::iterator last,
               std::vector<RankKeys> &keys)
    {
        // The run starts as one class holding all its teams, each with count 0.
        m_run.clear();
        for (auto team = first; team != last; ++team)
            m_run.emplace_back(0, *team);
        m_class_starts.assign({0, m_run.size()});
        // Goes through the ratings hardest first. The loop stops once there are as many classes as
        // teams, because no further split can change the order.
        for (size_t r = 0; r + 1 < m_rating_starts.size() && m_class_starts.size() <= m_run.size(); ++r) {
            const std::span<const size_t> questions(m_hardest_first.data() + m_rating_starts[r],
                                                    m_rating_starts[r + 1] - m_rating_starts[r]);
            Split(questions);
        }
        // Writes the split order back into the run's slots of order and numbers the classes from
        // 0, the best.
        for (size_t c = 0; c + 1 < m_class_starts.size(); ++c) {
            for (size_t i = m_class_starts[c]; i < m_class_starts[c + 1]; ++i) {
                first[ptrdiff_t(i)] = m_run[i].second;
                keys[m_run[i].second].tie_class = qint32(c);
            }
        }
    }

private:
    // Splits every class of more than one team by the number of the questions each took, more
    // first.
    void Split(std::span<const size_t> questions)
    {
        // Each team's count for this rating's questions replaces its count for the previous
        // rating; the class boundaries still hold the earlier splits.
        for (auto &[taken, team] : m_run)
            taken = m_answers.CountTaken(team, questions);
        m_next_starts.clear();
        for (size_t c = 0; c + 1 < m_class_starts.size(); ++c) {
            const auto begin = m_run.begin() + ptrdiff_t(m_class_starts[c]);
            const auto end = m_run.begin() + ptrdiff_t(m_class_starts[c + 1]);
            // An even class is not sorted. Sorting stays within a class, so the earlier, harder
            // ratings keep their weight. Example: a class with counts {1, 2, 1} becomes {2, 1, 1}
            // and splits into a class of one team and a class of two.
            const bool even = std::all_of(begin, end, [&](const auto &t) { return t.first == begin->first; });
            if (!even)
                std::stable_sort(begin, end, [](const auto &a, const auto &b) { return a.first > b.first; });
            for (auto i = begin; i != end; ++i) {
                if (i == begin || i->first != (i - 1)->first)
                    m_next_starts.push_back(size_t(i - m_run.begin()));
            }
        }
        m_next_starts.push_back(m_run.size());
        // The new boundaries become the classes for the next rating, and the old vector is reused
        // as the next scratch space.
        std::swap(m_class_starts, m_next_starts);
    }

    // Borrowed, so the TourAnswers must outlive this object, as the local one in CountResult does.
    const TourAnswers &m_answers;
    std::vector<size_t> m_hardest_first;
    // Where each rating's questions begin in m_hardest_first, and its end.
    std::vector<size_t> m_rating_starts;
    // The run's teams (view positions) with their count for the rating being looked at; scratch
    // space, reused from run to run.
    std::vector<std::pair<qint32, size_t>> m_run;
    // Boundaries of the current classes in m_run, with the run's end as the last entry.
    std::vector<size_t> m_class_starts;
    std::vector<size_t> m_next_starts;
};

} // namespace

TWWWGameData *AsWWWGameData(TGameData *game)
{
    return CheckedCast<TWWWGameData>(game);
}

// ---------------------------------------------------------------------------------------------

TWWWTeamData::TWWWTeamData(TWWWGameData *parent)
    : TTeamData(parent)
    , m_quest(std::make_unique<SafeArrayBoolean>(kAnswersComment))
{
}

TWWWTeamData::~TWWWTeamData() = default;

// Sizes the answers to every question of the game, not just the current tour; a team without a
// parent keeps its buffer as it is.
void TWWWTeamData::InitDataBuffer()
{
    if (GetParent())
        m_quest->SetSize(Game().GetQQAll());
}

std::unique_ptr<TTeamData> TWWWTeamData::GetCopy(TGameData *parent) const
{
    auto team = std::make_unique<TWWWTeamData>(AsWWWGameData(parent));
    team->Copy(*this, parent);
    return team;
}

// Without a parent nothing is copied. The base fields are copied for any team, but the answers and
// the rating fields only when both the source team and the parent are classic.
void TWWWTeamData::Copy(const TTeamData &org, TGameData *parent)
{
    if (!parent)
        return;
    TTeamData::Copy(org, parent);
    const auto *classic = dynamic_cast<const TWWWTeamData *>(&org);
    if (!classic || !dynamic_cast<TWWWGameData *>(parent))
        return;
    m_quest = classic->m_quest->GetCopy();
    SetParent(parent);
    SumRating = classic->SumRating;
    TakenQuest = classic->TakenQuest;
}

const TWWWGameData &TWWWTeamData::Game() const
{
    // Every answer read passes here: the parent is a classic game by construction (the
    // constructor takes one and only a classic game takes the team in), so nothing is checked.
    return *static_cast<const TWWWGameData *>(GetParent());
}

int TWWWTeamData::StartQuest() const
{
    return Game().GetStartQuest();
}

bool TWWWTeamData::GetQuest(quint16 index) const
{
    // index is relative to the current tour. Without a parent the answer reads as not taken, and
    // StartQuest, which dereferences the parent, is never reached.
    return GetParent() && m_quest->GetValue(StartQuest() + index);
}

bool TWWWTeamData::SetQuest(quint16 index, bool flag)
{
    // Without a parent nothing is set and the result is false.
    return GetParent() && m_quest->SetValue(StartQuest() + index, flag);
}

bool TWWWTeamData::SetQuestCount(quint16 count)
{
    m_quest->SetSize(count);
    return true;
}

// ---------------------------------------------------------------------------------------------

TWWWGameData::TWWWGameData()
    : m_tour_names(kTourNamesComment)
    , m_tour_qs(kTourLengthsComment)
{
}

TWWWGameData::~TWWWGameData() = default;

std::unique_ptr<TTeamData> TWWWGameData::CreateTeamData()
{
    return std::make_unique<TWWWTeamData>(this);
}

std::unique_ptr<TGameData> TWWWGameData::GetCopy() const
{
    return GetWWWCopy();
}

std::unique_ptr<TWWWGameData> TWWWGameData::GetWWWCopy() const
{
    auto game = std::make_unique<TWWWGameData>();
    game->Copy(*this);
    return game;
}

bool TWWWGameData::IsOwnKind(const TTeamData &team) const
{
    return dynamic_cast<const TWWWTeamData *>(&team) != nullptr;
}

void TWWWGameData::Copy(const TGameData &org)
{
    TGameData::Copy(org);
    if (const auto *classic = dynamic_cast<const TWWWGameData *>(&org)) {
        m_tour_names = *classic->m_tour_names.GetCopy();
        m_tour_qs = *classic->m_tour_qs.GetCopy();
        m_all_qq = classic->m_all_qq;
        m_cur_tour = classic->m_cur_tour;
    }
    // m_start_quest is not copied; RecalcCurTour derives it again from the copied tours and
    // current tour.
    RecalcCurTour();
}

QString TWWWGameData::GetCurGameName() const
{
    const QString name = TGameData::GetCurGameName();
    // The tour's name is appended only when the current tour is one that exists.
    if (m_cur_tour == 0 || m_cur_tour > GetToursCount())
        return name;
    return name + QStringLiteral(" - ") + GetTourName(m_cur_tour - 1);
}

// ---------------------------------------------------------------------------------------------

int TWWWGameData::QuestTeams(int index) const
{
    // The grid asks this for every question header it paints: the tour's first question is
    // found once, not once per team.
    const int question = GetStartQuest() + index;
    // A question outside the 16-bit range counts no takers.
    if (question < 0 || question > kMaxWord)
        return 0;
    int taken = 0;
    // Counts the group view only (GetQT), not all teams.
    for (quint16 i = 0; i < GetQT(); ++i)
        taken += WWWTeam(i)->GetQuestAll(quint16(question)) ? 1 : 0;
    return taken;
}

int TWWWGameData::QuestRating(int index, quint8 rating_mode) const
{
    return RatingOf(QuestTeams(index), GetQT(), rating_mode);
}

std::vector<qint32> TWWWGameData::QuestRatings(quint8 rating_mode) const
{
    std::vector<const TWWWTeamData *> teams;
    teams.reserve(GetQT());
    for (quint16 t = 0; t < GetQT(); ++t)
        teams.push_back(WWWTeam(t));
    // Every question of the tour counts here, so each one gets a rating.
    return TourAnswers(std::move(teams), m_start_quest, GetQQ(), GetQQ()).Ratings(rating_mode);
}

int TWWWGameData::TeamQuest(int index) const
{
    // index is a 0-based view position; a missing team or a negative index counts no questions.
    const TWWWTeamData *team = WWWTeam(quint16(index));
    if (!team || index < 0)
        return 0;
    int taken = 0;
    for (quint16 q = 0; q < GetQQ(); ++q)
        taken += team->GetQuest(q) ? 1 : 0;
    return taken;
}

int TWWWGameData::TeamQuestByNTeam(int index) const
{
    // index is 1-based, and positions outside the view give 0.
    if (index < 1 || index > GetQT())
        return 0;
    return TeamQuest(index - 1);
}

QChar TWWWGameData::QuestSign(int NTeam, int NQuest) const
{
    if (NTeam < 1 || NTeam > GetQT())
        return QChar(0);
    const TWWWTeamData *team = WWWTeam(quint16(NTeam - 1));
    // NQuest is a question of the current tour.
    return team->GetQuest(quint16(NQuest)) ? QLatin1Char('+') : QLatin1Char('-');
}

void TWWWGameData::CountResult(quint16 qres, quint8 rating_mode, bool hi_rating, bool sort_rating)
{
    const size_t team_count = GetQT();
    if (team_count == 0)
        return;
    const size_t quest_count = GetQQ();
    // A qres of 0, or one past the tour's length, counts every question. Example: with 12
    // questions, qres 0 or 20 counts 12, while qres 5 counts 5 and leaves 7 to taken_quest alone.
    const size_t counted = (qres == 0 || qres > quest_count) ? quest_count : qres;

    std::vector<TWWWTeamData *> teams;
    for (size_t t = 0; t < team_count; ++t)
        teams.push_back(WWWTeam(quint16(t)));
    const TourAnswers answers({teams.begin(), teams.end()}, m_start_quest, quest_count, counted);
    const std::vector<qint32> rating = answers.Ratings(rating_mode);
    std::vector<RankKeys> keys = answers.Keys(rating);
    const Ranking ranking(rating_mode, hi_rating, sort_rating);
    std::vector<size_t> order = ranking.OrderByCounts(keys);
    if (ranking.NeedsTieBreak()) {
        HarderQuestions tie_break(answers, rating);
        // Each run tied on the counts is reordered in place within order and gets its tie classes
        // in keys.
        ranking.ForEachTie(order, keys, [&](auto first, auto last) { tie_break.Break(first, last, keys); });
    }

    // Nothing is changed before this point: a count that fails leaves the game as it was.
    for (size_t run_start = 0; run_start < team_count;) {
        size_t run_end = run_start + 1;
        // Adjacent teams that Better finds equal form one run that shares a range of places.
        // Example: if the 2nd and 3rd teams of order tie, both get PlaceMin 2 and PlaceMax 3, and
        // the next team starts at 4.
        while (run_end < team_count && ranking.Better(keys[order[run_end - 1]], keys[order[run_end]]) == 0)
            ++run_end;
        for (size_t i = run_start; i < run_end; ++i) {
            TWWWTeamData *team = teams[order[i]];
            const RankKeys &key = keys[order[i]];
            team->Score = key.score;
            team->SumRating = key.sum_rating;
            team->TakenQuest = key.taken_quest;
            team->PlaceMin = qint32(run_start + 1);
            team->PlaceMax = qint32(run_end);
            // SIndex is the team's position in the final order, 0 for the best.
            team->SIndex = qint32(i);
        }
        run_start = run_end;
    }
}

// ---------------------------------------------------------------------------------------------

quint16 TWWWGameData::GetToursCount() const
{
    // The tour count is the length of the tour-length array, checked to fit 16 bits.
    return CheckedWord(m_tour_qs.GetSize());
}

quint16 TWWWGameData::GetTourQQ(quint16 index) const
{
    return m_tour_qs.GetValue(index);
}

QString TWWWGameData::GetTourName(quint16 index) const
{
    return m_tour_names.GetValue(index);
}

bool TWWWGameData::SetTourName(quint16 index, const QString &name)
{
    if (index >= GetToursCount())
        return false;
    return m_tour_names.SetValue(index, name);
}

quint16 TWWWGameData::GetQQ() const
{
    // Tour 0 stands for the whole game; tour n has the length stored at n - 1.
    return m_cur_tour == 0 ? m_all_qq : GetTourQQ(m_cur_tour - 1);
}

quint16 TWWWGameData::GetQQAll() const
{
    return m_all_qq;
}

quint16 TWWWGameData::GetCurTour() const
{
    return m_cur_tour;
}

bool TWWWGameData::SetCurTour(quint16 index)
{
    // index may equal the tour count, because tours are numbered from 1.
    if (index > GetToursCount())
        return false;
    m_cur_tour = index;
    RecalcCurTour();
    return true;
}

quint16 TWWWGameData::GetStartQuest() const
{
    return m_start_quest;
}

void TWWWGameData::RecalcCurTour()
{
    m_start_quest = 0;
    const quint16 tour_count = GetToursCount();
    if (tour_count == 0)
        m_cur_tour = 0;
    m_cur_tour = std::min(m_cur_tour, tour_count);
    // Summed from the lengths alone: a game of tens of thousands of tours need not copy them all.
    qint64 start = 0;
    // Adds up the lengths of the tours before the current one. Example: with tours of 12, 15 and
    // 10 and tour 3 current, the start is question 27.
    for (quint16 t = 0; t + 1 < m_cur_tour; ++t)
        start += GetTourQQ(t);
    m_start_quest = CheckedWord(start);
}

std::vector<TWWWGameData::Tour> TWWWGameData::Tours() const
{
    std::vector<Tour> tours(GetToursCount());
    for (size_t t = 0; t < tours.size(); ++t)
        tours[t] = {GetTourName(quint16(t)), GetTourQQ(quint16(t))};
    return tours;
}

// Summed in 64 bits, so a total past 65,535 reaches the callers' CheckedWord calls intact.
qint64 TWWWGameData::TourStart(const std::vector<Tour> &tours, size_t index) const
{
    qint64 start = 0;
    for (size_t t = 0; t < index; ++t)
        start += tours[t].length;
    return start;
}

void TWWWGameData::Rearrange(std::vector<Tour> tours, const std::vector<AnswerRun> *runs)
{
    // Every limit is checked before the first change.
    const quint16 tour_count = CheckedWord(qint64(tours.size()));
    const quint16 quest_count = CheckedWord(TourStart(tours, int(tours.size())));
    if (runs) {
        // Moves every team of the game, not only the view. Each team's old answers are read into
        // moved in the new order before SetQuestCount resizes the buffer.
        for (quint16 i = 0; i < GetQTAll(); ++i) {
            TWWWTeamData *team = WWWTeamAll(i);
            std::vector<bool> moved;
            moved.reserve(quest_count);
            for (const AnswerRun &run : *runs) {
                // A negative from yields untaken answers for the whole length of the run.
                for (int k = 0; k < run.length; ++k)
                    moved.push_back(run.from >= 0 && team->GetQuestAll(quint16(run.from + k)));
            }
            team->SetQuestCount(quest_count);
            for (quint16 q = 0; q < quest_count; ++q)
                team->SetQuestAll(q, moved[q]);
        }
    }
    // Installs the names and lengths after the answers, then refreshes the total and the current
    // tour's start.
    m_tour_names.SetSize(tour_count);
    m_tour_qs.SetSize(tour_count);
    for (quint16 t = 0; t < tour_count; ++t) {
        m_tour_names.SetValue(t, std::move(tours[t].name));
        m_tour_qs.SetValue(t, tours[t].length);
    }
    m_all_qq = quest_count;
    // The current tour may now point past the last tour; RecalcCurTour clamps it and recomputes
    // its start.
    RecalcCurTour();
}

bool TWWWGameData::AddTour(quint16 count, const QString &name)
{
    return AddTours({Tour{name, count}});
}

bool TWWWGameData::AddTours(std::vector<Tour> added)
{
    // A zero-length tour anywhere in the list refuses the whole addition.
    if (std::any_of(added.begin(), added.end(), [](const Tour &tour) { return tour.length == 0; }))
        return false;
    std::vector<Tour> tours = Tours();
    const int total = int(TourStart(tours, tours.size()));
    tours.insert(tours.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    // The old answers keep their places and the new questions start untaken. Example: tours of 12
    // and 15 plus a new one of 10 give runs {0, 27} and {-1, 10}, 37 questions in all.
    const std::vector<AnswerRun> runs = {{0, total}, {-1, int(CheckedWord(TourStart(tours, tours.size())) - total)}};
    Rearrange(std::move(tours), &runs);
    return true;
}

bool TWWWGameData::InsertTour(quint16 index, quint16 count, const QString &name)
{
    if (count == 0)
        return false;
    std::vector<Tour> tours = Tours();
    // An index past the end appends the tour.
    index = std::min<quint16>(index, quint16(tours.size()));
    const int start = TourStart(tours, index);
    const int total = TourStart(tours, int(tours.size()));
    tours.insert(tours.begin() + index, Tour{name, count});
    // Example: tours of 12 and 15 with a tour of 10 inserted at 1 give runs {0, 12}, {-1, 10} and
    // {12, 15}.
    const std::vector<AnswerRun> runs = {{0, start}, {-1, count}, {start, total - start}};
    Rearrange(std::move(tours), &runs);
    return true;
}

bool TWWWGameData::RemoveTour(quint16 index)
{
    std::vector<Tour> tours = Tours();
    if (index >= tours.size())
        return false;
    const int start = TourStart(tours, index);
    const int end = start + tours[index].length;
    const int total = TourStart(tours, int(tours.size()));
    tours.erase(tours.begin() + index);
    // Leaves out the removed tour's answers. Example: tours of 12, 15 and 10 without tour 1 give
    // runs {0, 12} and {27, 10}.
    const std::vector<AnswerRun> runs = {{0, start}, {end, total - end}};
    Rearrange(std::move(tours), &runs);
    return true;
}

bool TWWWGameData::SetTourQQ(quint16 index, quint16 count)
{
    std::vector<Tour> tours = Tours();
    if (count == 0 || index >= tours.size())
        return false;
    const int old_length = tours[index].length;
    // An unchanged length moves nothing.
    if (count == old_length)
        return true;
    const int start = TourStart(tours, index);
    const int end = start + old_length;
    const int total = TourStart(tours, int(tours.size()));
    // Example: in tours of 12, 15 and 10, tour 1 (which starts at 12) set to 20 gives runs {0,
    // 27}, {-1, 5} and {27, 10}; set to 10 it gives {0, 22}, {-1, 0} and {27, 10}.
    tours[index].length = count;
    // A shorter tour drops its last questions; a longer one gains untaken ones at its end.
    const std::vector<AnswerRun> runs = {{0, start + std::min<int>(count, old_length)},
                                         {-1, std::max(0, count - old_length)},
                                         {end, total - end}};
    Rearrange(std::move(tours), &runs);
    return true;
}

QString SplitTourName(const QString &name)
{
    return name + kSplitTourSuffix;
}

bool TWWWGameData::SplitTour(quint16 index, quint16 quest_leave)
{
    std::vector<Tour> tours = Tours();
    // quest_leave must leave at least one question in each part.
    if (index >= tours.size() || quest_leave < 1 || quest_leave >= tours[index].length)
        return false;
    const Tour rest{SplitTourName(tours[index].name), quint16(tours[index].length - quest_leave)};
    // The new name is checked before anything changes, so a refused split leaves the game as it
    // was.
    if (!FitsStringWide(rest.name))
        return false;
    tours[index].length = quest_leave;
    tours.insert(tours.begin() + index + 1, rest);
    // The questions keep their absolute positions, so no answers move.
    Rearrange(std::move(tours), nullptr);
    return true;
}

bool TWWWGameData::UniteTours(quint16 index, quint16 count)
{
    std::vector<Tour> tours = Tours();
    // The count tours from index must all exist, and at least two are needed.
    if (count < 2 || int(index) + count - 1 >= int(tours.size()))
        return false;
    for (int t = index + 1; t < index + count; ++t)
        tours[index].length = CheckedWord(tours[index].length + tours[size_t(t)].length);
    tours.erase(tours.begin() + index + 1, tours.begin() + index + count);
    // Uniting changes only the tour boundaries; the answers stay where they are.
    Rearrange(std::move(tours), nullptr);
    return true;
}

bool TWWWGameData::ChangeTourOrder(quint16 index_from, quint16 index_to)
{
    std::vector<Tour> tours = Tours();
    if (index_from >= tours.size() || index_to >= tours.size())
        return false;
    if (index_from == index_to)
        return true;
    const int a = std::min(index_from, index_to);
    const int b = std::max(index_from, index_to);
    const int start_a = TourStart(tours, a);
    const int end_a = start_a + tours[size_t(a)].length;
    const int start_b = TourStart(tours, b);
    const int end_b = start_b + tours[size_t(b)].length;
    const int total = TourStart(tours, int(tours.size()));
    std::swap(tours[size_t(a)], tours[size_t(b)]);
    // The two tours' answers trade places and the ones between them stay put. Example: tours of
    // 12, 15 and 10 with tours 0 and 2 swapped give runs {0, 0}, {27, 10}, {12, 15}, {0, 12} and
    // {37, 0}.
    const std::vector<AnswerRun> runs = {{0, start_a},
                                         {start_b, end_b - start_b},
                                         {end_a, start_b - end_a},
                                         {start_a, end_a - start_a},
                                         {end_b, total - end_b}};
    Rearrange(std::move(tours), &runs);
    return true;
}
