/*
 * Checks the plain-text result tables that ResultText builds and the files that
 * WriteResultTextFile writes. Games come from MakeGame, SetTeam fills one team's fields, and Lines
 * or TextLines render a table and split it at CR LF. Framed builds the expected opening and
 * closing blocks around a body, and Body strips those blocks off the real output so most tests
 * compare only the table itself. The TextFileTest fixture writes into a temporary folder and
 * checks the file's Windows-1251 bytes and the write result: written, written with replacements,
 * or failed.
 */
#include "ravo/output/text/TextExport.h"

#include "core/text/Cp1251.h"
#include "ravo/output/text/IChampionshipResults.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/FileSizeLimit.h"
#include "tests/support/core/TestGames.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

QString Spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}

// A name in its 25-character field.
QString Name25(const QString &name)
{
    // The dots fill the name out to 25 characters: "Альфа" has 5 letters and gets 20 dots. A name
    // of 25 or more characters gets none, because max clamps the count at 0.
    return name + QString(std::max<qsizetype>(0, 25 - name.size()), QLatin1Char('.'));
}

// Four lines open the text (the opening line, a blank, the centred name, a blank) and two close it
// (a blank and the program line). Body relies on exactly this shape.
QStringList Framed(const QString &name, const QStringList &body, const QString &opening = QStringLiteral("Ravo: результаты игры"))
{
    return QStringList{opening, QString(), name, QString()} + body
           + QStringList{QString(), QStringLiteral("Таблица подготовлена программой Ravo")};
}

// The file's lines, each of which ends with CR LF; none for an empty text.
QStringList TextLines(TResultTableType type, const TTextExportSource &source)
{
    const QString text = ResultText(type, source);
    // An empty text gives no lines at all rather than one empty line. Tests for a table without a
    // source rely on this.
    if (text.isEmpty())
        return {};
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // Splitting a text that ends with CR LF leaves one empty element after the last break, and
    // removeLast drops it.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

QStringList Lines(TResultTableType type, const TWWWGameData &game, quint16 qres = 0, quint8 ratingType = 0)
{
    TTextExportSource source;
    source.game = &game;
    source.placeMode = 2;
    source.ratingType = ratingType;
    // A qres of 0 stands for "every question", taken from GetQQ. The tour-results table adds its
    // counted-question line only when qres is smaller than that.
    source.qres = qres == 0 ? game.GetQQ() : qres;
    return TextLines(type, source);
}

// The lines between the opening block and the closing one.
QStringList Body(const QStringList &lines)
{
    // Drops the 4 opening lines and the 2 closing ones that Framed describes. An output of 6 lines
    // gives an empty body.
    return lines.mid(4, lines.size() - 6);
}

void SetTeam(TWWWTeamData &team, const QString &name, const QString &town, const QString &capt, int score, int rating,
             int place, int rank)
{
    team.Team = name;
    team.Town = town;
    team.Capt = capt;
    team.Score = score;
    team.SumRating = rating;
    // Equal lowest and highest places make the place column show one number, as in "(1    )".
    team.PlaceMin = team.PlaceMax = place;
    team.SIndex = rank;
}

// Stands in for a championship with a fixed name, rows the test fills, and a switch between
// "score/rating" and points.
class FakeChampionship : public IChampionshipResults
{
public:
    QString ChampName() const override { return QStringLiteral("Кубок осени"); }
    const std::vector<TeamResType> &Results() const override { return rows; }
    bool CountByScore() const override { return byScore; }

    std::vector<TeamResType> rows;
    bool byScore = true;
};

} // namespace

