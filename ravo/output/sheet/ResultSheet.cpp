/*
 * Builds the data of a spreadsheet export of results: a caption and sheet name for each table
 * type, a title, two footers, a column count and rows of text cells. ResultSheetTable fills the
 * common parts from TypeTexts, then hands the table to one Add function for its type. That
 * function sets Columns and appends heading rows followed by one row per team, question or
 * championship entry. The championship table reads only the championship source; the other tables
 * need the game and, without it, keep only their caption and footers.
 */
#include "ravo/output/sheet/ResultSheet.h"

#include "core/model/RavoWWWUnit.h"
#include "ravo/output/text/IChampionshipResults.h"
#include "ravo/output/text/ResultFigures.h"
#include "textfile/PlaceOrder.h"

#include <array>

namespace Ravo {

namespace {

struct TTypeTexts
{
    QString Caption;
    QString SheetName;
};

// Indexed by TResultTableType, so its order follows the enum's values. The first text is the
// caption above the table, the second the sheet's name.
const std::array<TTypeTexts, ResultTableTypeCount> TypeTexts = {{
    {QStringLiteral("Результаты тура"), QStringLiteral("Результаты тура")},
    {QStringLiteral("Итоговая таблица (+ вопрос взят, - не взят)"), QStringLiteral("Итоговая таблица")},
    {QStringLiteral("Список взятых вопросов (в скобках - рейтинг вопроса)"), QStringLiteral("Взятые вопросы")},
    {QStringLiteral("Таблица рейтингов вопросов"), QStringLiteral("Рейтинги вопросов")},
    {QStringLiteral("Результаты чемпионата"), QStringLiteral("Результаты чемпионата")},
}};
const QString Footer1 = QStringLiteral("Таблица подготовлена программой Ravo");
const QString Footer2 = QStringLiteral("Подсчет результатов командных игр «Что? Где? Когда?»");
const QString PlaceHeading = QStringLiteral("Место");
const QString NumberHeading = QStringLiteral("#");
const QString TeamHeading = QStringLiteral("Команда");
const QString TownHeading = QStringLiteral("Город");
const QString CaptainHeading = QStringLiteral("Капитан");
const QString ScoreHeading = QStringLiteral("Взято");
const QString RatingHeading = QStringLiteral("Рейтинг");
const QString ShortPlaceHeading = QStringLiteral("М");
const QString ShortRatingHeading = QStringLiteral("Рейт.");
const QString ShortQuestionHeading = QStringLiteral("Вопр.");
const QString TakenHeading = QStringLiteral("Взятые вопросы (рейтинг)");
const QString QuestionHeading = QStringLiteral("Вопрос");
const QString GamesHeading = QStringLiteral("Игры");
const QString ScoreAndRatingHeading = QStringLiteral("Взято / рейтинг");
const QString PointsHeading = QStringLiteral("Очки");
const QString ScoreSeparator = QStringLiteral(" / ");
// The sign columns follow the six columns of the team.
constexpr int SignColumn = 6;
// Becomes FixedWidth of the question rating table, the only table in this file that sets it.
constexpr int FixedRatingWidth = 20;

QString Number(qint64 value)
{
    return QString::number(value);
}

const TWWWTeamData &Team(const TWWWGameData &game, int index)
{
    return *game.WWWTeam(quint16(index));
}

// Rows in place order: a stale or repeated rank index can neither drop nor double a team.
void AddTourResults(TSheetTable &table, const TTextExportSource &source)
{
    // Six cells per row, matching the heading row below.
    table.Columns = 6;
    table.Rows.push_back({PlaceHeading, TeamHeading, TownHeading, CaptainHeading, ScoreHeading, RatingHeading});
    for (const TWWWTeamData *team : TeamsInPlaceOrder(*source.game, &TWWWGameData::WWWTeam))
        table.Rows.push_back({team->GetPlace(source.placeMode), team->Team, team->Town, team->Capt, Number(team->Score),
                              Number(team->SumRating)});
}

// Two heading rows come first. The first has empty cells over the team columns, "Вопр." over the
// last of them, then the question numbers; the second has the team headings, then each question's
// rating. Three questions, for example, give 9 columns.
void AddPlusMinus(TSheetTable &table, const TTextExportSource &source)
{
    const TWWWGameData &game = *source.game;
    const int questions = game.GetQQ();
    table.Columns = SignColumn + questions;
    // When the team columns plus one per question exceed the sheet limit, the table keeps that
    // column count but gets no rows at all.
    if (table.Columns > RavoPlatform::SheetMaxColumns)
        return;
    const std::vector<int> ratings = game.QuestRatings(source.ratingType);
    QStringList numbers(SignColumn, QString());
    numbers[SignColumn - 1] = ShortQuestionHeading;
    QStringList headings = {NumberHeading, TeamHeading, TownHeading, ShortPlaceHeading, ScoreHeading, ShortRatingHeading};
    for (int q = 0; q < questions; ++q) {
        numbers << Number(q + 1);
        headings << Number(ratings[size_t(q)]);
    }
    table.Rows.push_back(numbers);
    table.Rows.push_back(headings);
    const QString taken = QStringLiteral("+");
    const QString missed = QStringLiteral("-");
    // Rows follow the game's team order by index, not the place order used by the tour results.
    for (int i = 0; i < game.GetQT(); ++i) {
        const TWWWTeamData &team = Team(game, i);
        QStringList row = {Number(team.NTeam), team.Team, team.Town, team.GetPlace(source.placeMode),
                           Number(team.Score), Number(team.SumRating)};
        row.reserve(table.Columns);
        // One "+" or "-" cell per question, in question order, after the six team cells.
        for (int q = 0; q < questions; ++q)
            row << (team.GetQuest(quint16(q)) ? taken : missed);
        table.Rows.push_back(row);
    }
}

// Each team gets a single cell joining the entries of the questions it took. For example, taking
// questions 2 and 5 gives entries[1] followed by entries[4].
void AddTakenQuestions(TSheetTable &table, const TTextExportSource &source)
{
    const TWWWGameData &game = *source.game;
    table.Columns = 4;
    table.Rows.push_back({NumberHeading, TeamHeading, TownHeading, TakenHeading});
    const std::vector<QString> entries = TakenEntryTexts(game.QuestRatings(source.ratingType));
    for (int i = 0; i < game.GetQT(); ++i) {
        const TWWWTeamData &team = Team(game, i);
        QString list;
        for (size_t q = 0; q < entries.size(); ++q)
            if (team.GetQuest(quint16(q)))
                list += entries[q];
        // The entries end with their separator; the last one keeps none.
        list.chop(TakenEntrySeparator.size());
        table.Rows.push_back({Number(team.NTeam), team.Team, team.Town, list});
    }
}

void AddQuestionRatings(TSheetTable &table, const TTextExportSource &source)
{
    table.Columns = 2;
    table.FixedWidth = FixedRatingWidth;
    table.Rows.push_back({QuestionHeading, RatingHeading});
    const std::vector<int> ratings = source.game->QuestRatings(source.ratingType);
    // Questions are numbered from 1 in the first column.
    for (size_t q = 0; q < ratings.size(); ++q)
        table.Rows.push_back({Number(qint64(q) + 1), Number(ratings[q])});
}

void AddChampionship(TSheetTable &table, const IChampionshipResults &champ)
{
    // CountByScore chooses the last column: either the score and rating, as in "25 / 340", or the
    // points alone.
    const bool byScore = champ.CountByScore();
    table.Columns = 5;
    table.Rows.push_back({PlaceHeading, TeamHeading, TownHeading, GamesHeading,
                          byScore ? ScoreAndRatingHeading : PointsHeading});
    for (const TeamResType &row : champ.Results())
        table.Rows.push_back({Number(row.Place), row.Team, row.Town, Number(row.QGames),
                              byScore ? Number(row.Quest) + ScoreSeparator + Number(row.Rat) : Number(row.Points)});
}

} // namespace

// For the championship type, the game is ignored, and without a championship source only the
// caption, footers and 5 columns are set. For every other type, a null game returns the table
// without a title or rows.
TSheetTable ResultSheetTable(TResultTableType type, const TTextExportSource &source)
{
    TSheetTable table;
    table.Caption = TypeTexts[type].Caption;
    table.SheetName = TypeTexts[type].SheetName;
    table.Footer1 = Footer1;
    table.Footer2 = Footer2;
    if (type == rttChampionship) {
        table.Columns = 5;
        if (source.championship) {
            table.Title = source.championship->ChampName();
            AddChampionship(table, *source.championship);
        }
        return table;
    }
    if (!source.game)
        return table;
    // The title is built from the current game's name and date.
    table.Title = SheetGameTitle(source.game->GetCurGameName(), source.game->DateAsStr());
    switch (type) {
    case rttTourResults:
        AddTourResults(table, source);
        break;
    case rttPlusMinus:
        AddPlusMinus(table, source);
        break;
    case rttTakenQuestions:
        AddTakenQuestions(table, source);
        break;
    case rttQuestionRatings:
        AddQuestionRatings(table, source);
        break;
    // The championship type already returned above, so this case does nothing.
    case rttChampionship:
        break;
    }
    return table;
}

} // namespace Ravo
