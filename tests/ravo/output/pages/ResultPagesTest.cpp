/*
 * Checks how result tables are laid out on pages by drawing each page into a recording canvas.
 * Helpers build games in which team i takes the first taken[i] questions, draw one page and pick
 * the texts that start at a given x on the rows. A fake championship supplies rows and its
 * counting mode directly. The tests turn the fractions of the page width and the row pitch into
 * pixels and compare them with the texts' positions, cells, fonts and separator lines.
 */
#include "ravo/output/pages/ResultPages.h"

#include "gui/print/RecordingCanvas.h"
#include "ravo/output/text/IChampionshipResults.h"
#include "tests/support/core/QtPrinters.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/PageBoxes.h"

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

// Portrait 2380 x 3407: FC 57, FT 86, L 21, W 2296, rows 299 + 63 (n - 1); landscape the other way
// round: L 21, W 3323.
const TPageMetrics Portrait = PageMetricsOf({2380, 3407});
// The same sheet turned sideways, so only the width and height swap.
const TPageMetrics Landscape = PageMetricsOf({3407, 2380});

int RowY(int n)
{
    // Top of the n-th row on either orientation: RowY(1) = 299 and RowY(3) = 299 + 126 = 425.
    return 299 + 63 * (n - 1);
}

// Teams taking the first taken[i] of the questions.
std::unique_ptr<TWWWGameData> GameTaking(int questions, const std::vector<int> &taken)
{
    QStringList rows;
    for (int count : taken)
        rows << QString(count, QLatin1Char('1')) + QString(questions - count, QLatin1Char('0'));
    auto game = MakeGame({questions}, rows);
    game->CountResult(0, 0, false, false);
    return game;
}

TRecordingCanvas Draw(TResultPages &pages, const TPageMetrics &metrics, int page, int count)
{
    // Pages are 1-based; count is the total that the page label shows.
    TRecordingCanvas canvas;
    pages.DrawPage(canvas, metrics, page, count);
    return canvas;
}

// The texts drawn on the page's rows (below the heading band, not the page label) at x.
QStringList TextsAt(const TRecordingCanvas &canvas, int x)
{
    QStringList texts;
    // An exact x match keeps only texts that start at that left edge, in the order they were
    // drawn.
    for (const TRecordedText &text : canvas.Texts)
        if (text.X == x && text.Y >= RowY(1) && !text.Text.startsWith(QStringLiteral("  Страница")))
            texts << text.Text;
    return texts;
}

QStringList Numbers(int first, int last, const QString &suffix = QString())
{
    // Numbers(31, 33) gives "31", "32", "33", each followed by suffix.
    QStringList numbers;
    for (int n = first; n <= last; ++n)
        numbers << QString::number(n) + suffix;
    return numbers;
}

class FakeChampionship : public IChampionshipResults
{
public:
    QString ChampName() const override { return QStringLiteral("Кубок клуба"); }
    // Returns the Rows member by reference, so a test can fill or change the rows after building
    // the fake.
    const std::vector<TeamResType> &Results() const override { return Rows; }
    bool CountByScore() const override { return ByScore; }
    std::vector<TeamResType> Rows;
    bool ByScore = true;
};

} // namespace

TEST(ResultPagesTest, PageCountsOfEveryTable)
{
    auto empty = MakeGame({1}, {});
    // 48 teams on 190 questions, each taking only the first one.
    auto game = GameTaking(190, std::vector<int>(48, 1));
    FakeChampionship champ;
    champ.Rows.resize(31);
    const struct {
        TResultTableType type;
        const TWWWGameData *game;
        int portrait;
        int landscape;
    } cases[] = {
        {rttTourResults, empty.get(), 1, 1},    {rttTourResults, game.get(), 2, 2},
        {rttPlusMinus, empty.get(), 1, 1},      {rttPlusMinus, game.get(), 2 * 11, 2 * 7},
        {rttTakenQuestions, empty.get(), 0, 0}, {rttTakenQuestions, game.get(), 2, 2},
        {rttQuestionRatings, empty.get(), 1, 1}, {rttQuestionRatings, game.get(), 2, 2},
        {rttChampionship, nullptr, 1, 2},
    };
    for (const auto &c : cases) {
        // The type is printed on failure to show which case failed.
        TResultPages pages(c.type, {c.game, 0, 0, 0, &champ}, 0);
        EXPECT_EQ(pages.CountPages(false), c.portrait) << c.type;
        EXPECT_EQ(pages.CountPages(true), c.landscape) << c.type;
    }
}