TEST(TextExportTest, TourResultsFollowPlaceOrderWithTheCountedQuestionLineAndNamesWiderThanTheirFields)
{
    auto game = MakeGame({4}, {"1000", "1111"});
    game->SetGameName(QStringLiteral("Кубок города"));
    SetTeam(*game->WWWTeam(0), QStringLiteral("Альфа"), QStringLiteral("Москва"), QStringLiteral("Иванов"), 1, 2, 2, 1);
    SetTeam(*game->WWWTeam(1), QStringLiteral("Очень длинное название команды"), QStringLiteral("Я"), QString(), 12,
            34567, 1, 0);

    // With qres 3 of 4 questions, the "after question 3" line appears. The 30-character name is
    // written whole and pushes its line to 70 characters, 6 more than Альфа's 64. A team without a
    // captain gets no comma before its 20 dots.
    EXPECT_EQ(Lines(rttTourResults, *game, 3),
              Framed(Spaces(34) + QStringLiteral("Кубок города"),
                     {QStringLiteral("Результаты после вопроса 3"),
                      QStringLiteral("(1    )-Очень длинное название команды(Я)") + QString(20, QLatin1Char('.'))
                          + QStringLiteral("-12/34567"),
                      QStringLiteral("(2    )-") + Name25(QStringLiteral("Альфа")) + QStringLiteral("(Мо),Иванов")
                          + QString(14, QLatin1Char('.')) + QStringLiteral("-  1/2")}));
    // Every question counted: no counted-question line.
    EXPECT_EQ(Body(Lines(rttTourResults, *game, 4)).size(), 2);
}

// Each result line's score/rating part "-  12/34" takes 8 characters, so two- to seven-digit
// ratings all give 66 characters: 8 + 25 + "(Го)" 4 + ",К" and 19 dots 21 + 8.
TEST(TextExportTest, TourResultLinesKeepTheirLengthForFourToSevenDigitsOfScoreAndRating)
{
    struct Case {
        int score, rating;
        QString tail;
        int length;
    };
    // For a seven-digit rating, "-12/34567" is 9 characters, and the expected line drops the
    // captain's comma to stay at 66. The "1/2" case, at 6 characters, gives 64.
    const Case cases[] = {
        {1, 2, QStringLiteral(",К...................-  1/2"), 64},
        {12, 34, QStringLiteral(",К...................-  12/34"), 66},
        {12, 345, QStringLiteral(",К...................- 12/345"), 66},
        {12, 3456, QStringLiteral(",К...................-12/3456"), 66},
        {12, 34567, QStringLiteral("К...................-12/34567"), 66},
    };
    for (const Case &c : cases) {
        auto game = MakeGame({1}, {"1"});
        SetTeam(*game->WWWTeam(0), QStringLiteral("Т"), QStringLiteral("Город"), QStringLiteral("К"), c.score, c.rating,
                1, 0);
        // value(0) yields an empty string on an empty body, so a missing line fails the comparison
        // instead of crashing the test.
        const QString line = Body(Lines(rttTourResults, *game)).value(0);
        EXPECT_EQ(line, QStringLiteral("(1    )-") + Name25(QStringLiteral("Т")) + QStringLiteral("(Го)") + c.tail)
            << c.rating;
        EXPECT_EQ(line.size(), c.length) << c.rating;
    }
}

