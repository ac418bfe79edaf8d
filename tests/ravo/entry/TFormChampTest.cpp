/*
 * Tests the championship window TFormChamp, which sums saved games into a results table, and its
 * settings dialog TFormChampSett. The fixture writes two three-question games of the same two
 * teams into a temporary folder and shows the form. A game is added by giving its path to the
 * scripted chooser and then clicking AddGameButton. Tables are read back as one space-joined
 * string per row. A modal dialog is answered by a WhenModal script registered before the click
 * that opens it, and messages and settings are read from FakeRavoServices.
 */
#include "ravo/entry/TFormChamp.h"

#include "core/text/Cp1251.h"
#include "ravo/entry/TFormChampSett.h"
#include "ravo/output/TFormPrint.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "tests/ravo/support/FakeRavoServices.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/ScriptedFileChooser.h"
#include "tests/support/gui/TypeText.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

// Two games of the same two teams, the second with one team's name and town in other letters.
// The settings rate a question by its misses.
QStringList WriteTwoGames(const QTemporaryDir &dir)
{
    // The first team's name and town differ only in letter case between the two games. The results
    // still count them as one team with two games.
    const std::vector<std::vector<std::pair<QString, QString>>> games = {
        {{QStringLiteral("Знатоки"), QStringLiteral("Москва")}, {QStringLiteral("Эрудит"), QStringLiteral("Тула")}},
        {{QStringLiteral("ЗНАТОКИ"), QStringLiteral("москва")}, {QStringLiteral("Эрудит"), QStringLiteral("Тула")}}};
    // Team 1 takes 3 then 2 questions (5 in all), team 2 takes 1 then 3 (4). Rating a question by
    // its misses: game 1's questions 2 and 3 were missed once, which gives team 1 a rating of 2.
    // Game 2's question 3 gives team 2 a rating of 1. Hence 5/2 and 4/1.
    const std::vector<QStringList> answers = {{"111", "100"}, {"110", "111"}};
    QStringList files;
    for (size_t g = 0; g < games.size(); ++g) {
        auto game = MakeGame({3}, answers[g]);
        game->SetGameName(QStringLiteral("Игра %1").arg(g + 1));
        for (quint16 t = 0; t < 2; ++t) {
            game->GetTeamDataAll(t)->Team = games[g][t].first;
            game->GetTeamDataAll(t)->Town = games[g][t].second;
        }
        // Files are named game1.cgk and game2.cgk, and the games are named to match.
        files << dir.filePath(QStringLiteral("game%1.cgk").arg(g + 1));
        EXPECT_TRUE(game->SaveFile(files.last(), 0));
    }
    return files;
}

QStringList RowTexts(const QTableWidget &grid)
{
    QStringList rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c)
            cells << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

class TFormChampTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_files = WriteTwoGames(m_dir);
        m_form = std::make_unique<TFormChamp>(nullptr, m_services);
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    }

    // Each path is given to the chooser before the click, so the dialog the button opens returns
    // it.
    void AddGames(const QStringList &files)
    {
        for (const QString &file : files) {
            m_services.Chooser.Choose(file);
            QTest::mouseClick(m_form->AddGameButton, Qt::LeftButton);
        }
    }

    // Members are destroyed in reverse order, so the form goes before the services it was built
    // with, and the folder goes last.
    QTemporaryDir m_dir;
    QStringList m_files;
    FakeRavoServices m_services;
    std::unique_ptr<TFormChamp> m_form;
};

} // namespace