TEST(ResultPagesTest, TourResultsGoInPlaceOrderWithCellsAtTheirFractions)
{
    // T2 took most, T1 and T3 share the second place.
    auto game = MakeGame({3}, {"100", "111", "010"});
    game->GetTeamData(1)->Capt = QStringLiteral("Иванов");
    game->CountResult(0, 0, false, false);
    TResultPages pages(rttTourResults, {game.get(), 2, 0, 0, nullptr}, 0);
    ASSERT_EQ(pages.CountPages(false), 1);
    const TRecordingCanvas canvas = Draw(pages, Portrait, 1, 1);

    // X(0.01) = 42 + round(2296 × 0.01) = 65 and X(0.08) = 42 + round(183.68) = 226: places and
    // names in place order, with the shared place written as "2-3.".
    EXPECT_EQ(TextsAt(canvas, 42 + 23), (QStringList{"1.", "2-3.", "2-3."})); // X(0.01)
    EXPECT_EQ(TextsAt(canvas, 42 + 184), (QStringList{"T2", "T1", "T3"}));   // X(0.08)
    const TRecordedText *captain = canvas.Find(QStringLiteral("Иванов"));
    ASSERT_TRUE(captain);
    EXPECT_EQ(captain->Cell, QRect(QPoint(42 + 1263, RowY(1)), QPoint(42 + 1929 - 1, RowY(1) + 56)));
    const TRecordedText *score = canvas.Find(QStringLiteral("3 / 7"));
    ASSERT_TRUE(score);
    // The last cell ends on the frame's right edge, at 42 + 2296 - 1.
    EXPECT_EQ(score->Cell->right(), 42 + 2296 - 1);
    EXPECT_EQ(canvas.Lines.size(), 2u); // between the three rows
    EXPECT_TRUE(canvas.Find(QStringLiteral("М")));
    // The title is drawn at Y 21, the same 21 as L.
    EXPECT_EQ(canvas.Find(QStringLiteral("Результаты тура"))->Y, 21);
}

TEST(ResultPagesTest, TheSignTableTakesQuestionBlocksOfATeamBlockInTurn)
{
    // Landscape: 30 teams and 30 questions a page; 70 teams x 45 questions make 3 x 2 pages.
    auto game = GameTaking(45, std::vector<int>(70, 31));
    TResultPages pages(rttPlusMinus, {game.get(), 0, 0, 0, nullptr}, 0);
    // 70 teams make 3 team blocks and 45 questions make 2 question blocks, so 6 pages.
    ASSERT_EQ(pages.CountPages(true), 6);

    // f = 0.70: Xf(0.01) = 42 + round(3323 * 0.007) = 65; xq(j) = 42 + round(3323 * (0.441 + (j - 1) * 0.01863)).
    const TRecordingCanvas third = Draw(pages, Landscape, 3, 6);
    // Page 3 is the second team block with the first question block: teams 31 to 60, questions 1
    // to 30. The page label sits one common font height above the bottom margin.
    EXPECT_EQ(TextsAt(third, 42 + 23), Numbers(31, 60));
    EXPECT_EQ(third.Find(QStringLiteral("  Страница 3  "))->Y, 2380 - 21 - 57);
    const int xq1 = 42 + 1465;
    // The existing formula done in integers over 300000: 0.441 becomes 63 × 70 × 30 = 132300 and
    // the step becomes 5590. So xq(1) = 42 + round(3323 × 0.441) = 42 + 1465.
    const auto xq = [](int j) { return 42 + int(RoundRatio(3323 * (63 * 70 * 30 + qint64(j - 1) * 5590), 300000)); };
    ASSERT_EQ(xq(1), xq1);
    // Every team takes questions 1 to 31, so the first question column is all "+".
    EXPECT_EQ(TextsAt(third, xq1), QStringList(30, QStringLiteral("+")));
    const TRecordedText *heading30 = third.Find(QStringLiteral("30"));
    ASSERT_TRUE(heading30);
    EXPECT_EQ(heading30->X, xq(30));
    // Question headings stand at Y 150 + 57, one common font height below 150.
    EXPECT_EQ(heading30->Y, 150 + 57);

    const TRecordingCanvas fourth = Draw(pages, Landscape, 4, 6);
    EXPECT_EQ(TextsAt(fourth, 42 + 23), Numbers(31, 60));
    // Page 4 keeps the same teams and moves to questions 31 to 45. Question 31 is still taken and
    // question 32 is not.
    EXPECT_EQ(TextsAt(fourth, xq1), QStringList(30, QStringLiteral("+"))); // question 31
    EXPECT_EQ(TextsAt(fourth, xq(2)), QStringList(30, QStringLiteral("-")));
    QStringList headings;
    for (const TRecordedText &text : fourth.Texts)
        if (text.Y == 150 + 57 && text.X >= xq1)
            headings << text.Text;
    EXPECT_EQ(headings, Numbers(31, 45));
    // The name keeps the town after it.
    EXPECT_TRUE(fourth.Find(QStringLiteral("T31 (C3)")));
}

