/*
 * Exercises the classic game model TWWWGameData and its teams through games that MakeGame builds
 * from tour lengths and per-team answer strings, with '1' for a taken question and '|' between
 * tours. The current tour is numbered from 1, and 0 means the whole game, while the tour-editing
 * calls index tours from 0. The tests check question ratings and takers, CountResult places and
 * tie-breaks over the current group's view, and tour edits. Those edits must keep each answer
 * block with its questions, or change nothing when refused. Further tests cover the question
 * limit, copies and casts, and each test sends the error log of out-of-range reads to a scratch
 * folder.
 */
#include "core/model/RangeError.h"
#include "core/model/RavoWWWUnit.h"
#include "tests/support/core/TestGames.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Rebuilds an answer string in MakeGame's format: one '0' or '1' per question in game order, with
// '|' between tours. q runs across all tours, so it indexes GetQuestAll over the whole game, while
// k only counts within tour t.
QString Answers(const TWWWGameData &game, quint16 team_index)
{
    const TWWWTeamData *team = game.WWWTeamAll(team_index);
    QString text;
    int q = 0;
    for (quint16 t = 0; t < game.GetToursCount(); ++t) {
        if (t > 0)
            text += QLatin1Char('|');
        for (int k = 0; k < game.GetTourQQ(t); ++k, ++q)
            text += team->GetQuestAll(quint16(q)) ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

// Lists each tour as name:question count, such as "Тур 1:3 Тур 2:2", so a test can check that
// names and lengths moved together.
QString TourLayout(const TWWWGameData &game)
{
    QStringList tours;
    for (quint16 t = 0; t < game.GetToursCount(); ++t)
        tours << QStringLiteral("%1:%2").arg(game.GetTourName(t)).arg(game.GetTourQQ(t));
    return tours.join(QLatin1Char(' '));
}

// Joins every team's place text in registration order, so a shared place shows as a range such as
// "2-3".
QString Places(const TWWWGameData &game)
{
    QStringList places;
    for (quint16 i = 0; i < game.GetQTAll(); ++i)
        places << game.GetTeamDataAll(i)->GetPlace(2);
    return places.join(QLatin1Char(' '));
}

class RavoWWWUnitTest : public ::testing::Test
{
protected:
    // Out-of-range reads leave log lines; they go to a scratch folder.
    void SetUp() override { SetErrorLogFolder(m_log.path()); }
    // Resets the log folder while m_log still exists, so no later log line is aimed at the scratch
    // folder once it is removed.
    void TearDown() override { SetErrorLogFolder({}); }
    QTemporaryDir m_log;
};

} // namespace

TEST_F(RavoWWWUnitTest, QuestionRatingByType)
{
    // Three teams and two questions: question 0 is taken by one team and question 1 by none. Type
    // 0 rates teams - takers + 1 (3 - 1 + 1 = 3, 3 - 0 + 1 = 4) and type 1 rates teams - takers
    // (2, 3). Type 2 gives 0, and the unknown type 9 gives what type 0 gives.
    auto game = MakeGame({2}, {"10", "00", "00"});
    EXPECT_EQ(game->QuestTeams(0), 1);
    EXPECT_EQ(game->QuestRating(0, 0), 3);
    EXPECT_EQ(game->QuestRating(0, 1), 2);
    EXPECT_EQ(game->QuestRating(0, 2), 0);
    EXPECT_EQ(game->QuestRating(0, 9), 3);
    EXPECT_EQ(game->QuestRating(1, 0), 4);
    EXPECT_EQ(game->QuestRating(1, 1), 3);
    EXPECT_EQ(game->QuestRating(1, 2), 0);
}

TEST_F(RavoWWWUnitTest, AllQuestionRatingsAtOnceAreTheOnesGivenOneByOne)
{
    // Compares the batch call with per-question calls for the whole game (tour 0) and for tour 2,
    // including the unknown type 9.
    auto game = MakeGame({2, 3}, {"10|110", "11|100", "00|000"});
    for (const quint16 tour : {0, 2}) {
        ASSERT_TRUE(game->SetCurTour(tour));
        for (const quint8 mode : {0, 1, 2, 9}) {
            std::vector<qint32> oneByOne;
            for (int q = 0; q < game->GetQQ(); ++q)
                oneByOne.push_back(game->QuestRating(q, mode));
            EXPECT_EQ(game->QuestRatings(mode), oneByOne) << tour << " " << int(mode);
        }
    }
    // With no teams, each of the two questions is rated 0 - 0 + 1 = 1.
    EXPECT_EQ(MakeGame({2}, {})->QuestRatings(0), (std::vector<qint32>{1, 1}));
}

TEST_F(RavoWWWUnitTest, QuestionTakersCountWithinTheCurrentTour)
{
    auto game = MakeGame({2, 3}, {"10|110", "11|100", "00|000"});
    // These are the takers of each question over the whole game. After SetCurTour(2) the indices
    // restart at the tour's first question, so index 0 is the game's question 2.
    const int wholeGame[] = {2, 1, 2, 1, 0};
    for (int q = 0; q < 5; ++q)
        EXPECT_EQ(game->QuestTeams(q), wholeGame[q]) << q;
    ASSERT_TRUE(game->SetCurTour(2));
    const int secondTour[] = {2, 1, 0};
    for (int q = 0; q < 3; ++q)
        EXPECT_EQ(game->QuestTeams(q), secondTour[q]) << q;
    // A negative index gives 0 takers rather than a failure.
    EXPECT_EQ(game->QuestTeams(-3), 0);
}

TEST_F(RavoWWWUnitTest, SharedPlacesAndSortedPositions)
{
    // Scores 5, 3, 3, 1; the two teams with 3 took the same questions.
    auto game = MakeGame({5}, {"11111", "11100", "11100", "10000"});
    // After counting, PlaceMin and PlaceMax bound a shared place, and SIndex is the position in
    // the sorted order, here the registration order because the scores already descend.
    game->CountResult(0, 0, false, false);
    EXPECT_EQ(Places(*game), "1 2-3 2-3 4");
    const int expected_min[] = {1, 2, 2, 4};
    const int expected_max[] = {1, 3, 3, 4};
    for (quint16 i = 0; i < 4; ++i) {
        const auto *team = game->WWWTeamAll(i);
        EXPECT_EQ(team->PlaceMin, expected_min[i]);
        EXPECT_EQ(team->PlaceMax, expected_max[i]);
        EXPECT_EQ(team->SIndex, i);
    }
    EXPECT_EQ(game->WWWTeamAll(0)->Score, 5);
    // Ratings 1, 2, 2, 4, 5 (type 0, four teams).
    EXPECT_EQ(game->WWWTeamAll(1)->SumRating, 5);
}

TEST_F(RavoWWWUnitTest, HarderQuestionsBreakTies)
{
    struct Case {
        QStringList rows;
        bool hi_rating;
        const char *places;
        const char *first;
    };
    // With hi_rating set, teams equal in score and rating sum are ordered by the hardest question
    // each took. In the last case T2's rating 4 beats T1's best of 3; in the first case T1 and T2
    // took the same ratings and still share.
    const Case cases[] = {
        // T1 and T2 took ratings {3, 2} each: equal lists share even with the tie-break.
        {{"0101000", "0100100", "1000000"}, true, "1-2 1-2 3", "T1"},
        // Ratings 4, 2, 3, 3: T1 took {3, 3}, T2 {4, 2}, T3 and T4 {3, 2}: same scores, and
        // the first two also the same sums.
        {{"0011", "1100", "0110", "0101"}, false, "1-2 1-2 3-4 3-4", "T1"},
        {{"0011", "1100", "0110", "0101"}, true, "2 1 3-4 3-4", "T2"},
    };
    for (const Case &c : cases) {
        // Every game here is a single tour as long as the first row.
        auto game = MakeGame({int(c.rows[0].size())}, c.rows);
        game->CountResult(0, 0, c.hi_rating, false);
        EXPECT_EQ(Places(*game), c.places) << c.rows.join(',').toStdString();
        // The team sorted first is the one with SIndex 0; on a full tie T1, the first row, stays
        // first.
        const TTeamData *first = nullptr;
        for (quint16 i = 0; i < game->GetQTAll(); ++i) {
            if (game->GetTeamDataAll(i)->SIndex == 0)
                first = game->GetTeamDataAll(i);
        }
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Team, c.first);
    }
}