TEST(TextExportTest, PlusMinusWritesDigitLinesOneCharacterPerQuestion)
{
    const QString units = QStringLiteral("1234567890");
    struct Case {
        int questions;
        QStringList digitLines; // of the first block
    };
    // Each block covers up to 46 questions, with one digit line per decimal place above the signs.
    // For example, 10 questions give a tens line "0000000001" over the units "1234567890", and
    // 1000 questions give four lines for the first block.
    const Case cases[] = {
        {9, {Spaces(34) + QStringLiteral("123456789")}},
        {10, {Spaces(34) + QStringLiteral("0000000001"), Spaces(34) + units}},
        {100, {Spaces(34) + QString(46, QLatin1Char('0')), Spaces(34) + QStringLiteral("0000000001111111111222222222233333333334444444"),
               Spaces(34) + units.repeated(4) + QStringLiteral("123456")}},
        {1000, {Spaces(34) + QString(46, QLatin1Char('0')), Spaces(34) + QString(46, QLatin1Char('0')),
                Spaces(34) + QStringLiteral("0000000001111111111222222222233333333334444444"),
                Spaces(34) + units.repeated(4) + QStringLiteral("123456")}},
    };
    for (const Case &c : cases) {
        auto game = MakeGame({c.questions}, {QString(c.questions, QLatin1Char('1'))});
        const QStringList body = Body(Lines(rttPlusMinus, *game));
        // The body must hold the heading, its blank line, the digit lines and at least one team
        // line before the indexed checks run.
        ASSERT_GE(body.size(), c.digitLines.size() + 3);
        EXPECT_EQ(body.mid(0, 2), (QStringList{QStringLiteral("Итоговая таблица (+ вопрос взят, - не взят)"), QString()}));
        EXPECT_EQ(body.mid(2, c.digitLines.size()), c.digitLines) << c.questions;
        EXPECT_EQ(body.at(2 + c.digitLines.size()),
                  QStringLiteral("1  .") + Name25(QStringLiteral("T1")) + QStringLiteral("(C1) ")
                      + QString(std::min(46, c.questions), QLatin1Char('+')))
            << c.questions;
    }
    // The thousands line of the last block of a thousand questions: 967 .. 1000.
    auto game = MakeGame({1000}, {QString(1000, QLatin1Char('0'))});
    const QStringList body = Body(Lines(rttPlusMinus, *game));
    // 1000 questions make 21 full blocks of 46 (966 questions) and a last block for questions 967
    // to 1000. That block's lines are the thousands, hundreds, tens and units lines followed by
    // the team line, so the thousands line sits fifth from the end: 33 zeros, then the "1" of
    // 1000.
    EXPECT_EQ(body.at(body.size() - 5), Spaces(34) + QString(33, QLatin1Char('0')) + QLatin1Char('1'));
}

TEST(TextExportTest, PlusMinusSplitsFortySevenQuestionsIntoTwoBlocks)
{
    const QString signs46 = QStringLiteral("+-").repeated(23);
    // T1's row alternates taken and missed for 46 questions, then takes question 47. T2 misses
    // every question.
    auto game = MakeGame({47}, {QStringLiteral("10").repeated(23) + QStringLiteral("1"), QString(47, QLatin1Char('0'))});
    const QString t1 = QStringLiteral("1  .") + Name25(QStringLiteral("T1")) + QStringLiteral("(C1) ");
    const QString t2 = QStringLiteral("2  .") + Name25(QStringLiteral("T2")) + QStringLiteral("(C2) ");
    // Question 47 opens a second block after a blank line. Its digit lines show only the tens
    // digit "4" and the units digit "7".
    EXPECT_EQ(Body(Lines(rttPlusMinus, *game)),
              (QStringList{QStringLiteral("Итоговая таблица (+ вопрос взят, - не взят)"), QString(),
                           Spaces(34) + QStringLiteral("0000000001111111111222222222233333333334444444"),
                           Spaces(34) + QStringLiteral("1234567890").repeated(4) + QStringLiteral("123456"),
                           t1 + signs46, t2 + QString(46, QLatin1Char('-')), QString(), Spaces(34) + QStringLiteral("4"),
                           Spaces(34) + QStringLiteral("7"), t1 + QStringLiteral("+"), t2 + QStringLiteral("-")}));

    // Exactly 46 questions fill one block, so the body has the heading, a blank, two digit lines
    // and one team line, with no trailing blank or empty second block.
    auto exact = MakeGame({46}, {QString(46, QLatin1Char('1'))});
    const QStringList body = Body(Lines(rttPlusMinus, *exact));
    EXPECT_EQ(body.size(), 5);
    EXPECT_FALSE(body.last().isEmpty());
}