TEST_F(TFormChampTest, AddsGamesCountsByPointsOrScoreAndRemovesAGame)
{
    EXPECT_FALSE(m_form->DelGameButton->isEnabled());
    EXPECT_FALSE(m_form->PrintButton->isEnabled());
    // Before any game the games table already has one row, yet delete and print are off.
    EXPECT_EQ(m_form->GamesTable->rowCount(), 1);
    AddGames(m_files);
    // The date is read from the cell so the expected rows do not depend on it.
    const QString date = m_form->GamesTable->item(0, 2)->text();
    EXPECT_EQ(RowTexts(*m_form->GamesTable), QStringList({QStringLiteral("1 Игра 1 %1 2 3").arg(date),
                                                          QStringLiteral("2 Игра 2 %1 2 3").arg(date)}));
    // Counting by points, both teams tie at place 1 with 16 points.
    EXPECT_EQ(RowTexts(*m_form->ResTable), QStringList({"1 Знатоки Москва 2 16", "1 Эрудит Тула 2 16"}));
    EXPECT_TRUE(m_form->DelGameButton->isEnabled());
    EXPECT_TRUE(m_form->PrintButton->isEnabled());

    QTest::mouseClick(m_form->ScoreCountButton, Qt::LeftButton);
    EXPECT_TRUE(m_form->ScoreCountButton->isChecked());
    EXPECT_FALSE(m_form->PointsCountButton->isChecked());
    EXPECT_EQ(m_form->ResTable->horizontalHeaderItem(4)->text(), QStringLiteral("Вопросы/рейтинг"));
    // Counting by score, the rows show questions/rating and the teams are ranked 5/2 over 4/1.
    EXPECT_EQ(RowTexts(*m_form->ResTable), QStringList({"1 Знатоки Москва 2 5/2", "2 Эрудит Тула 2 4/1"}));

    // The same file again: a message naming it, and the table as it was.
    AddGames({m_files.first()});
    ASSERT_EQ(m_services.Messages.size(), 1);
    EXPECT_TRUE(m_services.Messages.first().contains(m_files.first()));
    EXPECT_EQ(m_form->GamesTable->rowCount(), 2);

    m_form->GamesTable->selectRow(0);
    QTest::mouseClick(m_form->DelGameButton, Qt::LeftButton);
    EXPECT_EQ(m_form->GamesTable->rowCount(), 1);
    // Only game 2 is left: Эрудит 3/1 leads, and the other team shows under that game's spelling.
    EXPECT_EQ(RowTexts(*m_form->ResTable), QStringList({"1 Эрудит Тула 1 3/1", "2 ЗНАТОКИ москва 1 2/0"}));
}

TEST_F(TFormChampTest, SettingsCancelledStillRebuildWithTheSettingsAsTheyAre)
{
    AddGames(m_files);
    QTest::mouseClick(m_form->ScoreCountButton, Qt::LeftButton);
    // The stored number of counted games is changed to 1 behind the dialog's back. Cancelling
    // still rebuilds the table with it, so each team keeps its better game, shown as 1(2).
    m_services.SettingsStore.SetIntParameter(RavoKeys::ChampGames, 1);
    WhenModal<TFormChampSett>([](TFormChampSett &dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("CancelButton")), Qt::LeftButton);
    });
    QTest::mouseClick(m_form->SettingsButton, Qt::LeftButton);
    EXPECT_EQ(RowTexts(*m_form->ResTable), QStringList({"1 Знатоки Москва 1(2) 3/2", "2 Эрудит Тула 1(2) 3/1"}));
}

