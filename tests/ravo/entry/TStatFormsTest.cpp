/*
 * Tests of the two statistics windows: TStatAllForm with figures for the whole game and
 * TStatTeamForm with one team's figures. Each test builds a game in FakeRavoServices. Where team
 * ratings matter, it sets RatingType 0 and calls CountResult before showing a form. The tests then
 * compare the output fields' texts, tips, colours and widths with worked values. Show sizes and
 * paints a form once, as a person opening it would see it.
 */
#include "ravo/entry/TStatAllForm.h"
#include "ravo/entry/TStatTeamForm.h"

#include "ravo/entry/TPaintBox.h"
#include "tests/ravo/support/FakeRavoServices.h"
#include "tests/support/core/DefaultLocale.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/MarkupText.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <QLocale>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

template <typename Form>
std::unique_ptr<Form> Show(FakeRavoServices &services)
{
    // Both form types are built from (parent, services), which lets one template serve them.
    auto form = std::make_unique<Form>(nullptr, services);
    form->resize(800, 500);
    form->show();
    // The pictures are drawn once, as a person opening the window sees them.
    form->grab();
    return form;
}

} // namespace

TEST(TStatFormsTest, GameFiguresFollowThePenaltyLimits)
{
    FakeRavoServices services;
    // Ten teams; the questions are taken by 0, 1, 8, 9 and 10 teams.
    QStringList rows;
    for (int t = 0; t < 10; ++t)
        rows << QStringLiteral("0%1%2%3%4").arg(int(t < 1)).arg(int(t < 8)).arg(int(t < 9)).arg(1);
    services.SetGame(MakeGame({5}, rows));
    services.EditGame([&](auto &game) { game.SetGamePresenter(QStringLiteral("Ведущий игры")); });
    auto form = Show<TStatAllForm>(services);
    EXPECT_EQ(form->OutQT->text(), QStringLiteral("10"));
    EXPECT_EQ(form->OutQQ->text(), QStringLiteral("5"));
    EXPECT_EQ(form->OutLeaderName->text(), QStringLiteral("Ведущий игры"));
    // One question is taken by no team and one by all ten.
    EXPECT_EQ(form->OutCoffin->text(), QStringLiteral("1"));
    EXPECT_EQ(form->OutChild->text(), QStringLiteral("1"));
    EXPECT_EQ(form->OutPenalty->text(), QStringLiteral("4"));
    form->EnterMax->setFocus();
    // Raising EnterMax by one step moves the penalty count from 4 to 5.
    QTest::keyClick(form->EnterMax, Qt::Key_Up);
    EXPECT_EQ(form->OutPenalty->text(), QStringLiteral("5"));
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(services.HelpTopics, QStringList{QStringLiteral("statall.html")});
}