TEST(ResultPagesTest, TakenListsSplitPagesByTheLinesOfTheirTeams)
{
    const struct {
        std::vector<int> lines;
        quint8 ratingType;
        std::vector<QStringList> pageTeams;
        int firstPageLines;
    } cases[] = {
        {{40, 7, 3}, 0, {{"T1 (C1)", "T2 (C2)"}, {"T3 (C3)"}}, 47},
        // The second team runs on into the row the frame has room for.
        {{40, 8, 3}, 0, {{"T1 (C1)", "T2 (C2)"}, {"T3 (C3)"}}, 48},
        // The third would run off the frame: its last line goes on the next page.
        {{40, 6, 3}, 0, {{"T1 (C1)", "T2 (C2)", "T3 (C3)"}, {"T3 (C3)"}}, 48},
        // 18 numbers a line without ratings.
        {{20, 27, 3}, 2, {{"T1 (C1)", "T2 (C2)"}, {"T3 (C3)"}}, 47},
    };
    for (const auto &c : cases) {
        // Nine entries a line when ratings are shown, 18 when rating type 2 hides them, so taken =
        // lines × perLine fills exactly that many lines.
        const int perLine = c.ratingType == 2 ? 18 : 9;
        std::vector<int> taken;
        for (int lines : c.lines)
            taken.push_back(lines * perLine);
        // 800 questions leave room for the longest case, 40 lines of 18.
        auto game = GameTaking(400 * 2, taken);
        game->CountResult(0, c.ratingType, false, false);
        TResultPages pages(rttTakenQuestions, {game.get(), 0, c.ratingType, 0, nullptr}, 0);
        // Each page lists the teams it starts or continues. A team whose lines run past the frame
        // appears again on the next page.
        ASSERT_EQ(pages.CountPages(false), int(c.pageTeams.size()));
        for (size_t p = 0; p < c.pageTeams.size(); ++p)
            EXPECT_EQ(TextsAt(Draw(pages, Portrait, int(p) + 1, 2), 42 + 184), c.pageTeams[p]) << c.lines[1];
        const TRecordingCanvas first = Draw(pages, Portrait, 1, 2);
        const int listX = 42 + 804;
        EXPECT_EQ(TextsAt(first, listX).size(), size_t(c.firstPageLines));
        // One separator between each pair of teams on the page. The first lies 3 pixels above the
        // row where the second team begins: with 40 lines, RowY(41) - 3.
        EXPECT_EQ(first.Lines.size(), c.pageTeams[0].size() - 1);
        EXPECT_EQ(first.Lines[0].Y1, RowY(c.lines[0] + 1) - 3);
    }
}