TEST_F(RavoWWWUnitTest, RatingSortWithoutRatingsSharesEverything)
{
    auto game = MakeGame({3}, {"111", "100", "000"});
    // With the last argument true and type 2, every rating is 0, so all three teams share 1-3
    // although their scores differ; with type 0 the ratings separate them.
    game->CountResult(0, 2, true, true);
    EXPECT_EQ(Places(*game), "1-3 1-3 1-3");
    game->CountResult(0, 0, false, true);
    EXPECT_EQ(Places(*game), "1 2 3");
    // Team 0 took all three questions: question 0 has two takers (3 - 2 + 1 = 2), and questions 1
    // and 2 have one each (3 apiece).
    EXPECT_EQ(game->WWWTeamAll(0)->SumRating, 2 + 3 + 3);
}

TEST_F(RavoWWWUnitTest, PartialCountsKeepTakenQuestionsOfTheWholeTour)
{
    // In tour 2, team 0 took the last three questions and team 1 the first five.
    auto game = MakeGame({3, 8}, {"111|00000111", "000|11111000"});
    ASSERT_TRUE(game->SetCurTour(2));
    EXPECT_EQ(game->GetQQ(), 8);
    // A question count of 0, one equal to the tour's length, or one beyond it all count the whole
    // tour: 3 against 5.
    for (quint16 qres : {quint16(0), quint16(8), quint16(50)}) {
        game->CountResult(qres, 0, false, false);
        EXPECT_EQ(Places(*game), "2 1") << qres;
    }
    // Counting only the first five questions gives team 0 nothing and team 1 five, while
    // TakenQuest still covers the whole tour.
    game->CountResult(5, 0, false, false);
    const auto *first = game->WWWTeamAll(0);
    const auto *second = game->WWWTeamAll(1);
    EXPECT_EQ(first->Score, 0);
    EXPECT_EQ(second->Score, 5);
    EXPECT_EQ(first->TakenQuest, 3);
    EXPECT_EQ(second->TakenQuest, 5);
    EXPECT_EQ(Places(*game), "2 1");
}