TEST(TStatFormsTest, TeamWindowStepsThroughTheViewWithButtonsAndKeys)
{
    FakeRavoServices services;
    // Set before CountResult, because the ratings checked below are counted with this rating type.
    services.Settings().SetIntParameter(RavoKeys::RatingType, 0);
    // Ratings are misses + 1 in each question: 2, 3, 3 and 4. T1 takes two questions, the higher
    // rated at 3, while T3 takes none.
    services.SetGame(MakeGame({4}, {"1100", "1010", "0000"}));
    services.EditGame([&](auto &game) { game.CountResult(0, 0, true, false); });
    auto form = std::make_unique<TStatTeamForm>(nullptr, services);
    // Team 2 is T3, the last team, so Next is disabled and Prev enabled.
    form->CurTeam = 2;
    form->show();
    EXPECT_EQ(form->OutStatTeam->text(), QStringLiteral("T3"));
    EXPECT_FALSE(form->NextTeam->isEnabled());
    EXPECT_TRUE(form->PrevTeam->isEnabled());
    EXPECT_EQ(form->OutAvRat->text(), QStringLiteral("0"));
    EXPECT_TRUE(form->OutDiff->text().startsWith(QStringLiteral("- 2")));
    // A negative lead shows in red and a positive or zero lead in green (0, 128, 0).
    EXPECT_EQ(form->OutDiff->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(form->OutMaxRat->text(), QStringLiteral("0"));

    QTest::mouseClick(form->PrevTeam, Qt::LeftButton);
    // The button steps from T3 to T2 and Up from T2 to T1. PageDown then steps forward to T2.
    QTest::keyClick(form.get(), Qt::Key_Up);
    EXPECT_EQ(form->OutStatTeam->text(), QStringLiteral("T1"));
    EXPECT_FALSE(form->PrevTeam->isEnabled());
    EXPECT_EQ(form->OutStatQ->text(), QStringLiteral("2"));
    EXPECT_EQ(form->OutMaxRat->text(), QStringLiteral("3"));
    EXPECT_EQ(form->OutDiff->palette().color(QPalette::Text), QColor(0, 128, 0));
    QTest::keyClick(form.get(), Qt::Key_PageDown);
    EXPECT_EQ(form->OutStatTeam->text(), QStringLiteral("T2"));
    // Res holds one entry per question of the game.
    ASSERT_EQ(form->Res.size(), 4u);
    EXPECT_FALSE(form->grab().isNull());
}

// A view without teams has every question of its tour among its coffins, its children's
// questions and its penalty questions alike; a tour without questions has none.
TEST(TStatFormsTest, BothWindowsOpenOnAnEmptyView)
{
    const struct
    {
        const char *what;
        std::vector<int> tours;
        QStringList rows;
        bool officialOnly;
        const char *count;
    } cases[] = {
        {"no team", {12}, {}, false, "12"},
        {"the official-only filter leaves no team", {12}, {"110000000000", "111111111111"}, true, "12"},
        {"no question", {}, {"", ""}, false, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FakeRavoServices services;
        services.SetGame(MakeGame(c.tours, c.rows));
        // All teams are made unofficial, so the official-only filter leaves an empty view in the
        // second case.
        services.EditGame([](TWWWGameData &game) {
            for (quint16 t = 0; t < game.GetQTAll(); ++t)
                game.GetTeamDataAll(t)->Official = false;
        });
        services.Document.SetOfficialOnly(c.officialOnly);
        auto all = Show<TStatAllForm>(services);
        EXPECT_EQ(all->OutCoffin->text(), QString::fromLatin1(c.count));
        EXPECT_EQ(all->OutChild->text(), QString::fromLatin1(c.count));
        EXPECT_EQ(all->OutPenalty->text(), QString::fromLatin1(c.count));
        auto team = Show<TStatTeamForm>(services);
        EXPECT_FALSE(team->PrevTeam->isEnabled());
        EXPECT_FALSE(team->NextTeam->isEnabled());
        EXPECT_TRUE(team->OutAvRat->text().isEmpty());
        QTest::keyClick(team.get(), Qt::Key_Down);
        // Down on an empty view keeps the current team at 0.
        EXPECT_EQ(team->CurTeam, 0);
    }
}

// A game taken in from elsewhere and never registered has no date: its field stays empty rather
// than showing the first day of the date count.
TEST(TStatFormsTest, AGameWithoutADateShowsNone)
{
    FakeRavoServices services;
    services.SetGame(MakeGame({2}, {QStringLiteral("10")}));
    // MakeGame leaves the date at 0, which is the case under test.
    ASSERT_EQ(services.Game().GetDate(), 0);
    auto form = Show<TStatAllForm>(services);
    EXPECT_TRUE(form->OutDate->text().isEmpty()) << form->OutDate->text().toStdString();
    EXPECT_TRUE(form->OutDate->toolTip().isEmpty());
}

// The game's identity comes from its file: markup in it shows as text in the fields' tips.
TEST(TStatFormsTest, MarkupInTheGameNameShowsAsTextInItsTip)
{
    const TMarkupText markup;
    FakeRavoServices services;
    services.SetGame(MakeGame({2}, {QStringLiteral("10")}));
    services.EditGame([&](auto &game) { game.SetGameName(markup.Around(QStringLiteral("Игра"))); });
    auto form = Show<TStatAllForm>(services);
    // Rests the mouse on the tour name field and returns the tooltip label that appears, or null.
    QLabel *tip = RestMouseOn(*form->OutTourName);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(ReadableText(*tip), markup.Around(QStringLiteral("Игра")));
    EXPECT_FALSE(DrawsMarkupPicture(*tip));
    // Hides the tip so it does not linger into later tests.
    QToolTip::hideText();
}

// At the window's start size every figure shows whole, the longest lead too.
TEST(TStatFormsTest, TheTeamFiguresShowWhole)
{
    FakeRavoServices services;
    services.Settings().SetIntParameter(RavoKeys::RatingType, 0);
    // Ratings here are 2, 3 and 4. The taken average is (2 + 3 + 2) / 3 ≈ 2.3333 and T3's average
    // is 0, which gives the longest lead, - 2.3333.
    services.SetGame(MakeGame({3}, {"110", "100", "000"}));
    services.EditGame([&](auto &game) { game.CountResult(0, 0, true, false); });
    auto form = std::make_unique<TStatTeamForm>(nullptr, services);
    form->CurTeam = 2;
    form->show();
    // Events are processed so layouts have sized the fields before their widths are measured.
    QApplication::processEvents();
    EXPECT_EQ(form->OutDiff->text(), QStringLiteral("- 2") + QLocale().decimalPoint() + QStringLiteral("3333"));
    for (QLineEdit *field : {form->OutMaxRat, form->OutAvGRat, form->OutAvTRat, form->OutAvRat, form->OutDiff})
        EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()) + 8, field->width())
            << field->objectName().toStdString() << " \"" << field->text().toStdString() << '"';
}