TEST(ResultPagesTest, TakenListEntriesWrapAndLoseTheLastComma)
{
    // The first takes exactly 2 x 9 questions, the second none, the third questions 2 and 4.
    auto game = MakeGame({20}, {"11111111111111111100", "00000000000000000000", "01010000000000000000"});
    game->CountResult(0, 0, false, false);
    TResultPages pages(rttTakenQuestions, {game.get(), 0, 0, 0, nullptr}, 0);
    ASSERT_EQ(pages.CountPages(false), 1);
    const TRecordingCanvas canvas = Draw(pages, Portrait, 1, 1);
    const int listX = 42 + 804;
    EXPECT_EQ(TextsAt(canvas, listX),
              (QStringList{"1(3), 2(2), 3(3), 4(2), 5(3), 6(3), 7(3), 8(3), 9(3), ",
                           "10(3), 11(3), 12(3), 13(3), 14(3), 15(3), 16(3), 17(3), 18(3)", "-", "2(2), 4(2)"}));
    // The lines are drawn smaller to keep inside the frame, on their rows' base lines.
    const TRecordedText *none = canvas.Find(QStringLiteral("-"));
    // The smaller font is placed so that its base line matches a full-size text on row 3.
    EXPECT_EQ(none->Y + TRecordingCanvas::AscentOf(none->Font.Height), RowY(3) + TRecordingCanvas::AscentOf(57));
    // The first team uses rows 1 and 2 and the second row 3, so the third starts on row 4.
    EXPECT_EQ(canvas.Find(QStringLiteral("3."))->Y, RowY(4));
}

TEST(ResultPagesTest, QuestionRatingsFillColumnsAndTheSecondPageHoldsTheRest)
{
    auto game = GameTaking(190, {1, 2});
    TResultPages pages(rttQuestionRatings, {game.get(), 0, 0, 0, nullptr}, 0);
    // 190 questions in four columns need a second page, which starts two rows above 189.
    ASSERT_EQ(pages.CountPages(false), 2);
    const TRecordingCanvas second = Draw(pages, Portrait, 2, 2);
    // Column 1 of 4: the numbers end at 42 + round(2296 * (1/8 - 0.01)) = 306, the ratings begin
    // at 42 + round(2296 * (1/8 + 0.01)) = 352, the line at 42 + 287.
    const TRecordedText *q189 = second.Find(QStringLiteral("189"));
    ASSERT_TRUE(q189);
    // Numbers are right-aligned at 306: "189" is three digits of 28 pixels.
    EXPECT_EQ(q189->X + 3 * 28, 306);
    EXPECT_EQ(q189->Y, RowY(2));
    EXPECT_EQ(second.Find(QStringLiteral("190"))->Y, RowY(3));
    EXPECT_EQ(TextsAt(second, 352), (QStringList{"3", "3"}));
    ASSERT_EQ(second.Lines.size(), 1u);
    EXPECT_EQ(second.Lines[0].X1, 42 + 287);
    EXPECT_EQ(second.Lines[0].Y1, 150 + 142); // 2.5 FC = 142.5
    EXPECT_EQ(second.Lines[0].Y2, 3407 - 49);
    // Single-digit numbers end at the same 306, so they start at 278; column 1 of page 1 holds
    // nine of them.
    EXPECT_EQ(TextsAt(Draw(pages, Portrait, 1, 2), 306 - 28).size(), 9u); // questions 1 to 9 in column 1
}

TEST(ResultPagesTest, ChampionshipRowsShowGamesCountedOfGamesPlayed)
{
    FakeChampionship champ;
    // Counted games come from the constructor's 5 below and played games from the row data: "5(7)"
    // for a team with 7 played and "3" for one with 3 played.
    champ.Rows = {{"Альфа", "Москва", "", "", 30, 120, 7, 1, 0}, {"Бета", "Тверь", "", "", 20, 80, 3, 2, 0}};
    const struct {
        bool byScore;
        QStringList games;
        QStringList results;
    } cases[] = {
        {true, {"5(7)", "3"}, {"30 / 120", "20 / 80"}},
        {false, {"7", "3"}, {"0", "0"}},
    };
    for (const auto &c : cases) {
        champ.ByScore = c.byScore;
        // 5 is the count of games the table counts for each team.
        TResultPages pages(rttChampionship, {nullptr, 0, 0, 0, &champ}, 5);
        ASSERT_EQ(pages.CountPages(false), 1);
        const TRecordingCanvas canvas = Draw(pages, Portrait, 1, 1);
        EXPECT_EQ(TextsAt(canvas, 42 + 1492), c.games);   // X(0.65)
        EXPECT_EQ(TextsAt(canvas, 42 + 1952), c.results); // X(0.85)
        EXPECT_TRUE(canvas.Find(QStringLiteral("Кубок клуба")));
        EXPECT_TRUE(canvas.Find(c.byScore ? QStringLiteral("Результат") : QStringLiteral("Очки")));
        EXPECT_EQ(canvas.Rects[2].Left, 21 + 8);
        EXPECT_EQ(canvas.Rects[2].Right, 2380 - 21 - 4);
        EXPECT_EQ(canvas.Lines.size(), 1u);
    }
}