TEST_F(RavoWWWUnitTest, CountingTouchesOnlyTheView)
{
    // Teams 1 and 2 go into group A, and SetCurGroup(1) makes them the view. Team 0's planted
    // PlaceMin of 7 shows that counting leaves teams outside the view alone.
    auto game = MakeGame({2}, {"11", "10", "00"});
    game->AddGroup(std::make_unique<TGroupData>("A"));
    game->GetTeamDataAll(1)->SetGroup(game->GetGroup(0));
    game->GetTeamDataAll(2)->SetGroup(game->GetGroup(0));
    game->GetTeamDataAll(0)->PlaceMin = 7;
    game->SetCurGroup(1);
    game->CountResult(0, 0, false, false);
    EXPECT_EQ(game->GetTeamDataAll(0)->PlaceMin, 7);
    EXPECT_EQ(game->GetTeamDataAll(0)->Score, 0);
    EXPECT_EQ(game->GetTeamDataAll(1)->PlaceMin, 1);
    // Two view teams: question 0 rated 2 - 1 + 1.
    EXPECT_EQ(game->WWWTeamAll(1)->SumRating, 2);

    // A game with no teams must count without failing and still show no teams.
    auto empty = MakeGame({2}, {});
    empty->CountResult(0, 0, true, false);
    EXPECT_EQ(empty->GetQT(), 0);
}