// The averages as a Russian desktop shows them: their shortest decimal text with a decimal comma,
// cut to six characters.
TEST(TStatFormsTest, TheAveragesShowTheirShortestDecimalTextInTheUsersNumberFormat)
{
    // The Russian locale becomes the default, so the expected texts carry a decimal comma.
    const TDefaultLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
    struct TCase
    {
        QStringList rows;
        quint16 team;
        const char *average, *gameAverage, *takenAverage, *lead;
    };
    // Ratings (misses + 1): 1, 1, 2, 2, 2 in the first game; 2, 3, 3, 4 in the second.
    const TCase cases[] = {
        {{"11111", "11000", "11111"}, 0, "1,6", "1,6", "1,5", "+ 0,1"},
        {{"11111", "11000", "11111"}, 1, "1", "1,6", "1,5", "- 0,5"},
        {{"1100", "1010", "0000"}, 0, "2,5", "3", "2,5", "+ 0"},
        {{"1100", "1010", "0000"}, 2, "0", "3", "2,5", "- 2,5"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.rows.join(u' ').toStdString() + " " + std::to_string(c.team));
        FakeRavoServices services;
        services.Settings().SetIntParameter(RavoKeys::RatingType, 0);
        // The tour gets as many questions as the first row has characters.
        services.SetGame(MakeGame({int(c.rows[0].size())}, c.rows));
        services.EditGame([&](auto &game) { game.CountResult(0, 0, true, false); });
        auto form = std::make_unique<TStatTeamForm>(nullptr, services);
        form->CurTeam = c.team;
        form->show();
        EXPECT_EQ(form->OutAvRat->text(), QString::fromUtf8(c.average));
        EXPECT_EQ(form->OutAvGRat->text(), QString::fromUtf8(c.gameAverage));
        EXPECT_EQ(form->OutAvTRat->text(), QString::fromUtf8(c.takenAverage));
        EXPECT_EQ(form->OutDiff->text(), QString::fromUtf8(c.lead));
    }
}
