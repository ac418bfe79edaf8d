/*
 * Builds classic test games from tour lengths and rows of answers: tours come first, then one team
 * per row, its answers set question by question across all tours. QuestionColumn and PutInGroup
 * read and change a built game through list positions.
 */
#include "tests/support/core/TestGames.h"

std::unique_ptr<TWWWGameData> MakeGame(const std::vector<int> &tour_lengths, const QStringList &rows)
{
    auto game = std::make_unique<TWWWGameData>();
    for (size_t t = 0; t < tour_lengths.size(); ++t)
        game->AddTour(quint16(tour_lengths[t]), QStringLiteral("Тур %1").arg(t + 1));
    for (const QString &row : rows) {
        auto team = game->CreateTeamData();
        // GetQTAll still counts only the teams before this one, so the first row becomes T1 in C1.
        team->Team = QStringLiteral("T%1").arg(game->GetQTAll() + 1);
        team->Town = QStringLiteral("C%1").arg(game->GetQTAll() + 1);
        game->AddTeam(std::move(team));
        // Found again through the game because the unique_ptr was moved into it.
        auto *added = game->WWWTeamAll(game->GetQTAll() - 1);
        // After "|" and blanks are dropped, position q is question q over all tours; any character
        // but "1" is not taken.
        const QString answers = QString(row).remove(QLatin1Char('|')).remove(QLatin1Char(' '));
        for (int q = 0; q < answers.size(); ++q)
            added->SetQuestAll(quint16(q), answers[q] == QLatin1Char('1'));
    }
    return game;
}

std::unique_ptr<TWWWGameData> MakeLargeGame(const QString &pattern)
{
    constexpr int kQuestions = 10000;
    // Each row repeats pattern 10,000 / length times: "10" gives 5,000 copies, while a
    // three-character pattern gives 3,333 copies, 9,999 answers, so the last question is never
    // set.
    return MakeGame({kQuestions}, QStringList(200, pattern.repeated(kQuestions / int(pattern.size()))));
}

QString QuestionColumn(const TWWWGameData &game, quint16 question)
{
    QString column;
    for (quint16 t = 0; t < game.GetQTAll(); ++t)
        column += game.WWWTeamAll(t)->GetQuestAll(question) ? u'1' : u'0';
    return column;
}

void PutInGroup(TWWWGameData &game, quint16 team, const QString &name)
{
    if (!game.FindGroup(name))
        game.AddGroup(std::make_unique<TGroupData>(name));
    // FindGroup is asked again since the group may have just been made; RebuildGroupTeams runs
    // after every assignment.
    game.GetTeamDataAll(team)->SetGroup(game.FindGroup(name));
    game.RebuildGroupTeams();
}