TEST(TextExportTest, TakenQuestionsWrapBeforeColumnEightyAndDropTheLastComma)
{
    auto game = MakeGame({30}, {QString(30, QLatin1Char('1')), QString(30, QLatin1Char('0'))});
    // Every question was missed by one team of two: rating 2.
    const auto entries = [](int from, int to) {
        QString text;
        for (int q = from; q <= to; ++q)
            text += QStringLiteral("%1(2), ").arg(q);
        return text;
    };
    // The last entry loses its ", " and keeps a single space, so the final line ends in "30(2) ".
    QString last = entries(26, 30);
    last.chop(2);
    last += QLatin1Char(' ');
    // The first line's prefix is 33 characters, and seven 6-character entries bring it to 75.
    // Continuation lines start at column 34. Entries 8 to 13 make 74 characters there, and adding
    // "14(2), " would reach 81. So each line takes only the entries that keep it under 80.
    EXPECT_EQ(Body(Lines(rttTakenQuestions, *game)),
              (QStringList{QStringLiteral("Список взятых вопросов (в скобках - рейтинг вопроса)"), QString(),
                           QStringLiteral("1.") + Name25(QStringLiteral("T1")) + QStringLiteral("(C1): ") + entries(1, 7),
                           Spaces(34) + entries(8, 13), Spaces(34) + entries(14, 19), Spaces(34) + entries(20, 25),
                           Spaces(34) + last,
                           QStringLiteral("2.") + Name25(QStringLiteral("T2")) + QStringLiteral("(C2): нет взятых вопросов")}));
    for (const QString &line : Lines(rttTakenQuestions, *game))
        EXPECT_LT(line.size(), 80) << line.toStdString();
}

TEST(TextExportTest, TakenQuestionsNumberTeamsWithLeadingZerosAndCountTheCurrentTourOnly)
{
    // Ten teams make the team numbers two digits wide, written "01." to "10.". Only T1 takes a
    // question: the second question of the second tour.
    QStringList rows(10, QStringLiteral("00|00"));
    rows[0] = QStringLiteral("00|01");
    auto game = MakeGame({2, 2}, rows);
    game->SetCurTour(1);
    // Rating type 1 counts the teams that missed a question, without the +1 of type 0.
    const QStringList body = Body(Lines(rttTakenQuestions, *game, 0, 1));
    // The body has the heading, a blank line and one line for each of the 10 teams.
    ASSERT_EQ(body.size(), 12);
    // Nothing was taken in the first tour; the second tour's answer is not its.
    EXPECT_EQ(body.at(2), QStringLiteral("01.") + Name25(QStringLiteral("T1")) + QStringLiteral("(C1): нет взятых вопросов"));
    EXPECT_TRUE(body.at(11).startsWith(QStringLiteral("10.T10.")));

    game->SetCurTour(2);
    // Once the second tour is current, T1's answer is listed as "2(9)": 9 of the 10 teams missed
    // it.
    EXPECT_EQ(Body(Lines(rttTakenQuestions, *game, 0, 1)).at(2),
              QStringLiteral("01.") + Name25(QStringLiteral("T1")) + QStringLiteral("(C1): 2(9) "));
}

TEST(TextExportTest, QuestionRatingsFillFiveColumnsTopToBottom)
{
    auto game = MakeGame({7}, {"1111000", "1000000"});
    const QString heading = Spaces(2) + QStringLiteral(" Вопр. - Рейт. ").repeated(5);
    // A cell is the question number right-aligned in 5 characters, then " - " and the rating,
    // left-justified to 15 characters.
    const auto cell = [](int q, int r) { return QStringLiteral("%1 - %2").arg(q, 5).arg(r).leftJustified(15); };
    // With ratings of misses + 1, question 1 (taken by both teams) rates 1, questions 2–4 rate 2
    // and questions 5–7 rate 3. Seven cells in five columns take two rows, filled down each column
    // first: (1,2), (3,4), (5,6), (7).
    EXPECT_EQ(Body(Lines(rttQuestionRatings, *game)),
              (QStringList{QStringLiteral("Рейтинги вопросов (число не взявших команд + 1)"), QString(), heading,
                           Spaces(3) + cell(1, 1) + cell(3, 2) + cell(5, 3) + cell(7, 3),
                           Spaces(3) + cell(2, 2) + cell(4, 2) + cell(6, 3)}));
    EXPECT_EQ(Body(Lines(rttQuestionRatings, *game, 0, 1)).mid(0, 4),
              (QStringList{QStringLiteral("Рейтинги вопросов (число не взявших команд)"), QString(), heading,
                           Spaces(3) + cell(1, 0) + cell(3, 1) + cell(5, 2) + cell(7, 2)}));
}