TEST_F(RavoWWWUnitTest, QueriesOfTheView)
{
    // In tour 2, team 0 took questions 1 and 2, and team 1 took question 0.
    auto game = MakeGame({2, 3}, {"10|011", "01|100"});
    game->SetCurTour(2);
    EXPECT_EQ(game->TeamQuest(0), 2);
    // TeamQuestByNTeam counts teams from 1, so 0 and 3 fall outside and give 0. QuestSign likewise
    // takes the team number first and gives a null character outside the two teams.
    EXPECT_EQ(game->TeamQuestByNTeam(2), 1);
    EXPECT_EQ(game->TeamQuestByNTeam(0), 0);
    EXPECT_EQ(game->TeamQuestByNTeam(3), 0);
    EXPECT_EQ(game->QuestSign(1, 1), QLatin1Char('+'));
    EXPECT_EQ(game->QuestSign(2, 1), QLatin1Char('-'));
    EXPECT_EQ(game->QuestSign(3, 1), QChar(0));
    EXPECT_EQ(game->QuestSign(0, 1), QChar(0));
    // With no game name set, the current-tour title is only the separator and the tour name; for
    // the whole game it is the name alone.
    EXPECT_EQ(game->GetCurGameName(), " - Тур 2");
    game->SetGameName("Игра");
    game->SetCurTour(0);
    EXPECT_EQ(game->GetCurGameName(), "Игра");
}

TEST_F(RavoWWWUnitTest, ExchangingToursMovesTheirAnswerBlocks)
{
    struct Case {
        std::vector<int> tours;
        QString before;
        int a, b;
        QString after;
        QString layout;
    };
    // Swapping two tours of different lengths moves each one's answer block and name to the
    // other's place. As the third case shows with tours 0 and 3, the tours between them keep their
    // places.
    const Case cases[] = {
        {{3, 2, 4}, "110|10|1011", 0, 1, "10|110|1011", "Тур 2:2 Тур 1:3 Тур 3:4"},
        {{2, 3, 4}, "10|110|1011", 1, 0, "110|10|1011", "Тур 2:3 Тур 1:2 Тур 3:4"},
        {{1, 3, 2, 2}, "1|001|11|01", 0, 3, "01|001|11|1", "Тур 4:2 Тур 2:3 Тур 3:2 Тур 1:1"},
        {{2, 1, 3}, "01|1|001", 0, 2, "001|1|01", "Тур 3:3 Тур 2:1 Тур 1:2"},
    };
    for (const Case &c : cases) {
        auto game = MakeGame(c.tours, {c.before});
        ASSERT_TRUE(game->ChangeTourOrder(quint16(c.a), quint16(c.b)));
        EXPECT_EQ(Answers(*game, 0), c.after) << c.before.toStdString();
        EXPECT_EQ(TourLayout(*game), c.layout);
    }
    // Swapping a tour with itself succeeds and changes nothing; an index past the last tour is
    // refused.
    auto game = MakeGame({3, 2}, {"110|10"});
    EXPECT_TRUE(game->ChangeTourOrder(1, 1));
    EXPECT_FALSE(game->ChangeTourOrder(0, 2));
    EXPECT_EQ(Answers(*game, 0), "110|10");
}