TEST_F(TFormChampTest, PrintOffersTheChampionshipTableAloneAndWritesItToATextFile)
{
    AddGames(m_files);
    QTest::mouseClick(m_form->ScoreCountButton, Qt::LeftButton);
    m_form->EnterChampName->clear();
    TypeText(m_form->EnterChampName, QStringLiteral("Кубок района"));
    const QString path = m_dir.filePath(QStringLiteral("champ.txt"));
    m_services.Chooser.Choose(path);
    std::vector<bool> enabled;
    bool championshipChosen = false;
    WhenModal<TFormPrint>([&](TFormPrint &chooser) {
        for (QRadioButton *item : chooser.InfoItems)
            enabled.push_back(item->isEnabled());
        // Of the five print items only the championship one is enabled, and it is preselected.
        championshipChosen = chooser.InfoItems[rttChampionship]->isChecked();
        QTest::mouseClick(chooser.FileButton, Qt::LeftButton);
    });
    QTest::mouseClick(m_form->PrintButton, Qt::LeftButton);

    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_TRUE(championshipChosen);
    // The games were chosen through the same dialogs before.
    ASSERT_EQ(m_services.Chooser.requests.size(), 3);
    EXPECT_EQ(m_services.Chooser.requests.back().fileName, QStringLiteral("Кубок района.txt"));
    const QString dots(20, QLatin1Char('.'));
    // The file is CP1251 text with CRLF line ends. Each team line pads the name with dots and
    // gives the first two letters of the town in brackets, then the games played and the score.
    const QStringList expected = {
        QStringLiteral("Ravo: результаты чемпионата"),
        QString(),
        QString(34, QLatin1Char(' ')) + QStringLiteral("Кубок района"),
        QString(),
        QStringLiteral("Результаты чемпионата (подсчет по результатам игр: вопросы/рейтинг)"),
        QString(),
        QStringLiteral("1  .Знатоки..................(Мо)") + dots + QStringLiteral(" [2  игр] 5/2"),
        QStringLiteral("2  .Эрудит...................(Ту)") + dots + QStringLiteral(" [2  игр] 4/1"),
        QString(),
        QStringLiteral("Таблица подготовлена программой Ravo"),
    };
    EXPECT_EQ(Cp1251ToUnicode(ReadFileBytes(path)), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_TRUE(m_services.Messages.isEmpty());
}

TEST_F(TFormChampTest, AtItsSmallestNoButtonOrHeaderTextIsCut)
{
    AddGames(m_files);
    QTest::mouseClick(m_form->ScoreCountButton, Qt::LeftButton);
    // Resizing to 1 by 1 leaves the window at its minimum, which must stay within 1024 pixels and
    // still fit every button and header text.
    m_form->resize(1, 1);
    QApplication::processEvents();
    EXPECT_LE(m_form->width(), 1024);
    for (QToolButton *button : m_form->findChildren<QToolButton *>())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    for (QTableWidget *grid : {m_form->GamesTable, m_form->ResTable})
        for (int c = 0; c < grid->columnCount(); ++c)
            EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c))
                << grid->horizontalHeaderItem(c)->text().toStdString();
}

// The window as it first opens, before any game: both grids' columns already share the grid's
// width as they do once games are in, rather than bunching at its left.
TEST_F(TFormChampTest, TheGridsFillTheirWidthBeforeTheFirstGame)
{
    const auto widths = [this] {
        // Pending events are processed so the column widths are read after layout has run.
        QApplication::processEvents();
        std::vector<int> found;
        for (QTableWidget *grid : {m_form->GamesTable, m_form->ResTable})
            for (int c = 0; c < grid->columnCount(); ++c)
                found.push_back(grid->columnWidth(c));
        return found;
    };
    const std::vector<int> first = widths();
    AddGames({m_files.constFirst()});
    EXPECT_EQ(first, widths());
}

// The settings dialog stores either every field or none. A value it refuses gives one message and
// stores nothing, not even the valid 25 typed into the first place's points. An empty field keeps
// the dialog open without a message. Once every field is valid, OK stores them all and accepts.
TEST(TFormChampSettTest, ARefusedFieldStoresNothingAndAValidOneStoresAll)
{
    FakeRavoServices services;
    TKelSettings &settings = services.SettingsStore;
    TFormChampSett dialog(nullptr, services);
    dialog.show();
    EXPECT_EQ(dialog.EnterExlGames->text(), QString::number(settings.GetIntParameter(RavoKeys::ChampGames)));
    const auto typeInto = [](QLineEdit *field, const QString &text) {
        field->clear();
        QTest::keyClicks(field, text);
    };
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("OKButton"));
    // The settings key for the points given to place 1, which holds 10 until the valid OK.
    const QString points1 = RavoKeys::Numbered(RavoKeys::ChampPoints, 1);

    typeInto(dialog.EnterPlacePoints[0], QStringLiteral("25"));
    typeInto(dialog.EnterExlGames, QStringLiteral("0"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(services.Messages.size(), 1);
    EXPECT_EQ(settings.GetIntParameter(points1), 10);
    EXPECT_TRUE(dialog.isVisible());

    // Letters never get in; an empty field keeps the dialog without a word.
    typeInto(dialog.EnterExlGames, QStringLiteral("x"));
    EXPECT_TRUE(dialog.EnterExlGames->text().isEmpty());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(services.Messages.size(), 1);
    EXPECT_EQ(settings.GetIntParameter(points1), 10);
    EXPECT_TRUE(dialog.isVisible());

    typeInto(dialog.EnterExlGames, QStringLiteral("3"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(settings.GetIntParameter(points1), 25);
    EXPECT_EQ(settings.GetIntParameter(RavoKeys::ChampGames), 3);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
