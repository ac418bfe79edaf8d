#include "TextExport.h"

#include "IChampionshipResults.h"
#include "PlaceOrder.h"
#include "RavoWWWUnit.h"
#include "Cp1251.h"
#include "TByteStream.h"
#include "TextPadding.h"

#include <algorithm>

namespace {

constexpr int LineWidth = 80;
constexpr int NameField = 25;
constexpr int CaptainField = 20;
// Row number, name, town: the signs and the continuation lines start after it.
constexpr int RowPrefix = 34;
constexpr int BlockQuestions = 46;
constexpr int RatingColumns = 5;
constexpr int RatingCell = 15;

const QString GameOpening = QStringLiteral("Ravo: результаты игры");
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

QString Town2(const QString &town)
{
    return town.left(2);
}

int Digits(qint64 value)
{
    return int(QString::number(value).size());
}

QString Centred(const QString &text)
{
    const qsizetype indent = (LineWidth - text.size()) / 2;
    return indent > 0 ? QString(indent, QLatin1Char(' ')) + text : text;
}

// Question ratings of the current tour, counted once for the whole export.
std::vector<int> QuestionRatings(const TWWWGameData &game, quint8 ratingType)
{
    std::vector<int> ratings(game.GetQQ());
    for (size_t q = 0; q < ratings.size(); ++q)
        ratings[q] = game.QuestRating(int(q), ratingType);
    return ratings;
}

void AppendTourResults(QStringList &lines, const TTextExportSource &source)
{
    const TWWWGameData &game = *source.game;
    if (game.GetQQ() != source.qres)
        lines << CountedUpTo + QString::number(source.qres);
    for (const TTeamData *team : TeamsInPlaceOrder(game)) {
        const qint32 rating = AsWWWTeamData(team)->SumRating;
        // The comma and up to two spaces keep the lines equally long for 4 to 7 digits.
        const int digits = Digits(team->Score) + Digits(rating);
        lines << QLatin1Char('(') + PadStr(team->GetPlace(source.placeMode), 5) + QStringLiteral(")-")
                     + PadChar(team->Team, QLatin1Char('.'), NameField) + QLatin1Char('(') + Town2(team->Town)
                     + QLatin1Char(')') + (digits < 7 ? QStringLiteral(",") : QString())
                     + PadChar(team->Capt, QLatin1Char('.'), CaptainField) + QLatin1Char('-')
                     + QString(std::max(0, std::min(2, 6 - digits)), QLatin1Char(' '))
                     + QString::number(team->Score) + QLatin1Char('/') + QString::number(rating);
    }
}

QString RowStart(const QString &number, const TTeamData &team)
{
    return number + PadChar(team.Team, QLatin1Char('.'), NameField) + QLatin1Char('(') + Town2(team.Town);
}

// One line per decimal place of the largest question number, each digit above its column.
void AppendDigitLines(QStringList &lines, int questions, int first, int count)
{
    int place = 1;
    while (place <= questions / 10)
        place *= 10;
    for (; place >= 1; place /= 10) {
        QString line(RowPrefix, QLatin1Char(' '));
        for (int q = first; q < first + count; ++q)
            line += QChar(u'0' + (q / place) % 10);
        lines << line;
    }
}

void AppendPlusMinus(QStringList &lines, const TWWWGameData &game)
{
    lines << PlusMinusHeading << QString();
    const int questions = game.GetQQ();
    const int start = game.GetStartQuest();
    const int blocks = (questions - 1) / BlockQuestions + 1;
    for (int b = 0; b < blocks; ++b) {
        const int first = b * BlockQuestions + 1;
        const int count = MinInt(BlockQuestions, questions - b * BlockQuestions);
        AppendDigitLines(lines, questions, first, count);
        for (int i = 0; i < game.GetQT(); ++i) {
            const TWWWTeamData &team = *AsWWWTeamData(game.GetTeamData(quint16(i)));
            QString line = RowStart(PadInt(i + 1, 3) + QLatin1Char('.'), team) + QStringLiteral(") ");
            line.reserve(line.size() + count);
            // Answers read by absolute question: the sign table is the widest export.
            for (int q = first; q < first + count; ++q)
                line += team.GetQuestAll(quint16(start + q - 1)) ? QLatin1Char('+') : QLatin1Char('-');
            lines << line;
        }
        if (b + 1 < blocks)
            lines << QString();
    }
}

// The entry "question(rating), " of every question, built once for the whole table.
std::vector<QString> TakenEntryTexts(const std::vector<int> &ratings)
{
    std::vector<QString> entries;
    entries.reserve(ratings.size());
    for (size_t q = 0; q < ratings.size(); ++q)
        entries.push_back(QString::number(q + 1) + QLatin1Char('(') + QString::number(ratings[q])
                          + QStringLiteral("), "));
    return entries;
}

// Entries wrapped before column 80 onto lines indented to the row prefix; the last entry's comma
// goes.
void AppendTakenEntries(QStringList &lines, QString line, const TWWWTeamData &team,
                        const std::vector<QString> &entries, int taken)
{
    const int questions = int(entries.size());
    int candidate = 1;
    int written = 0;
    for (;;) {
        if (candidate <= questions && written < taken && line.size() + entries[candidate - 1].size() < LineWidth) {
            while (candidate <= questions && !team.GetQuest(quint16(candidate - 1)))
                ++candidate;
            if (candidate <= questions) {
                line += entries[candidate - 1];
                ++written;
                ++candidate;
                continue;
            }
        }
        if (written == taken || candidate > questions) {
            if (written > 0) {
                line.chop(2);
                line += QLatin1Char(' ');
            }
            lines << line;
            return;
        }
        lines << line;
        line = QString(RowPrefix, QLatin1Char(' '));
    }
}

void AppendTakenQuestions(QStringList &lines, const TWWWGameData &game, const std::vector<int> &ratings)
{
    lines << TakenHeading << QString();
    const std::vector<QString> entries = TakenEntryTexts(ratings);
    const int teams = game.GetQT();
    const int numberWidth = Digits(teams);
    for (int i = 0; i < teams; ++i) {
        const TWWWTeamData &team = *AsWWWTeamData(game.GetTeamData(quint16(i)));
        const QString start = RowStart(QString::number(i + 1).rightJustified(numberWidth, QLatin1Char('0'))
                                           + QLatin1Char('.'),
                                       team)
                              + TakenSeparator;
        const int taken = game.TeamQuest(i);
        if (taken == 0)
            lines << start + NoneTaken;
        else
            AppendTakenEntries(lines, start, team, entries, taken);
    }
}

// Five columns filled top to bottom.
void AppendQuestionRatings(QStringList &lines, const std::vector<int> &ratings, quint8 ratingType)
{
    lines << (ratingType == 0 ? RatingHeadingMissesPlusOne : RatingHeadingMisses) << QString();
    const QString heading = RatingColumnHeading.repeated(RatingColumns);
    const qsizetype indent = std::max<qsizetype>(0, (LineWidth - heading.size()) / 2);
    lines << QString(indent, QLatin1Char(' ')) + heading;
    const int questions = int(ratings.size());
    const int rows = (questions + RatingColumns - 1) / RatingColumns;
    for (int row = 0; row < rows; ++row) {
        QString line(indent + 1, QLatin1Char(' '));
        for (int column = 0; column < RatingColumns; ++column) {
            const int q = column * rows + row + 1;
            if (q <= questions)
                line += PadStr(QString::number(q).rightJustified(5) + QStringLiteral(" - ")
                                   + QString::number(ratings[q - 1]),
                               RatingCell);
        }
        lines << line;
    }
}

void AppendChampionship(QStringList &lines, const IChampionshipResults &champ)
{
    const bool byScore = champ.CountByScore();
    lines << ChampHeading + (byScore ? ChampByScore : ChampByPoints) << QString();
    for (const TeamResType &row : champ.Results())
        lines << PadInt(row.Place, 3) + QLatin1Char('.') + PadChar(row.Team, QLatin1Char('.'), NameField)
                     + QLatin1Char('(') + Town2(row.Town) + QLatin1Char(')')
                     + PadChar(row.Capt, QLatin1Char('.'), CaptainField) + QStringLiteral(" [")
                     + PadInt(row.QGames, 2) + GamesLabel
                     + (byScore ? QString::number(row.Quest) + QLatin1Char('/') + QString::number(row.Rat)
                                : QString::number(row.Points));
}

void AppendBody(QStringList &lines, TResultTableType type, const TTextExportSource &source)
{
    switch (type) {
    case rttTourResults:
        AppendTourResults(lines, source);
        break;
    case rttPlusMinus:
        AppendPlusMinus(lines, *source.game);
        break;
    case rttTakenQuestions:
        AppendTakenQuestions(lines, *source.game, QuestionRatings(*source.game, source.ratingType));
        break;
    case rttQuestionRatings:
        AppendQuestionRatings(lines, QuestionRatings(*source.game, source.ratingType), source.ratingType);
        break;
    case rttChampionship:
        AppendChampionship(lines, *source.championship);
        break;
    }
}

} // namespace

