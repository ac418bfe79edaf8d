/*
 * Checks the digit-entry rules against small games and plain geometry. The rules covered are the
 * question offered first in a tour, and how a typed question or team number is corrected and what
 * Enter then does on each page. They also include finding which numbered cell lies under a point,
 * fitting a font to a cell, line actions and single toggles on answers, and the keys a number
 * field accepts. Each test compares results case by case under SCOPED_TRACE, so a failure names
 * its case.
 */
#include "ravo/entry/rules/DigitRules.h"

#include "tests/support/core/TestGames.h"

#include <gtest/gtest.h>

using namespace Ravo;

using namespace DigitRules;

TEST(DigitRulesTest, StartQuestionFollowsTheLastQuestionTaken)
{
    struct TCase
    {
        const char *name;
        std::vector<int> tours;
        QStringList rows;
        int expected;
        // Tour 1 unless a case says otherwise; the game without tours uses 0.
        quint16 tour = 1;
    };
    // The expected question is one past the highest question any team took in the current tour,
    // and 1 when nothing was taken or the tour's last question was. In the gap case the last
    // question taken is 5, so 6. In the second tour of two, the question is counted within that
    // tour, so "0100" gives 3.
    const TCase cases[] = {
        {"nothing taken", {12}, {"000000000000", "000000000000"}, 1},
        {"questions 1 to 5 of 12", {12}, {"111110000000", "101010000000"}, 6},
        {"the last question taken", {12}, {"100000000000", "000000000001"}, 1},
        {"a gap before the last taken", {8}, {"01001000", "00000000"}, 6},
        {"the first tour of two", {4, 4}, {"0100 1111"}, 3, 1},
        {"the second tour of two", {4, 4}, {"1111 0100"}, 3, 2},
        {"a game without tours", {}, {""}, 1, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto game = MakeGame(c.tours, c.rows);
        game->SetCurTour(c.tour);
        EXPECT_EQ(StartQuestion(*game), c.expected);
    }
}

TEST(DigitRulesTest, EnterCorrectsOrActsByPageAndField)
{
    struct TCase
    {
        const char *name;
        TField field;
        int typed;
        int value;
        bool corrected;
        TEnterEffect onQuestionsPage;
        TEnterEffect onTeamsPage;
    };
    // Team numbers in the view: 2 and 3 (team 1 is outside the chosen group).
    const TCase cases[] = {
        {"empty question field", TField::Question, 0, 1, true, TEnterEffect::None, TEnterEffect::None},
        {"question above the count", TField::Question, 99, 12, true, TEnterEffect::None, TEnterEffect::None},
        {"a question of the tour", TField::Question, 7, 7, false, TEnterEffect::Redraw, TEnterEffect::Toggle},
        {"the last question", TField::Question, 12, 12, false, TEnterEffect::Redraw, TEnterEffect::Toggle},
        {"empty team field", TField::Team, 0, 1, true, TEnterEffect::None, TEnterEffect::None},
        {"a number outside the view", TField::Team, 1, 1, true, TEnterEffect::None, TEnterEffect::None},
        {"a number above every team", TField::Team, 9, 1, true, TEnterEffect::None, TEnterEffect::None},
        {"a team's number, not its position", TField::Team, 3, 2, false, TEnterEffect::Toggle, TEnterEffect::Redraw},
    };
    auto game = MakeGame({12}, {"0", "0", "0"});
    PutInGroup(*game, 1, QStringLiteral("A"));
    PutInGroup(*game, 2, QStringLiteral("A"));
    game->SetCurGroup(1);
    // Only teams 2 and 3 are in the current group, so the view holds two teams.
    ASSERT_EQ(game->GetQT(), 2);
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Corrections follow the cases: an empty field or a team number outside the view becomes
        // 1, and a question above the count becomes 12. Team 3 is the second team in view, so it
        // gives position 2 without being corrected.
        const TEntered entered = c.field == TField::Question ? EnterQuestion(c.typed, 12) : EnterTeam(c.typed, *game);
        EXPECT_EQ(entered.value, c.value);
        EXPECT_EQ(entered.corrected, c.corrected);
        // A corrected entry does nothing on either page. An uncorrected question redraws the
        // Questions page and toggles on the Teams page, and a team does the reverse.
        EXPECT_EQ(EnterEffect(TPage::Questions, c.field, entered.corrected), c.onQuestionsPage);
        EXPECT_EQ(EnterEffect(TPage::Teams, c.field, entered.corrected), c.onTeamsPage);
    }
}