TEST(ResultPagesTest, NamesTooWideEndInDotsPlacesWidenTheirColumnAndFiguresTooWideAreDrawnSmallerOnTheLine)
{
    // T1 .. T9 take 11 .. 3 questions, T10 and T11 one each: they share places 10-11.
    QStringList rows;
    for (int k = 1; k <= 9; ++k)
        rows << QString(12 - k, QLatin1Char('1')) + QString(k - 1, QLatin1Char('0'));
    // T10 and T11 each take only the first question.
    rows << "10000000000" << "10000000000";
    auto game = MakeGame({11}, rows);
    // The 60-letter name goes to T1, which takes the most and is drawn on the first row.
    game->GetTeamData(0)->Team = QString(60, QLatin1Char('W'));
    game->CountResult(0, 0, false, false);
    TResultPages pages(rttTourResults, {game.get(), 2, 0, 0, nullptr}, 0);
    ASSERT_EQ(pages.CountPages(false), 1);
    const TRecordingCanvas canvas = Draw(pages, Portrait, 1, 1);

    // "10-11." is 6 x 28 = 168 pixels from X(0.01) = 65: the place cell reaches 30 pixels past
    // X(0.07) = 203, and the team cell begins 30 pixels later, at 256.
    const TRecordedText *place = canvas.Find(QStringLiteral("10-11."));
    ASSERT_TRUE(place);
    // The wide place keeps the full font and widens its column instead.
    EXPECT_EQ(place->Font.Height, 57);
    EXPECT_EQ(place->Y, RowY(10));
    EXPECT_EQ(place->Cell->right() + 1, 65 + 168);
    EXPECT_EQ(canvas.Find(QStringLiteral("9."))->Font.Height, 57);
    // The team cell, 823 - 256 = 567 pixels wide, holds 17 letters of 28 and the dots.
    const TRecordedText *name = canvas.Find(QString(17, QLatin1Char('W')) + QStringLiteral("..."));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->X, 256);
    EXPECT_EQ(name->Font.Height, 57);

    // "65535 / 65535" is 13 x 28 = 364 pixels in a result cell of 344: smaller, on the row's line.
    FakeChampionship champ;
    champ.Rows = {{QStringLiteral("Т"), QStringLiteral("Г"), "", "", 65535, 65535, 3, 1, 0}};
    TResultPages table(rttChampionship, {nullptr, 0, 0, 0, &champ}, 5);
    ASSERT_EQ(table.CountPages(false), 1);
    const TRecordingCanvas champPage = Draw(table, Portrait, 1, 1);
    const TRecordedText *result = champPage.Find(QStringLiteral("65535 / 65535"));
    ASSERT_TRUE(result);
    // Only the figure that does not fit shrinks, and its base line stays on the row's line.
    EXPECT_LT(result->Font.Height, 57);
    EXPECT_EQ(result->Y + TRecordingCanvas::AscentOf(result->Font.Height), RowY(1) + TRecordingCanvas::AscentOf(57));
}