TEST_F(RavoWWWUnitTest, TourOperationsKeepAnswersWithTheirQuestions)
{
    using Op = std::function<bool(TWWWGameData &)>;
    struct Case {
        const char *what;
        Op op;
        QString after;
        QString layout;
    };
    // Each operation starts from tours of 3, 2 and 4 questions. Added or inserted tours and
    // lengthened tails come in unanswered, and shortening drops answers from the end. SplitTour(2,
    // 1) cuts tour index 2 after its first question and names the rest with " (2)". UniteTours(0,
    // n) merges n tours from index 0 under the first tour's name.
    const Case cases[] = {
        {"add", [](TWWWGameData &g) { return g.AddTour(2, "Доп"); }, "110|01|1011|00",
         "Тур 1:3 Тур 2:2 Тур 3:4 Доп:2"},
        {"insert", [](TWWWGameData &g) { return g.InsertTour(1, 2, "Н"); }, "110|00|01|1011",
         "Тур 1:3 Н:2 Тур 2:2 Тур 3:4"},
        {"insert past end", [](TWWWGameData &g) { return g.InsertTour(9, 1, "Н"); }, "110|01|1011|0",
         "Тур 1:3 Тур 2:2 Тур 3:4 Н:1"},
        {"remove", [](TWWWGameData &g) { return g.RemoveTour(1); }, "110|1011", "Тур 1:3 Тур 3:4"},
        {"shorten", [](TWWWGameData &g) { return g.SetTourQQ(0, 1); }, "1|01|1011",
         "Тур 1:1 Тур 2:2 Тур 3:4"},
        {"lengthen", [](TWWWGameData &g) { return g.SetTourQQ(1, 4); }, "110|0100|1011",
         "Тур 1:3 Тур 2:4 Тур 3:4"},
        {"same length", [](TWWWGameData &g) { return g.SetTourQQ(1, 2); }, "110|01|1011",
         "Тур 1:3 Тур 2:2 Тур 3:4"},
        {"split", [](TWWWGameData &g) { return g.SplitTour(2, 1); }, "110|01|1|011",
         "Тур 1:3 Тур 2:2 Тур 3:1 Тур 3 (2):3"},
        {"unite", [](TWWWGameData &g) { return g.UniteTours(0, 2); }, "11001|1011", "Тур 1:5 Тур 3:4"},
        {"unite all", [](TWWWGameData &g) { return g.UniteTours(0, 3); }, "110011011", "Тур 1:9"},
    };
    for (const Case &c : cases) {
        auto game = MakeGame({3, 2, 4}, {"110|01|1011", "000|00|0000"});
        ASSERT_TRUE(c.op(*game)) << c.what;
        EXPECT_EQ(Answers(*game, 0), c.after) << c.what;
        EXPECT_EQ(TourLayout(*game), c.layout) << c.what;
        // After every edit, the game-wide question count must stay equal to the sum of the tour
        // lengths.
        int total = 0;
        for (quint16 t = 0; t < game->GetToursCount(); ++t)
            total += game->GetTourQQ(t);
        EXPECT_EQ(game->GetQQAll(), total) << c.what;
    }
}

TEST_F(RavoWWWUnitTest, RefusedTourOperationsChangeNothing)
{
    using Op = std::function<bool(TWWWGameData &)>;
    const std::pair<const char *, Op> cases[] = {
        {"add empty", [](TWWWGameData &g) { return g.AddTour(0, "x"); }},
        {"insert empty", [](TWWWGameData &g) { return g.InsertTour(0, 0, "x"); }},
        {"remove past end", [](TWWWGameData &g) { return g.RemoveTour(2); }},
        {"length 0", [](TWWWGameData &g) { return g.SetTourQQ(0, 0); }},
        {"length past end", [](TWWWGameData &g) { return g.SetTourQQ(2, 3); }},
        {"split at 0", [](TWWWGameData &g) { return g.SplitTour(0, 0); }},
        {"split at length", [](TWWWGameData &g) { return g.SplitTour(0, 3); }},
        {"split past end", [](TWWWGameData &g) { return g.SplitTour(2, 1); }},
        {"unite one", [](TWWWGameData &g) { return g.UniteTours(0, 1); }},
        {"unite past end", [](TWWWGameData &g) { return g.UniteTours(1, 2); }},
        {"current past end", [](TWWWGameData &g) { return g.SetCurTour(3); }},
        {"rename past end", [](TWWWGameData &g) { return g.SetTourName(2, "x"); }},
    };
    for (const auto &[what, op] : cases) {
        // Each refused call starts from a fresh game with tour 2 current. The call must return
        // false and leave the answers, the layout, the current tour and the 5 questions untouched.
        auto game = MakeGame({3, 2}, {"110|01"});
        game->SetCurTour(2);
        EXPECT_FALSE(op(*game)) << what;
        EXPECT_EQ(Answers(*game, 0), "110|01") << what;
        EXPECT_EQ(TourLayout(*game), "Тур 1:3 Тур 2:2") << what;
        EXPECT_EQ(game->GetCurTour(), 2) << what;
        EXPECT_EQ(game->GetQQAll(), 5) << what;
    }
}