TEST(DigitRulesTest, PointerFindsTheItemOfItsCell)
{
    struct TCase
    {
        const char *name;
        int count;
        QSize picture;
        QPoint pointer;
        int expected;
    };
    // 23 items in 300 by 90 make ten 30-pixel columns and three rows, so a point is item row × 10
    // + column + 1. (35, 65) is row 2, column 1, so item 22, while (95, 65) would be item 24, past
    // the count, so 0. At 309 wide the cells stay 30 wide and the last 9 pixels hit nothing.
    const TCase cases[] = {
        {"first cell", 23, {300, 90}, {5, 5}, 1},
        {"tenth cell", 23, {300, 90}, {295, 5}, 10},
        {"third row", 23, {300, 90}, {35, 65}, 22},
        {"last item", 23, {300, 90}, {65, 89}, 23},
        {"an empty cell after the last item", 23, {300, 90}, {95, 65}, 0},
        {"the strip right of the tenth column", 23, {309, 90}, {305, 5}, 0},
        {"left of the picture", 23, {300, 90}, {-1, 5}, 0},
        {"below the picture", 23, {300, 90}, {5, 90}, 0},
        {"no items", 0, {300, 90}, {5, 5}, 0},
        {"3,000 teams in a small picture", 3000, {300, 200}, {5, 0}, 0},
        {"a picture narrower than ten pixels", 5, {9, 90}, {0, 0}, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TCellGrid grid = CellGrid(c.count, c.picture);
        EXPECT_EQ(ItemAt(grid, c.pointer, c.picture), c.expected);
    }
    const TCellGrid grid = CellGrid(23, {300, 90});
    EXPECT_EQ(grid.rows, 3);
    // Item 23 is row 2, column 2, so its cell starts at 60, 60.
    EXPECT_EQ(CellRect(grid, 23), QRect(60, 60, 30, 30));
}

TEST(DigitRulesTest, FontGrowsToTheCellWithACeiling)
{
    // A font whose letters are as wide and as high as its size.
    const auto measure = [](int size, const QString &text) { return QSize(size * int(text.size()), size); };
    // The size is the largest at which the text fits both ways. "OO" at 15 is exactly 30 wide, and
    // "OOO" could reach 10 by width but is held to 8 by the height.
    EXPECT_EQ(FitFontSize(measure, QStringLiteral("OO"), {30, 30}), 15);
    EXPECT_EQ(FitFontSize(measure, QStringLiteral("OOO"), {30, 8}), 8);
    // An empty cell still gets size 1.
    EXPECT_EQ(FitFontSize(measure, QStringLiteral("OO"), {0, 0}), 1);
    // "OO" stays below 40 pixels however large the cell.
    EXPECT_EQ(FitFontSize(measure, QStringLiteral("OO"), {1000, 1000}), 19);
    const auto flat = [](int, const QString &) { return QSize(1, 1); };
    // A text whose measure never grows stops at MaxFontSize.
    EXPECT_EQ(FitFontSize(flat, QStringLiteral("OO"), {1000, 1000}), MaxFontSize);
}

TEST(DigitRulesTest, LineActionsAndTogglesStayInsideTheViewAndTour)
{
    auto game = MakeGame({3, 2}, {"010 11", "000 00", "110 00"});
    game->SetCurTour(1);
    ApplyLine(*game, TPage::Questions, 2, 0, TQuestionAction::Inverse);
    ApplyLine(*game, TPage::Teams, 0, 2, TQuestionAction::AllPlus);
    ApplyLine(*game, TPage::Teams, 0, 3, TQuestionAction::AllMinus);
    // Zero and four lie outside both the three teams and the tour's three questions, so these
    // toggles return false and change nothing, while (1, 3) is inside.
    EXPECT_FALSE(ToggleAnswer(*game, 4, 1));
    EXPECT_FALSE(ToggleAnswer(*game, 1, 4));
    EXPECT_FALSE(ToggleAnswer(*game, 0, 1));
    EXPECT_TRUE(ToggleAnswer(*game, 1, 3));
    ApplyLine(*game, TPage::Questions, 9, 0, TQuestionAction::AllPlus);
    const auto *t1 = game->WWWTeam(0);
    const auto *t2 = game->WWWTeam(1);
    const auto *t3 = game->WWWTeam(2);
    const auto answers = [](const TWWWTeamData *team) {
        QString text;
        for (quint16 q = 0; q < 5; ++q)
            text += team->GetQuestAll(q) ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    };
    // The last two characters, the second tour, are the same as at the start for every team, since
    // the current tour is the first.
    EXPECT_EQ(answers(t1), QStringLiteral("00111"));
    EXPECT_EQ(answers(t2), QStringLiteral("11100"));
    EXPECT_EQ(answers(t3), QStringLiteral("00000"));
}

TEST(DigitRulesTest, NumberFieldsTakeDigitsAndBackspaceOnly)
{
    for (QChar c : QStringLiteral("0123456789\b"))
        EXPECT_TRUE(AcceptsKeyChar(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("S+-*a Ы"))
        EXPECT_FALSE(AcceptsKeyChar(c)) << int(c.unicode());
    // Zero still takes one digit.
    EXPECT_EQ(DigitsFor(0), 1);
    EXPECT_EQ(DigitsFor(999), 3);
    EXPECT_EQ(DigitsFor(5000), 4);
}