TEST(TextExportTest, ChampionshipRowsShowScoreOrPoints)
{
    FakeChampionship champ;
    champ.rows.push_back({QStringLiteral("Альфа"), QStringLiteral("Москва"), QStringLiteral("Иванов"), QString(), 40, 400, 3, 1, 25});
    TTextExportSource source;
    source.championship = &champ;
    const QString row = QStringLiteral("1  .") + Name25(QStringLiteral("Альфа")) + QStringLiteral("(Мо)Иванов")
                        + QString(14, QLatin1Char('.')) + QStringLiteral(" [3  игр] ");
    // Here the captain follows the town with no comma, padded by 14 dots to 20 characters. The
    // game count is written as "[3  игр]".
    EXPECT_EQ(TextLines(rttChampionship, source),
              Framed(Spaces(34) + QStringLiteral("Кубок осени"),
                     {QStringLiteral("Результаты чемпионата (подсчет по результатам игр: вопросы/рейтинг)"), QString(),
                      row + QStringLiteral("40/400")},
                     QStringLiteral("Ravo: результаты чемпионата")));
    champ.byScore = false;
    EXPECT_EQ(Body(TextLines(rttChampionship, source)).last(), row + QStringLiteral("25"));
    // A table without its source has nothing to write.
    EXPECT_TRUE(TextLines(rttTourResults, source).isEmpty());
    EXPECT_TRUE(TextLines(rttChampionship, TTextExportSource{}).isEmpty());
}

TEST(TextExportTest, AGameWithoutTeamsWritesItsBlocksAndHeadings)
{
    auto game = MakeGame({3}, {});
    game->SetGameName(QString(81, QChar(u'Я')));
    // Names are centred in 80 columns by leading spaces: the 12-letter "Кубок города" gets (80 −
    // 12) / 2 = 34. An 81-character name gets no padding, and a game without teams still writes
    // its whole frame.
    EXPECT_EQ(Lines(rttTourResults, *game), Framed(QString(81, QChar(u'Я')), {}));
    EXPECT_EQ(Body(Lines(rttTakenQuestions, *game)),
              (QStringList{QStringLiteral("Список взятых вопросов (в скобках - рейтинг вопроса)"), QString()}));
}

// Names from an older file may hold line breaks, tabs and other characters below a space: each is
// written as a space, so that every team stays on one line of every table.
TEST(TextExportTest, ControlCharactersInNamesAreWrittenAsSpaces)
{
    auto game = MakeGame({2}, {"10", "01"});
    // The CR LF becomes two spaces, giving the 19-character "Игра  вторая строка", centred with
    // (80 − 19) / 2 = 30 spaces after integer division.
    game->SetGameName(QStringLiteral("Игра\r\nвторая строка"));
    SetTeam(*game->WWWTeam(0), QStringLiteral("Аль\r\nфа"), QStringLiteral("\tМосква"), QStringLiteral("Кэп\x07"), 1, 2,
            1, 0);
    SetTeam(*game->WWWTeam(1), QStringLiteral("Бета"), QStringLiteral("Тверь"), QString(), 1, 2, 1, 1);
    for (const TResultTableType type : {rttTourResults, rttPlusMinus, rttTakenQuestions}) {
        SCOPED_TRACE(int(type));
        const QStringList lines = Lines(type, *game);
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[2], Spaces(30) + QStringLiteral("Игра  вторая строка"));
        for (const QString &line : lines)
            EXPECT_FALSE(std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x20; }))
                << line.toStdString();
        // The team's name appears on exactly one line of each table, so its line break did not
        // split the team.
        EXPECT_EQ(lines.filter(QStringLiteral("Аль  фа")).size(), 1);
    }
    EXPECT_EQ(Body(Lines(rttTourResults, *game))[0],
              QStringLiteral("(1    )-") + Name25(QStringLiteral("Аль  фа")) + QStringLiteral("( М),Кэп ")
                  + QString(16, QLatin1Char('.')) + QStringLiteral("-  1/2"));

    FakeChampionship champ;
    TeamResType row;
    row.Team = QStringLiteral("Гамма\n");
    row.Town = QStringLiteral("\nКазань");
    champ.rows.push_back(row);
    TTextExportSource source;
    source.championship = &champ;
    const QStringList lines = TextLines(rttChampionship, source);
    EXPECT_EQ(lines.filter(QStringLiteral("Гамма ")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("( К)")).size(), 1);
}

