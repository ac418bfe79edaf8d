#include "gui/board/BoardLayout.h"
#include "core/model/BoardRows.h"

#include <QStringList>

#include <QLocale>

#include <gtest/gtest.h>

#include <vector>

namespace {

ProgrType Row(const QString &name, int q, double placeAvg)
{
    ProgrType row;
    row.Name = name;
    row.Town = QStringLiteral("Город");
    row.Q = q;
    row.PlaceAvg = placeAvg;
    return row;
}

} // namespace

// Moves are matched by view position: two teams with the same name and town keep their own.
TEST(BoardRowsTest, PlaceChangesFollowTheViewPosition)
{
    struct TCase
    {
        double before;
        double now;
        double pr;
        const char *text; // the figure beside the mark
    };
    const TCase cases[] = {
        {3, 2.5, 0.5, ""},      // half a place up: the mark alone
        {2, 4.5, -2.5, "2.5"},  // two and a half down: the size, without its sign
        {5, 3, 2, "2"},
        {4, 5, -1, ""},
        {1, 1, 0, ""},
    };
    std::vector<ProgrType> rows;
    std::vector<double> before;
    for (const TCase &c : cases) {
        rows.push_back(Row(QStringLiteral("Одна и та же"), 1, c.now));
        before.push_back(c.before);
    }
    SetPlaceChanges(rows, before);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(rows[i].Pr, cases[i].pr);
        // A person reads the figure, in the decimal separator of the desktop's language.
        const QString text = QString::fromUtf8(cases[i].text).replace(QLatin1Char('.'), QLocale().decimalPoint());
        EXPECT_EQ(MoveText(rows[i].Pr), text);
    }
}

TEST(BoardRowsTest, SortKeepsTheViewOrderOfEqualPlacesAndRunsAlternate)
{
    std::vector<ProgrType> rows = {Row("a", 3, 2.5), Row("b", 5, 1), Row("c", 3, 2.5), Row("d", 0, 4), Row("e", 3, 2.5)};
    SortByPlace(rows);
    QStringList order;
    for (const ProgrType &row : rows)
        order << row.Name;
    EXPECT_EQ(order, (QStringList{"b", "a", "c", "e", "d"}));

    MarkScoreRuns(rows);
    std::vector<bool> colours;
    for (const ProgrType &row : rows)
        colours.push_back(row.GroupColor);
    EXPECT_EQ(colours, (std::vector<bool>{true, false, false, false, true}));

    // A leader game's points can be negative: the first row still opens a run.
    std::vector<ProgrType> negative = {Row("x", -1, 1), Row("y", -1, 1)};
    MarkScoreRuns(negative);
    EXPECT_TRUE(negative[0].GroupColor);
    EXPECT_TRUE(negative[1].GroupColor);
}

TEST(BoardRowsTest, ScoreAndTeamTextsFollowTheColumns)
{
    ProgrType row = Row(QStringLiteral("Знатоки"), 12, 1);
    row.R = 87;
    EXPECT_EQ(ScoreText(row, false), QStringLiteral("12"));
    EXPECT_EQ(ScoreText(row, true), QStringLiteral("12/87"));

    const BoardColumns brackets = MakeBoardColumns(true, true, false, true);
    EXPECT_EQ(TeamText(row, brackets), QStringLiteral("Знатоки (Город)"));
    EXPECT_DOUBLE_EQ(brackets.TeamX, 0.2);
    EXPECT_DOUBLE_EQ(brackets.ScoreX, 0.85);
    row.Town.clear();
    EXPECT_EQ(TeamText(row, brackets), QStringLiteral("Знатоки"));

    const BoardColumns separate = MakeBoardColumns(false, true, true, false);
    row.Town = QStringLiteral("Город");
    EXPECT_EQ(TeamText(row, separate), QStringLiteral("Знатоки"));
    EXPECT_TRUE(separate.TownColumn);
    EXPECT_DOUBLE_EQ(separate.TeamX, 0.12);
    EXPECT_DOUBLE_EQ(separate.ScoreX, 0.9);
    EXPECT_FALSE(MakeBoardColumns(false, false, true, false).TownColumn);
}