TEST_F(RavoWWWUnitTest, QuestionLimitIsCheckedBeforeChanging)
{
    // The game holds at most 65535 questions. 65000 + 536 would make 65536 and throws before
    // anything changes; 65000 + 535 fits exactly.
    auto game = MakeGame({65000}, {"1"});
    EXPECT_THROW(game->AddTour(536, "x"), RangeError);
    game->AddTour(535, "x");
    // 65001 + 535 and 65535 + 1 both pass the limit. Both throws leave the two tours and the
    // answer to question 0 in place.
    EXPECT_THROW(game->SetTourQQ(0, 65001), RangeError);
    EXPECT_THROW(game->InsertTour(0, 1, "y"), RangeError);
    EXPECT_EQ(game->GetQQAll(), 65535);
    EXPECT_EQ(game->GetToursCount(), 2);
    EXPECT_TRUE(game->WWWTeamAll(0)->GetQuestAll(0));
    // Uniting the two tours keeps the total, so it is allowed at the limit.
    EXPECT_TRUE(game->UniteTours(0, 2));
    EXPECT_EQ(game->GetTourQQ(0), 65535);
}

TEST_F(RavoWWWUnitTest, CurrentTourIsClampedAndKeepsItsNumber)
{
    auto game = MakeGame({12, 12, 12}, {});
    // Tour 2 of three 12-question tours starts at question 12.
    ASSERT_TRUE(game->SetCurTour(2));
    EXPECT_EQ(game->GetQQ(), 12);
    EXPECT_EQ(game->GetStartQuest(), 12);
    // Removing the current tour leaves only one tour, so the current number is clamped to 1, which
    // is now the first tour.
    game->RemoveTour(2);
    game->RemoveTour(1);
    EXPECT_EQ(game->GetCurTour(), 1);
    EXPECT_EQ(game->GetStartQuest(), 0);

    auto split = MakeGame({12}, {});
    split->SetCurTour(1);
    // The current tour keeps its number, not the tour it pointed to. After the split, tour 1 is
    // the 5-question head. After a 4-question tour is inserted at the front, tour 2 is that same
    // head, starting at question 4.
    split->SplitTour(0, 5);
    EXPECT_EQ(TourLayout(*split), "Тур 1:5 Тур 1 (2):7");
    EXPECT_EQ(split->GetCurTour(), 1);
    EXPECT_EQ(split->GetQQ(), 5);
    split->SetCurTour(2);
    split->InsertTour(0, 4, "Новый");
    EXPECT_EQ(split->GetCurTour(), 2);
    EXPECT_EQ(split->GetStartQuest(), 4);
    // With every tour removed, the current tour drops to 0 and the view has no questions.
    split->RemoveTour(0);
    split->RemoveTour(0);
    split->RemoveTour(0);
    EXPECT_EQ(split->GetCurTour(), 0);
    EXPECT_EQ(split->GetQQ(), 0);
}

TEST_F(RavoWWWUnitTest, NewToursReachTeamsOfEveryGroup)
{
    // Team 0 goes into group A, so the view of group A holds only team 0 and leaves team 1 outside
    // it. A new tour must still reach team 1, giving it three empty answers and room for question
    // 4.
    auto game = MakeGame({2}, {"11", "10"});
    game->AddGroup(std::make_unique<TGroupData>("A"));
    game->GetTeamDataAll(0)->SetGroup(game->GetGroup(0));
    game->SetCurGroup(1);
    ASSERT_EQ(game->GetQT(), 1);
    game->AddTour(3, "x");
    EXPECT_EQ(Answers(*game, 1), "10|000");
    EXPECT_TRUE(game->WWWTeamAll(1)->SetQuestAll(4, true));
}