// Each test gets a fresh temporary folder and a game of two questions and one team that takes the
// first.
class TextFileTest : public ::testing::Test
{
protected:
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    TTextExportSource Source() const
    {
        TTextExportSource source;
        source.game = m_game.get();
        source.qres = m_game->GetQQ();
        return source;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TWWWGameData> m_game = MakeGame({2}, {"10"});
};

TEST_F(TextFileTest, TheFileIsWindows1251WithCrLfLineEnds)
{
    m_game->SetGameName(QStringLiteral("Игра"));
    // The whole file is compared byte for byte: CR LF after every line, 38 spaces to centre
    // "Игра", and the one team's ratings 1 and 2 in two cells.
    ASSERT_EQ(WriteResultTextFile(Path(QStringLiteral("out.txt")), rttQuestionRatings, Source()), TTextWriteResult::Written);
    const QByteArray expected = UnicodeToCp1251(
        QStringLiteral("Ravo: результаты игры\r\n\r\n%1Игра\r\n\r\n"
                       "Рейтинги вопросов (число не взявших команд + 1)\r\n\r\n"
                       "  %2\r\n   %3\r\n\r\nТаблица подготовлена программой Ravo\r\n")
            .arg(Spaces(38), QStringLiteral(" Вопр. - Рейт. ").repeated(5),
                 QStringLiteral("    1 - 1          2 - 2      ")));
    EXPECT_EQ(ReadFileBytes(Path(QStringLiteral("out.txt"))), expected);
    // ASCII letters keep their single byte.
    EXPECT_EQ(expected.at(0), 'R');
    // Index 6 follows the 6 bytes of "Ravo: ", so each Cyrillic letter before it took exactly one
    // byte.
    EXPECT_EQ(expected.at(6), char(0xF0)); // "р"
}

TEST_F(TextFileTest, CharactersOutsideTheCodePageBecomeQuestionMarksWithAWarning)
{
    // "Ō" is not in Windows-1251, so it is written as "?" and the result reports a replacement.
    m_game->GetTeamData(0)->Team = QStringLiteral("Ōsaka?");
    ASSERT_EQ(WriteResultTextFile(Path(QStringLiteral("out.txt")), rttPlusMinus, Source()),
              TTextWriteResult::WrittenWithReplacements);
    EXPECT_TRUE(ReadFileBytes(Path(QStringLiteral("out.txt"))).contains("?saka?....."));

    // A question mark that was already in the name is not a replacement, so the result is a plain
    // Written.
    m_game->GetTeamData(0)->Team = QStringLiteral("Osaka?");
    EXPECT_EQ(WriteResultTextFile(Path(QStringLiteral("out.txt")), rttPlusMinus, Source()), TTextWriteResult::Written);
}

TEST_F(TextFileTest, AFailedWriteKeepsTheOldFile)
{
    const QString path = Path(QStringLiteral("out.txt"));
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    {
        // The limit is scoped to the one write that is expected to fail, before the old file is
        // read back.
        const FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_EQ(WriteResultTextFile(path, rttPlusMinus, Source()), TTextWriteResult::Failed);
    }
    EXPECT_EQ(ReadFileBytes(path), QByteArray("old"));
    // A target in a folder that does not exist also fails.
    EXPECT_EQ(WriteResultTextFile(Path(QStringLiteral("missing/out.txt")), rttPlusMinus, Source()),
              TTextWriteResult::Failed);
}
