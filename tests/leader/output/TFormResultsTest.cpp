/*
 * Tests the full-screen results board and its options dialog on a forty-team game whose team and
 * leader points rise in opposite directions. The fixture sets 15 rows per page and turns every
 * display switch off, so page offsets and ordering are predictable. Each test builds a board for a
 * tab number and reads its rows, title, scroll position or rendered picture.
 */
#include "leader/output/TFormLeaderResults.h"

#include "gui/dialogs/TFormResultOptions.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "tests/leader/support/FakeLeaderServices.h"
#include "tests/support/core/TestLeaderGames.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Leader::TFormLeaderResults;

namespace {

// Team i takes i × 10 points as a team and (41 - i) × 10 through its leader, so the two tabs
// rank the teams in opposite orders.
std::unique_ptr<TFLGameData> FortyTeams()
{
    std::vector<TLeaderTeamSpec> teams;
    std::vector<TLeaderThemeSpec> themes(40, TLeaderThemeSpec{QStringLiteral("Т")});
    for (int i = 1; i <= 40; ++i) {
        TLeaderTeamSpec team{QStringLiteral("Команда %1").arg(i)};
        for (int t = 0; t < 40; ++t) {
            // Team i gets "+" in its first i themes as a team and in its first 41 - i themes
            // through its leader. Команда 1 thus has 10 and 400 points.
            team.team << (t < i ? QStringLiteral("+0000") : QStringLiteral("00000"));
            team.leader << (t < 41 - i ? QStringLiteral("+0000") : QStringLiteral("00000"));
        }
        teams.push_back(team);
    }
    auto game = MakeLeaderGame(themes, teams);
    game->SetGameName(QStringLiteral("Финал"));
    return game;
}

class LeaderBoardTest : public ::testing::Test
{
protected:
    LeaderBoardTest()
    {
        m_main.SetGame(FortyTeams());
        // With 15 rows a page over 40 teams, the last full page starts at offset 25.
        m_main.SettingsStore.AddIntParameter(RavoKeys::ResultsPerPage, 15);
        for (const QString &key : {RavoKeys::HiRating, RavoKeys::FSUseCursor, RavoKeys::FSMoveByPage, RavoKeys::FSOutputCity,
                                   RavoKeys::FSSeparateCity})
            m_main.SettingsStore.AddBoolParameter(key, false);
        m_main.SettingsStore.AddIntParameter(RavoKeys::PlaceMode, 0);
    }

    FakeLeaderServices m_main;
};

} // namespace

TEST_F(LeaderBoardTest, RanksByTheTabShownOnlyInAGameWithLeadersAndNamesTheKindInItsTitle)
{
    struct Case
    {
        bool leaders;
        int tab;
        QString first;
        QString title;
    };
    // Tab 0 ranks by team, with Команда 40 first, and tab 1 ranks by leader. On tab 2 every sum
    // ties at 410 and Команда 1 comes first. Without leaders, tab 1 ranks by team, and the title
    // carries no kind.
    for (const Case &c : {Case{true, 1, QStringLiteral("Команда 1"), QStringLiteral("Финал — зачёт лидеров")},
                          Case{true, 0, QStringLiteral("Команда 40"), QStringLiteral("Финал — зачёт команд")},
                          Case{true, 2, QStringLiteral("Команда 1"), QStringLiteral("Финал — команды и лидеры")},
                          Case{false, 1, QStringLiteral("Команда 40"), QStringLiteral("Финал")}}) {
        m_main.EditGame([&](auto &game) { game.SetLeaderOn(c.leaders); });
        TFormLeaderResults board(nullptr, m_main, c.tab);
        board.show();
        ASSERT_EQ(board.Rows().size(), 40u);
        EXPECT_EQ(board.Rows().front().Name, c.first) << c.tab;
        // The name and the kind are joined to form the whole title text.
        EXPECT_EQ(board.Title().Name + board.Title().Kind, c.title);
        EXPECT_TRUE(board.Title().Question.isEmpty());
        // Neither the first row nor any of the checks above uses a group colour.
        EXPECT_FALSE(board.Rows().front().GroupColor);
    }
}

