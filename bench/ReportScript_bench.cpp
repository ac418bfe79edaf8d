// Report runs on a counted game of 1,000 and 2,000 teams by 150 questions (about 40 % taken):
// (a) the sign table, one line per team with a sign per question; (b) the places list; (c) the
// rating of every question for every team. Each is compared in the same run with hand-written
// code that builds the same text (the floor), and each size with the smaller one.
// (d) One literal of 8,000 and 16,000 placeholders whose values end in a backslash, so that the
// "%" after each is plain text: twice the placeholders should take at most 2.5 times as long.
// (e) A literal of one and two million "%" signs that fails at its first field, against a plain
// literal as long: the signs the run never reaches should cost about what plain text does.
#include "bench/RatioReporter.h"
#include "core/model/RavoWWWUnit.h"
#include "ravo/output/report/ReportScript.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>

using namespace Ravo;

namespace {

constexpr int kQuestions = 150;
constexpr quint8 kRatingType = 0;
constexpr quint8 kPlaceMode = 2;

std::unique_ptr<TWWWGameData> BuildGame(int team_count)
{
    auto game = std::make_unique<TWWWGameData>();
    for (int t = 0; t < kQuestions / 15; ++t)
        game->AddTour(15, QStringLiteral("Тур %1").arg(t + 1));
    std::mt19937 random{unsigned(team_count)};
    std::bernoulli_distribution taken(0.4);
    std::vector<std::unique_ptr<TTeamData>> teams;
    for (int i = 0; i < team_count; ++i) {
        auto team = game->CreateTeamData();
        team->Team = QStringLiteral("Команда %1").arg(i + 1);
        team->Town = QStringLiteral("Город %1").arg(i % 50);
        teams.push_back(std::move(team));
    }
    game->AddTeams(std::move(teams));
    for (int i = 0; i < team_count; ++i) {
        auto *team = game->WWWTeamAll(quint16(i));
        for (int q = 0; q < kQuestions; ++q)
            team->SetQuestAll(quint16(q), taken(random));
    }
    game->CountResult(0, kRatingType, false, false);
    return game;
}

const TWWWGameData &Game(const benchmark::State &state)
{
    static std::map<int64_t, std::unique_ptr<TWWWGameData>> games;
    auto &game = games[state.range(0)];
    if (!game)
        game = BuildGame(int(state.range(0)));
    return *game;
}

QString Padded(const QString &text, int width)
{
    return text.size() >= width ? text : text + QString(width - text.size(), u' ');
}

QString SignTable(const TWWWGameData &game)
{
    QString out;
    for (quint16 t = 0; t < game.GetQT(); ++t) {
        const TWWWTeamData *team = game.WWWTeam(t);
        out += Padded(team->Team, 25);
        for (quint16 q = 0; q < game.GetQQ(); ++q)
            out += team->GetQuest(q) ? u'+' : u'-';
        out += u'\r';
    }
    return out;
}

QString PlacesList(const TWWWGameData &game)
{
    std::vector<const TTeamData *> byPlace(game.GetQT());
    for (quint16 t = 0; t < game.GetQT(); ++t)
        byPlace[size_t(game.GetTeamData(t)->SIndex)] = game.GetTeamData(t);
    QString out;
    for (const TTeamData *team : byPlace)
        out += Padded(team->GetPlace(kPlaceMode), 8) + Padded(team->Team, 30) + team->Town + u'\r';
    return out;
}

QString Ratings(const TWWWGameData &game)
{
    std::vector<QString> ratings;
    for (quint16 q = 0; q < game.GetQQ(); ++q)
        ratings.push_back(Padded(QString::number(game.QuestRating(q, kRatingType)), 4));
    QString out;
    for (quint16 t = 0; t < game.GetQT(); ++t) {
        out += Padded(game.GetTeamData(t)->Team, 25);
        for (const QString &rating : ratings)
            out += rating;
        out += u'\r';
    }
    return out;
}

struct TReportCase
{
    const char16_t *script;
    QString (*handWritten)(const TWWWGameData &);
};

const TReportCase kCases[] = {
    {u"C(T,0,0,\"%TEAM:25%\"C(Q,0,0,\"%QS%\")\"%NL%\")", SignTable},
    {u"C(P,0,0,\"%PLACE:8%%TEAM:30%%TOWN%%NL%\")", PlacesList},
    {u"C(T,0,0,\"%TEAM:25%\"C(Q,0,0,\"%QRATING:4%\")\"%NL%\")", Ratings},
};

QString RunScript(const TWWWGameData &game, const TReportCase &report)
{
    QString result;
    QString error;
    if (!GenerateReport(game, QString::fromUtf16(report.script), kRatingType, result, error, kPlaceMode)) {
        std::fprintf(stderr, "report failed: %s\n", qPrintable(error));
        std::abort();
    }
    return result;
}

void Script(benchmark::State &state)
{
    const TWWWGameData &game = Game(state);
    const TReportCase &report = kCases[state.range(1)];
    if (RunScript(game, report) != report.handWritten(game)) {
        std::fprintf(stderr, "the report and the hand-written text differ\n");
        std::abort();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RunScript(game, report));
}

void HandWritten(benchmark::State &state)
{
    const TWWWGameData &game = Game(state);
    const TReportCase &report = kCases[state.range(1)];
    for (auto _ : state)
        benchmark::DoNotOptimize(report.handWritten(game));
}

void Sizes(benchmark::internal::Benchmark *bench)
{
    for (int64_t report = 0; report < 3; ++report) {
        for (int64_t teams : {1000, 2000})
            bench->Args({teams, report});
    }
    bench->Unit(benchmark::kMillisecond);
}

// A sign that is a backslash for a taken question, and a team name that ends in one.
const char16_t *const kBackslashShapes[] = {u"%QS\\x[1,1]%%", u"%TEAM[1]%%"};
const char16_t *const kBackslashValues[] = {u"\\", u"Альфа\\"};

const TWWWGameData &BackslashGame()
{
    static const std::unique_ptr<TWWWGameData> game = [] {
        auto built = std::make_unique<TWWWGameData>();
        built->AddTour(1, QStringLiteral("Тур 1"));
        auto team = built->CreateTeamData();
        team->Team = QString::fromUtf16(kBackslashValues[1]);
        std::vector<std::unique_ptr<TTeamData>> teams;
        teams.push_back(std::move(team));
        built->AddTeams(std::move(teams));
        built->WWWTeamAll(0)->SetQuestAll(0, true);
        built->CountResult(0, kRatingType, false, false);
        return built;
    }();
    return *game;
}

void BackslashValues(benchmark::State &state)
{
    const qsizetype count = qsizetype(state.range(0));
    const auto shape = size_t(state.range(1));
    const QString script = u'"' + QString::fromUtf16(kBackslashShapes[shape]).repeated(count) + u'"';
    QString result;
    QString error;
    if (!GenerateReport(BackslashGame(), script, kRatingType, result, error, kPlaceMode)
        || result != (QString::fromUtf16(kBackslashValues[shape]) + u'%').repeated(count)) {
        std::fprintf(stderr, "the backslash report failed or differs: %s\n", qPrintable(error));
        std::abort();
    }
    for (auto _ : state) {
        GenerateReport(BackslashGame(), script, kRatingType, result, error, kPlaceMode);
        benchmark::DoNotOptimize(result);
    }
}

// A literal of state.range(0) characters: "%" signs (the run fails at its first field) or plain
// letters (copied whole).
void LongLiteral(benchmark::State &state)
{
    const bool percent = state.range(1) != 0;
    const QString script = u'"' + QString(qsizetype(state.range(0)), percent ? u'%' : u'x') + u'"';
    QString result;
    QString error;
    for (auto _ : state) {
        const bool ok = GenerateReport(BackslashGame(), script, kRatingType, result, error, kPlaceMode);
        if (ok == percent) {
            std::fprintf(stderr, "the long literal gave an unexpected result: %s\n", qPrintable(error));
            std::abort();
        }
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK(Script)->Apply(Sizes);
BENCHMARK(LongLiteral)->ArgsProduct({{1'000'000, 2'000'000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BackslashValues)->ArgsProduct({{8000, 16000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(HandWritten)->Apply(Sizes);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char *report : {"0", "1", "2"}) {
        for (const char *teams : {"1000", "2000"}) {
            const std::string size = std::string(teams) + "/" + report;
            // The script against the floor.
            reporter.PrintRatios("HandWritten/" + size, "Script/" + size);
        }
        // Twice the teams against the smaller game.
        reporter.PrintRatios(std::string("Script/1000/") + report, std::string("Script/2000/") + report);
    }
    for (const char *shape : {"0", "1"})
        reporter.PrintRatios(std::string("BackslashValues/8000/") + shape, std::string("BackslashValues/16000/") + shape);
    for (const char *size : {"1000000", "2000000"})
        reporter.PrintRatios(std::string("LongLiteral/") + size + "/0", std::string("LongLiteral/") + size + "/");
    benchmark::Shutdown();
    return 0;
}