TEST_F(RavoWWWUnitTest, AnswersByCurrentTourAndWithoutParent)
{
    // Team 0's answers in tour 2 are 0 then 1. GetQuest and SetQuest count from the current tour's
    // first question, so index 1 is the game's question 3 and index 0 is question 2.
    auto game = MakeGame({2, 2}, {"00|01"});
    auto *team = game->WWWTeamAll(0);
    game->SetCurTour(2);
    EXPECT_TRUE(team->GetQuest(1));
    EXPECT_TRUE(team->SetQuest(0, true));
    EXPECT_EQ(Answers(*game, 0), "00|11");
    EXPECT_FALSE(team->GetQuest(2)); // beyond the game: a log line, not a failure
    EXPECT_FALSE(team->SetQuestAll(4, true));

    // Answers are read and set through the game, so a team with no game can do neither;
    // InitDataBuffer is still called on it.
    TWWWTeamData orphan(nullptr);
    orphan.SetQuestCount(3);
    EXPECT_FALSE(orphan.SetQuestAll(0, true));
    EXPECT_FALSE(orphan.GetQuestAll(0));
    orphan.InitDataBuffer();
}

TEST_F(RavoWWWUnitTest, CopyCarriesAnswersToursAndCounts)
{
    auto game = MakeGame({3, 2}, {"110|01", "001|11"});
    game->SetCurTour(2);
    // The counted state travels with the copy: the rating sum, the taken count and the place match
    // the original's.
    game->CountResult(0, 0, true, false);
    const std::unique_ptr<TWWWGameData> copy = game->GetWWWCopy();
    TWWWGameData *classic = copy.get();
    EXPECT_EQ(TourLayout(*classic), "Тур 1:3 Тур 2:2");
    EXPECT_EQ(classic->GetCurTour(), 2);
    EXPECT_EQ(classic->GetStartQuest(), 3);
    EXPECT_EQ(Answers(*classic, 1), "001|11");
    const auto *team = classic->WWWTeamAll(1);
    EXPECT_EQ(team->SumRating, game->WWWTeamAll(1)->SumRating);
    EXPECT_EQ(team->TakenQuest, 2);
    EXPECT_EQ(team->PlaceMin, 1);
    // The copied teams belong to the copy, not to the game they came from.
    EXPECT_EQ(team->GetParent(), copy.get());

    // Edits to the copy must reach neither the original's answers nor its tour names.
    classic->WWWTeamAll(0)->SetQuestAll(0, false);
    classic->SetTourName(0, "Другой");
    EXPECT_EQ(Answers(*game, 0), "110|01");
    EXPECT_EQ(game->GetTourName(0), "Тур 1");
}

TEST_F(RavoWWWUnitTest, RegistrationTakenOverGetsEmptyAnswers)
{
    // Teams taken over from a game with another tour layout get empty answers sized to this game's
    // 3 + 1 questions.
    auto source = MakeGame({2}, {"11"});
    auto game = MakeGame({3, 1}, {});
    game->CopyTeamsData(source.get());
    EXPECT_EQ(Answers(*game, 0), "000|0");
}

TEST_F(RavoWWWUnitTest, CastsRefuseAnotherKind)
{
    // A game kind other than the classic one, which refuses every team as its own.
    class OtherGame : public TGameData
    {
    public:
        std::unique_ptr<TTeamData> CreateTeamData() override { return nullptr; }
        std::unique_ptr<TGameData> GetCopy() const override { return nullptr; }

    protected:
        bool IsOwnKind(const TTeamData &) const override { return false; }
    };
    OtherGame other;
    TWWWGameData classic;
    // The cast passes null through, returns a classic game unchanged and throws RangeError for any
    // other kind.
    EXPECT_EQ(AsWWWGameData(static_cast<TGameData *>(nullptr)), nullptr);
    EXPECT_EQ(AsWWWGameData(static_cast<TGameData *>(&classic)), &classic);
    EXPECT_THROW(AsWWWGameData(static_cast<TGameData *>(&other)), RangeError);
    // A classic team belongs to a classic game only: it reads its answers through its game
    // unchecked.
    EXPECT_THROW(classic.CreateTeamData()->GetCopy(&other), RangeError);
}