// A game name too long for the title strip is cut; the kind after it stays whole, so that the
// audience still reads which count the board shows.
TEST_F(LeaderBoardTest, ALongNameGivesWayToTheKindInTheTitle)
{
    // A 300-letter name overflows the strip. Only the title strip is cut from the board's picture
    // for comparison.
    const auto titleStrip = [this](bool leaders, int tab) {
        m_main.EditGame([leaders](auto &game) {
            game.SetLeaderOn(leaders);
            game.SetGameName(QString(300, u'Ш'));
        });
        TFormLeaderResults board(nullptr, m_main, tab);
        board.show();
        return board.Picture().copy(0, 0, board.width(), TitleStripHeight(board.height()));
    };
    const QImage teams = titleStrip(true, 0);
    // Different kinds must give different strips, even though the name fills the width.
    EXPECT_NE(teams, titleStrip(true, 1)) << "the two kinds look the same";
    EXPECT_NE(teams, titleStrip(false, 0)) << "the kind was cut away with the name";
}

TEST_F(LeaderBoardTest, PagesThroughTheLeaderRowsByKeysAndClosesByEsc)
{
    TFormLeaderResults board(nullptr, m_main, 0);
    board.show();
    struct Step
    {
        Qt::Key key;
        int offset;
    };
    // PageDown moves 0 to 15, then 15 to 30. Up moves back one row to 29, and Home goes to 0. End
    // goes to 25, which is 40 - 15. PageUp then moves back 15 rows to 10.
    for (const Step &step : {Step{Qt::Key_PageDown, 15}, Step{Qt::Key_PageDown, 30}, Step{Qt::Key_Up, 29}, Step{Qt::Key_Home, 0},
                             Step{Qt::Key_End, 25}, Step{Qt::Key_PageUp, 10}}) {
        QTest::keyClick(&board, step.key);
        EXPECT_EQ(board.Position().OffSet, step.offset) << step.key;
    }
    QTest::keyClick(&board, Qt::Key_Escape);
    EXPECT_FALSE(board.isVisible());
    // Esc closes the board as accepted.
    EXPECT_EQ(board.result(), QDialog::Accepted);
}

TEST_F(LeaderBoardTest, OptionsShowFourSwitchesAndRefuseRowCountsOutsideTenToTwentyFive)
{
    // 9 and 26 lie just outside 10 to 25, and "x" is not a number. Only 12 is taken.
    for (const QString &typed : {QStringLiteral("9"), QStringLiteral("26"), QStringLiteral("x"), QStringLiteral("12")}) {
        m_main.Messages.clear();
        TFormResultOptions form(nullptr, m_main, {});
        form.show();
        int visible = 0;
        for (QCheckBox *box : form.findChildren<QCheckBox *>())
            visible += box->isVisible() ? 1 : 0;
        // The fixture's switches include FSOutputCity and FSSeparateCity, and the dialog shows
        // four of its check boxes.
        EXPECT_EQ(visible, 4);
        // On the mark: a stretched check box takes clicks only on its mark and its text.
        QTest::mouseClick(form.ScrOptUseCursor, Qt::LeftButton, Qt::NoModifier, QPoint(6, form.ScrOptUseCursor->height() / 2));
        form.EnterQTeams->clear();
        QTest::keyClicks(form.EnterQTeams, typed);
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
        const bool taken = typed == QStringLiteral("12");
        EXPECT_EQ(form.isVisible(), !taken) << typed.toStdString();
        EXPECT_EQ(m_main.Messages.size(), taken ? 0 : 1);
        // A refused count leaves the stored 15. The cursor switch clicked earlier is saved only
        // when the dialog is accepted.
        EXPECT_EQ(m_main.SettingsStore.GetIntParameter(RavoKeys::ResultsPerPage), taken ? 12 : 15);
        EXPECT_EQ(m_main.SettingsStore.GetBoolParameter(RavoKeys::FSUseCursor), taken);
    }
}