TEST(ResultPagesTest, ATeamWithMoreLinesThanAPageHoldsGoesOnOnTheNextPage)
{
    // Portrait: 47 rows and one more that the frame has room for; the first team needs 60 lines.
    auto game = GameTaking(600, {60 * 9, 9});
    TResultPages pages(rttTakenQuestions, {game.get(), 0, 0, 0, nullptr}, 0);
    ASSERT_EQ(pages.CountPages(false), 2);
    const int listX = 42 + 804;
    const TRecordingCanvas first = Draw(pages, Portrait, 1, 2);
    EXPECT_EQ(TextsAt(first, 42 + 184), QStringList{"T1 (C1)"});
    const QStringList firstLines = TextsAt(first, listX);
    ASSERT_EQ(firstLines.size(), 48);
    // The 48th line holds entries 424 to 432, the last row the frame has room for.
    EXPECT_TRUE(firstLines.back().startsWith(QStringLiteral("424(")));
    EXPECT_LE(RowY(48) + 57, 3407 - 49); // inside the frame

    const TRecordingCanvas second = Draw(pages, Portrait, 2, 2);
    EXPECT_EQ(TextsAt(second, 42 + 184), (QStringList{"T1 (C1)", "T2 (C2)"}));
    const QStringList secondLines = TextsAt(second, listX);
    ASSERT_EQ(secondLines.size(), 12 + 1);
    // The remaining 12 lines of T1 start at entry 433 and end at 540. T2's one line follows, with
    // place "2." on row 13.
    EXPECT_TRUE(secondLines[0].startsWith(QStringLiteral("433(")));
    EXPECT_TRUE(secondLines[11].endsWith(QStringLiteral("540(2)")));
    EXPECT_EQ(second.Find(QStringLiteral("2."))->Y, RowY(13));
}

TEST(ResultPagesTest, EveryTextKeepsToItsCellOnItsRowsLineWithTheWidestPlacesAndNames)
{
    // 100 teams on places 1 to 100, then 60 sharing places 101-160; the first with a name longer
    // than any cell, the second from a town of one letter.
    QStringList rows;
    for (int i = 0; i < 160; ++i)
        rows << QString(std::max(0, 100 - i), QLatin1Char('1')) + QString(std::min(100, i), QLatin1Char('0'));
    auto game = MakeGame({100}, rows);
    game->SetGameName(QString(80, QChar(0x0416)));
    game->GetTeamData(0)->Team = QString(60, QChar(0x0416));
    game->GetTeamData(0)->Capt = QString(60, QChar(0x0416));
    game->GetTeamData(1)->Town = QStringLiteral("Х");
    game->CountResult(0, 0, false, false);
    FakeChampionship champ;
    champ.Rows = {{QString(60, QChar(0x0416)), QString(60, QChar(0x0416)), "", "", 65535, 65535, 65535, 65535, 65535}};
    // Question ratings are left out: they have no team rows and no long names.
    for (const TResultTableType type : {rttTourResults, rttPlusMinus, rttTakenQuestions, rttChampionship}) {
        for (const bool landscape : {false, true}) {
            TResultPages pages(type, {game.get(), 2, 0, 0, &champ}, 5);
            const int count = pages.CountPages(landscape);
            const TPageMetrics metrics = landscape ? Landscape : Portrait;
            for (int page = 1; page <= count; ++page) {
                const TRecordingCanvas canvas = Draw(pages, metrics, page, count);
                const std::string where = std::to_string(type) + (landscape ? " landscape" : " portrait") + " page "
                                          + std::to_string(page) + ": ";
                // The check passes only if no text crowds another or leaves its cell by more than
                // a tenth of the common font height.
                const QStringList faults = CrowdedTexts(canvas, metrics.FHCommon / 10);
                EXPECT_TRUE(faults.isEmpty()) << where << faults.join(QStringLiteral("; ")).toStdString();
                // The place column is as wide as its widest place, and every cell on its row's line.
                if (type != rttTakenQuestions)
                    EXPECT_EQ(SmallerUnder(canvas, QStringLiteral("М"), 57).join(QStringLiteral("; ")), QString()) << where;
                // Every text on the rows must stand on its row's line, starting at RowY(1) with
                // pitch 63 and font 57.
                EXPECT_EQ(OffTheBaseLine(canvas, RowY(1), 63, 57).join(QStringLiteral("; ")), QString()) << where;
            }
        }
    }
}