QStringList ResultTextLines(TResultTableType type, const TTextExportSource &source)
{
    const bool champ = type == rttChampionship;
    if (champ ? !source.championship : !source.game)
        return {};
    QStringList lines;
    lines << (champ ? ChampOpening : GameOpening) << QString()
          << Centred(champ ? source.championship->ChampName() : source.game->GetCurGameName()) << QString();
    AppendBody(lines, type, source);
    lines << QString() << Closing;
    return lines;
}

TEncodedText EncodeTextLines(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    TEncodedText encoded{UnicodeToCp1251(text), false};
    // A character without a byte of its own is the only way to a "?" that the text lacks.
    encoded.replaced = encoded.bytes.count('?') != text.count(QLatin1Char('?'));
    return encoded;
}

TTextWriteResult WriteResultTextFile(const QString &fileName, TResultTableType type, const TTextExportSource &source)
{
    const QStringList lines = ResultTextLines(type, source);
    if (lines.isEmpty())
        return TTextWriteResult::Failed;
    const TEncodedText encoded = EncodeTextLines(lines);
    if (!SaveBytesToFile(fileName, encoded.bytes))
        return TTextWriteResult::Failed;
    return encoded.replaced ? TTextWriteResult::WrittenWithReplacements : TTextWriteResult::Written;
}
