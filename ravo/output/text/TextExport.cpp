/*
 * Builds the five result tables as one 80-column text in memory. ResultText checks that the
 * table's source is present, reserves an estimated size, writes the opening, lets AppendBody pick
 * the table's writer and adds the closing; WriteResultTextFile hands the finished text to
 * WriteTextFile. Tables 0 to 3 read the counted game through TTextExportSource, and table 4 reads
 * the championship interface. The writers share fixed column widths, so the digit and continuation
 * lines line up under the 34-column row prefix that the sign and taken tables start with.
 */
#include "ravo/output/text/TextExport.h"

#include "core/model/RavoWWWUnit.h"
#include "ravo/output/text/IChampionshipResults.h"
#include "ravo/output/text/ResultFigures.h"
#include "textfile/PlaceOrder.h"
#include "textfile/TextFrame.h"
#include "textfile/TextPadding.h"

#include <algorithm>

namespace Ravo {

namespace {

constexpr int LineWidth = TextLineWidth;
constexpr int NameField = 25;
constexpr int CaptainField = 20;
// Row number, name, town: the signs and the continuation lines start after it.
constexpr int RowPrefix = 34;
// The 34 prefix columns and 46 signs fill an 80-column line exactly.
constexpr int BlockQuestions = 46;
constexpr int RatingColumns = 5;
constexpr int RatingCell = 15;

const QString ChampOpening = QStringLiteral("Ravo: результаты чемпионата");
const QString Closing = QStringLiteral("Таблица подготовлена программой Ravo");
const QString CountedUpTo = QStringLiteral("Результаты после вопроса ");
const QString PlusMinusHeading = QStringLiteral("Итоговая таблица (+ вопрос взят, - не взят)");
const QString TakenHeading = QStringLiteral("Список взятых вопросов (в скобках - рейтинг вопроса)");
const QString TakenSeparator = QStringLiteral("): ");
const QString NoneTaken = QStringLiteral("нет взятых вопросов");
const QString RatingHeadingMissesPlusOne = QStringLiteral("Рейтинги вопросов (число не взявших команд + 1)");
const QString RatingHeadingMisses = QStringLiteral("Рейтинги вопросов (число не взявших команд)");
const QString RatingColumnHeading = QStringLiteral(" Вопр. - Рейт. ");
const QString ChampHeading = QStringLiteral("Результаты чемпионата ");
const QString ChampByScore = QStringLiteral("(подсчет по результатам игр: вопросы/рейтинг)");
const QString ChampByPoints = QStringLiteral("(подсчет по очкам за места)");
const QString GamesLabel = QStringLiteral(" игр] ");

void AppendTourResults(QString &out, const TTextExportSource &source)
{
    const TWWWGameData &game = *source.game;
    // Only when counting stopped before the game's last question: a 36-question game counted up to
    // 24 gets a line naming question 24.
    if (game.GetQQ() != source.qres) {
        out += CountedUpTo;
        AppendNumber(out, source.qres);
        EndLine(out);
    }
    // Teams go in place order here, while the sign and taken tables list them in the game's stored
    // order.
    for (const TWWWTeamData *team : TeamsInPlaceOrder(game, &TWWWGameData::WWWTeam)) {
        const qint32 rating = team->SumRating;
        // The comma and up to two spaces keep the lines equally long for 4 to 7 digits.
        const int digits = NumberLength(team->Score) + NumberLength(rating);
        out += QLatin1Char('(');
        PadStr(out, team->GetPlace(source.placeMode), 5);
        out += QStringView(u")-");
        PadChar(out, team->Team, QLatin1Char('.'), NameField);
        out += QLatin1Char('(');
        AppendTown2(out, team->Town);
        out += QLatin1Char(')');
        if (digits < 7)
            out += QLatin1Char(',');
        PadChar(out, team->Capt, QLatin1Char('.'), CaptainField);
        out += QLatin1Char('-');
        // Score 12 and rating 345 give 5 digits, so the line gets a comma and one space before the
        // score.
        AppendRepeated(out, QLatin1Char(' '), std::min(2, 6 - digits));
        AppendNumber(out, team->Score);
        out += QLatin1Char('/');
        AppendNumber(out, rating);
        EndLine(out);
    }
}

// Row number, name and the town's first two characters, without the closing bracket.
void AppendRowStart(QString &out, const TTeamData &team)
{
    PadChar(out, team.Team, QLatin1Char('.'), NameField);
    out += QLatin1Char('(');
    AppendTown2(out, team.Town);
}

// One line per decimal place of the largest question number, each digit above its column.
void AppendDigitLines(QString &out, int questions, int first, int count)
{
    int place = 1;
    // Finds the highest decimal place not above the largest question: 46 questions give 10 (a tens
    // line and a units line), 100 give 100, and 9 give 1.
    while (place <= questions / 10)
        place *= 10;
    for (; place >= 1; place /= 10) {
        AppendRepeated(out, QLatin1Char(' '), RowPrefix);
        for (int q = first; q < first + count; ++q)
            out += QChar(u'0' + (q / place) % 10);
        EndLine(out);
    }
}

void AppendPlusMinus(QString &out, const TWWWGameData &game)
{
    AppendLine(out, PlusMinusHeading);
    EndLine(out);
    const int questions = game.GetQQ();
    const int start = game.GetStartQuest();
    // For example, 100 questions make 3 blocks: 1-46, 47-92 and 93-100. With 0 questions one empty
    // block remains, since -1 / 46 is 0 in C++.
    const int blocks = (questions - 1) / BlockQuestions + 1;
    for (int b = 0; b < blocks; ++b) {
        const int first = b * BlockQuestions + 1;
        const int count = MinInt(BlockQuestions, questions - b * BlockQuestions);
        // Each block repeats the digit lines above its own columns, with as many lines as the
        // whole game needs.
        AppendDigitLines(out, questions, first, count);
        for (int i = 0; i < game.GetQT(); ++i) {
            const TWWWTeamData &team = *game.WWWTeam(quint16(i));
            // The row number (3), the dot, the name (25), the bracket, two town characters and ")
            // " make up the 34-column row prefix.
            PadInt(out, i + 1, 3);
            out += QLatin1Char('.');
            AppendRowStart(out, team);
            out += QStringView(u") ");
            // Answers read by absolute question: the sign table is the widest export.
            for (int q = first; q < first + count; ++q)
                out += team.GetQuestAll(quint16(start + q - 1)) ? QLatin1Char('+') : QLatin1Char('-');
            EndLine(out);
        }
        if (b + 1 < blocks)
            EndLine(out);
    }
}

// Entries wrapped before column 80 onto lines indented to the row prefix; the last entry's comma
// goes. lineStart is where the team's first line starts in out; answers are read by absolute
// question, the tour starting at start.
void AppendTakenEntries(QString &out, qsizetype lineStart, const TWWWTeamData &team, int start,
                        const std::vector<QString> &entries, int taken)
{
    const int questions = int(entries.size());
    int candidate = 1;
    int written = 0;
    for (;;) {
        // The width test counts from lineStart, so the first line includes the row number and
        // name, and each continuation line includes its 34-space indent.
        if (candidate <= questions && written < taken
            && out.size() - lineStart + entries[candidate - 1].size() < LineWidth) {
            while (candidate <= questions && !team.GetQuestAll(quint16(start + candidate - 1)))
                ++candidate;
            if (candidate <= questions) {
                out += entries[candidate - 1];
                ++written;
                ++candidate;
                continue;
            }
        }
        // Stops when every taken entry is written or the questions have run out; otherwise the
        // next entry did not fit and a new line starts.
        if (written == taken || candidate > questions) {
            if (written > 0) {
                // Drops the last entry's ", " and leaves a single space at the end of the line.
                out.chop(2);
                out += QLatin1Char(' ');
            }
            EndLine(out);
            return;
        }
        EndLine(out);
        lineStart = out.size();
        AppendRepeated(out, QLatin1Char(' '), RowPrefix);
    }
}

void AppendTakenQuestions(QString &out, const TWWWGameData &game, const std::vector<qint32> &ratings)
{
    AppendLine(out, TakenHeading);
    EndLine(out);
    const std::vector<QString> entries = TakenEntryTexts(ratings);
    const int start = game.GetStartQuest();
    const int questions = int(entries.size());
    const int teams = game.GetQT();
    // Row numbers are zero-padded to the width of the team count: with 120 teams, team 7 prints as
    // 007.
    const int numberWidth = NumberLength(teams);
    for (int i = 0; i < teams; ++i) {
        const TWWWTeamData &team = *game.WWWTeam(quint16(i));
        const qsizetype lineStart = out.size();
        AppendRepeated(out, QLatin1Char('0'), numberWidth - NumberLength(i + 1));
        AppendNumber(out, i + 1);
        out += QLatin1Char('.');
        AppendRowStart(out, team);
        out += TakenSeparator;
        int taken = 0;
        // Counts the tour's taken questions first, so a team with none gets the fixed text and the
        // wrapper knows when to stop.
        for (int q = start; q < start + questions; ++q)
            taken += team.GetQuestAll(quint16(q)) ? 1 : 0;
        if (taken == 0)
            AppendLine(out, NoneTaken);
        else
            AppendTakenEntries(out, lineStart, team, start, entries, taken);
    }
}

// Five columns filled top to bottom.
void AppendQuestionRatings(QString &out, const std::vector<qint32> &ratings, quint8 ratingType)
{
    AppendLine(out, ratingType == 0 ? RatingHeadingMissesPlusOne : RatingHeadingMisses);
    EndLine(out);
    // The 15-character heading repeated five times takes 75 columns, so the indent is (80 - 75) /
    // 2 = 2, and rating rows start one column further in.
    const qsizetype indent = std::max<qsizetype>(0, (LineWidth - RatingColumnHeading.size() * RatingColumns) / 2);
    AppendRepeated(out, QLatin1Char(' '), indent);
    for (int column = 0; column < RatingColumns; ++column)
        out += RatingColumnHeading;
    EndLine(out);
    const int questions = int(ratings.size());
    const int rows = (questions + RatingColumns - 1) / RatingColumns;
    for (int row = 0; row < rows; ++row) {
        AppendRepeated(out, QLatin1Char(' '), indent + 1);
        for (int column = 0; column < RatingColumns; ++column) {
            // Fills in column-major order: 12 questions give 3 rows, and the first row shows 1, 4,
            // 7 and 10. Numbers past the last question, such as 13, are skipped.
            const int q = column * rows + row + 1;
            if (q > questions)
                continue;
            const qsizetype cell = out.size();
            // Right-aligns the question number in five characters, then PadFrom fills the cell to
            // 15 characters counted from its start.
            AppendRepeated(out, QLatin1Char(' '), 5 - NumberLength(q));
            AppendNumber(out, q);
            out += QStringView(u" - ");
            AppendNumber(out, ratings[size_t(q - 1)]);
            PadFrom(out, cell, QLatin1Char(' '), RatingCell);
        }
        EndLine(out);
    }
}

void AppendChampionship(QString &out, const IChampionshipResults &champ)
{
    const bool byScore = champ.CountByScore();
    out += ChampHeading;
    AppendLine(out, byScore ? ChampByScore : ChampByPoints);
    EndLine(out);
    for (const TeamResType &row : champ.Results()) {
        // Rows come in the order Results gives, and the printed place is the row's own field, not
        // its position in the list.
        PadInt(out, row.Place, 3);
        out += QLatin1Char('.');
        PadChar(out, row.Team, QLatin1Char('.'), NameField);
        out += QLatin1Char('(');
        AppendTown2(out, row.Town);
        out += QLatin1Char(')');
        PadChar(out, row.Capt, QLatin1Char('.'), CaptainField);
        out += QStringView(u" [");
        PadInt(out, row.QGames, 2);
        out += GamesLabel;
        if (byScore) {
            AppendNumber(out, row.Quest);
            out += QLatin1Char('/');
            AppendNumber(out, row.Rat);
        } else {
            AppendNumber(out, row.Points);
        }
        EndLine(out);
    }
}

// Room for the whole text, taken once; a longer text (long names) grows it.
qsizetype EstimatedSize(TResultTableType type, const TTextExportSource &source)
{
    // Each line is counted with its CR LF, and eight lines are allowed for the frame and the
    // heading.
    constexpr qsizetype Line = LineWidth + 2;
    constexpr qsizetype Blocks = 8 * Line;
    if (type == rttChampionship)
        return Blocks + qsizetype(source.championship->Results().size()) * Line;
    const qsizetype teams = source.game->GetQT();
    const qsizetype questions = source.game->GetQQ();
    switch (type) {
    case rttPlusMinus:
        // Each block gets its team rows plus four lines for the digit lines and the blank
        // separator: 100 questions and 20 teams reserve 656 + 3 * 24 * 82 = 6560.
        return Blocks + ((questions - 1) / BlockQuestions + 1) * (teams + 4) * Line;
    case rttTakenQuestions:
        // An entry takes some ten characters, and a team takes fewer than half of the questions.
        return Blocks + teams * (Line + questions * 5);
    case rttQuestionRatings:
        // Reserves questions / 5 + 1 rating rows, so 12 questions get 3 lines.
        return Blocks + (questions / RatingColumns + 1) * Line;
    default:
        return Blocks + teams * Line;
    }
}

void AppendBody(QString &out, TResultTableType type, const TTextExportSource &source)
{
    switch (type) {
    case rttTourResults:
        AppendTourResults(out, source);
        break;
    case rttPlusMinus:
        AppendPlusMinus(out, *source.game);
        break;
    case rttTakenQuestions:
        // Both rating tables read QuestRatings with the rating type the game was counted with.
        AppendTakenQuestions(out, *source.game, source.game->QuestRatings(source.ratingType));
        break;
    case rttQuestionRatings:
        AppendQuestionRatings(out, source.game->QuestRatings(source.ratingType), source.ratingType);
        break;
    case rttChampionship:
        AppendChampionship(out, *source.championship);
        break;
    }
}

} // namespace

QString ResultText(TResultTableType type, const TTextExportSource &source)
{
    const bool champ = type == rttChampionship;
    // Tables 0 to 3 need the game and table 4 needs the championship; the other pointer may be
    // null.
    if (champ ? !source.championship : !source.game)
        return {};
    QString out;
    out.reserve(EstimatedSize(type, source));
    AppendTextOpening(out, champ ? ChampOpening : GameTextOpening,
                      champ ? source.championship->ChampName() : source.game->GetCurGameName());
    AppendBody(out, type, source);
    AppendTextClosing(out, Closing);
    return out;
}

TTextWriteResult WriteResultTextFile(const QString &fileName, TResultTableType type, const TTextExportSource &source)
{
    // The text is complete before writing starts, and a missing source passes an empty text on.
    return WriteTextFile(fileName, ResultText(type, source));
}

} // namespace Ravo
