// Every output of Ravo32 shows one count: the game counted as the window shows it, to its last
// question with its count settings, whatever was changed since the last count and whether the
// automatic count is on. A game whose chosen group holds no team shows all teams, and undo and
// redo show the figures the window showed after the edit.

#include "core/text/Cp1251.h"
#include "gui/print/SheetLayout.h"
#include "ravo/entry/TFormResults.h"
#include "ravo/output/TFormReport.h"
#include "ravo/output/report/ReportScript.h"
#include "ravo/output/report/ReportsFile.h"
#include "ravo/output/sheet/ResultSheet.h"
#include "ravo/output/text/TextExport.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRibbon.h"
#include "tests/ravo/support/ScorerSteps.h"
#include "tests/support/core/LiteralRanking.h"
#include "tests/support/core/PdfText.h"
#include "tests/support/core/TestGames.h"

#include <QDateTime>
#include <QDir>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>

using namespace Ravo;

namespace {

// After question 2 the first team leads; after all six, the third.
const QStringList Answers = {QStringLiteral("110000"), QStringLiteral("100000"), QStringLiteral("001111")};

// Turns CRLF and bare CR into LF and trims, so the report window's text and the generated report
// compare regardless of line endings.
QString Lines(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').trimmed();
}

std::map<QString, QString> CellTexts(const TXlsxSheet &sheet)
{
    // Only the texts are kept, so the two workbooks compare by content and not by formatting.
    std::map<QString, QString> texts;
    for (const auto &[name, cell] : sheet.Cells)
        texts[name] = cell.Text;
    return texts;
}

class CountedOutputsTest : public ScorerStepsFixture
{
protected:
    TFormMain &StartWith(std::unique_ptr<TWWWGameData> game)
    {
        TFormMain &main = StartProgram();
        // Opens the game through the document, the same way an edit is made, with "Старт" as its
        // comment.
        main.Document().OpenGame(std::move(game), {.comment = QStringLiteral("Старт")});
        return main;
    }

    // The game as the window shows it, counted here by the reference ranking.
    std::unique_ptr<TWWWGameData> ExpectedGame()
    {
        const TRavoDocument &document = m_window->Document();
        std::unique_ptr<TWWWGameData> game = document.GameCopy();
        const TRavoDocument::TCountSettings &count = document.CountSettings();
        LiteralRanking::CountResult(*game, document.LastQuestion(), count.ratingKind, count.hiRating,
                                    count.sortByRating);
        return game;
    }
    TTextExportSource SourceOf(const TWWWGameData &game)
    {
        // The source only points at the game, so the game must outlive every use of the source.
        TTextExportSource source;
        source.game = &game;
        source.ratingType = m_window->Document().CountSettings().ratingKind;
        source.qres = m_window->Document().LastQuestion();
        return source;
    }

    // The first built-in report, generated in the report window.
    QString ReportText()
    {
        QString text;
        // The handler is registered before the click because the report window is modal and the
        // click does not return until it is closed.
        WhenModal<TFormReport>([&text](TFormReport &form) {
            form.Table->setCurrentCell(0, 0);
            QTest::mouseClick(form.GenerateButton, Qt::LeftButton);
            text = form.Result->toPlainText();
            QTest::mouseClick(form.OKButton, Qt::LeftButton);
        });
        ClickButtonOf(m_window->Actions().ActReport);
        return text;
    }

    std::vector<ProgrType> BoardRows()
    {
        std::vector<ProgrType> rows;
        WhenModal<TFormResults>([&rows](TFormResults &board) {
            rows = board.Rows();
            // F10 both opens the board (Press below) and closes it again from inside the modal
            // handler.
            QTest::keyClick(&board, Qt::Key_F10);
        });
        Press(Qt::Key_F10);
        return rows;
    }

    // The output chooser asks before it writes results counted short of the last question.
    void ConfirmShortCount()
    {
        if (m_window->Document().LastQuestion() != m_window->Game().GetQQ())
            PressInMessageBox(QMessageBox::Yes);
    }

    // Every output against the one count of the game as shown.
    void ExpectEveryOutputCounted(const QString &step)
    {
        SCOPED_TRACE(step.toStdString());
        const std::unique_ptr<TWWWGameData> expected = ExpectedGame();
        const TTextExportSource source = SourceOf(*expected);
        // Each text output is saved through the window, decoded from CP1251 and compared with
        // ResultText built from the reference count.
        for (const TResultTableType type : {rttTourResults, rttPlusMinus, rttTakenQuestions, rttQuestionRatings}) {
            ConfirmShortCount();
            const QString name = QStringLiteral("%1-%2.txt").arg(step).arg(type);
            EXPECT_EQ(Cp1251ToUnicode(SaveText(type, name)), ResultText(type, source)) << "text type " << type;
        }
        ConfirmShortCount();
        const TXlsxSheet workbook = ExportWorkbook(rttTourResults);
        QDir().mkpath(Path(QStringLiteral("expected")));
        // The expected workbook is written into its own "expected" folder, away from the exported
        // one, and only the cell texts are compared.
        const TSheetExport written = WriteSheetWorkbook(ResultSheetTable(rttTourResults, source),
                                                        Path(QStringLiteral("expected")), QDateTime::currentDateTime());
        EXPECT_EQ(CellTexts(workbook), CellTexts(ReadXlsxSheet(written.Path))) << "workbook";

        ConfirmShortCount();
        const QString pdf = step + QStringLiteral(".pdf");
        PrintToPdf(rttTourResults, pdf);
        const QString page = PdfPageText(Path(pdf), 1);
        qsizetype from = 0;
        // Teams are matched in place order. Each search starts where the previous match ended, so
        // the printed order is checked as well as each line.
        for (const TWWWTeamData *team : PlaceOrder(*expected)) {
            // One printed line per team: place and dot, team name, then the score and the rating
            // sum separated by a slash at the end of the line.
            const QRegularExpression line(QStringLiteral("^\\s*%1\\.\\s+%2\\s.*\\s%3\\s*/\\s*%4\\s*$")
                                              .arg(team->GetPlace(0), team->Team)
                                              .arg(team->Score)
                                              .arg(team->SumRating),
                                          QRegularExpression::MultilineOption);
            const QRegularExpressionMatch match = line.match(page, from);
            ASSERT_TRUE(match.hasMatch()) << "printed " << team->Team.toStdString() << "\n" << page.toStdString();
            from = match.capturedEnd();
        }

        QString report;
        QString error;
        // Generated from the expected game with the first default report format, and compared with
        // the text the report window produced.
        ASSERT_TRUE(GenerateReport(*expected, TReportsFile::DefaultReports().front().m_format,
                                   m_window->Document().CountSettings().ratingKind, report, error, 0));
        EXPECT_EQ(Lines(ReportText()), Lines(report)) << "report";

        const std::vector<ProgrType> rows = BoardRows();
        const std::vector<const TWWWTeamData *> order = PlaceOrder(*expected);
        ASSERT_EQ(rows.size(), order.size()) << "board";
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Name, order[i]->Team) << "board row " << i;
            EXPECT_EQ(rows[i].Q, order[i]->Score) << "board row " << i;
            EXPECT_EQ(rows[i].R, order[i]->SumRating) << "board row " << i;
            EXPECT_EQ(rows[i].Place, order[i]->GetPlace(0)) << "board row " << i;
        }
    }

    static std::vector<const TWWWTeamData *> PlaceOrder(const TWWWGameData &game)
    {
        // Sized to the team count, and each team goes into the slot given by its SIndex, which
        // yields the teams in ranking order.
        std::vector<const TWWWTeamData *> teams(game.GetQT());
        for (quint16 t = 0; t < game.GetQT(); ++t)
            teams[size_t(game.WWWTeam(t)->SIndex)] = game.WWWTeam(t);
        return teams;
    }
};

} // namespace

TEST_F(CountedOutputsTest, EveryOutputShowsTheGameCountedAsTheWindowShowsIt)
{
    TFormMain &main = StartWith(MakeGame({6}, Answers));
    // Turns the automatic count off, so every output must follow the last count rather than a
    // fresh one.
    ClickButtonOf(main.Actions().ActAutoCount);
    ASSERT_FALSE(main.Document().CountSettings().autoCount);
    struct Change
    {
        const char *what;
        std::function<void()> make;
    };
    // The changes build on one another, and after each one every output is compared again.
    const Change changes[] = {
        {"last-question",
         [&] {
             // Four clicks move the last counted question from 6 down to 2, after which the first
             // team leads.
             for (int i = 0; i < 4; ++i)
                 QTest::mouseClick(main.Ribbon().EnterQMinus, Qt::LeftButton);
             ASSERT_EQ(main.Document().LastQuestion(), 2);
         }},
        {"rating-kind", [&] { ChooseInBox(main.Ribbon().RatingComboBox, 0); }},
        {"answer", [&] { DoubleClickAnswer(1, 1); }},
        {"team-added",
         [&] {
             // The road of a team added over the bus: one edit, counted only as the settings say.
             main.Document().Edit(QStringLiteral("Добавление команды"), [](TWWWGameData &game) {
                 auto team = std::make_unique<TWWWTeamData>(&game);
                 team->Team = QStringLiteral("Новички");
                 team->Town = QStringLiteral("Тверь");
                 const quint16 added = quint16(game.AddTeam(std::move(team)));
                 // The new team is given the first two questions as answered.
                 game.WWWTeamAll(added)->SetQuestAll(0, true);
                 game.WWWTeamAll(added)->SetQuestAll(1, true);
                 // Returning true lets the edit stand.
                 return true;
             });
         }},
    };
    for (const Change &change : changes) {
        change.make();
        ExpectEveryOutputCounted(QString::fromLatin1(change.what));
    }
}

TEST_F(CountedOutputsTest, AGameSavedWithAnEmptyGroupChosenOpensWithAllTeams)
{
    auto game = MakeGame({6}, Answers);
    PutInGroup(*game, 0, QStringLiteral("Высшая"));
    PutInGroup(*game, 1, QStringLiteral("Высшая"));
    game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Пустая")));
    // Group index 2 is the empty one, so the game as saved shows no team.
    game->SetCurGroup(2);
    ASSERT_EQ(game->GetQT(), 0);
    ASSERT_TRUE(game->SaveFile(Path(QStringLiteral("группа.cgk")), 0));

    TFormMain &main = StartProgram();
    Open(QStringLiteral("группа.cgk"));
    // On opening, the empty group is replaced by group 0, and the window, the group box, the grid
    // and the board all show the three teams.
    EXPECT_EQ(main.Game().GetCurGroup(), 0);
    EXPECT_EQ(main.Game().GetQT(), 3);
    EXPECT_EQ(main.Ribbon().GroupsBox->currentIndex(), 0);
    EXPECT_EQ(Grid().Cells().RowCount() - Grid().Cells().FixedRows(), 3);
    EXPECT_EQ(BoardRows().size(), 3u);
}

TEST_F(CountedOutputsTest, RedoOfAJoinShowsTheJoinedTeamsCounted)
{
    // The second game holds two teams, renamed so they differ from the first game's three.
    auto second = MakeGame({6}, {"111000", "000111"});
    for (quint16 t = 0; t < second->GetQTAll(); ++t)
        second->GetTeamDataAll(t)->Team = QStringLiteral("Гости %1").arg(t + 1);
    ASSERT_TRUE(second->SaveFile(Path(QStringLiteral("вторая.cgk")), 0));
    TFormMain &main = StartWith(MakeGame({6}, Answers));
    ClickButtonOf(main.Actions().ActAutoCount);
    ASSERT_FALSE(main.Document().CountSettings().autoCount);
    FillFileDialog(Path(QStringLiteral("вторая.cgk")));
    // Ctrl+M joins the file already filled into the file dialog, giving 3 + 2 = 5 teams.
    Press(Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(main.Game().GetQTAll(), 5);
    const auto figures = [&main] {
        QStringList shown;
        for (quint16 t = 0; t < main.Game().GetQTAll(); ++t) {
            const TWWWTeamData *team = main.Game().WWWTeamAll(t);
            shown << QStringLiteral("%1 %2 %3").arg(team->GetPlace(2)).arg(team->Score).arg(team->SumRating);
        }
        return shown;
    };
    const QStringList joined = figures();
    // Every team here answers at least one question, so "0 0 0" would mark a team that the join
    // left uncounted.
    EXPECT_FALSE(joined.contains(QStringLiteral("0 0 0"))) << joined.join(u'|').toStdString();
    Press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(main.Game().GetQTAll(), 3);
    // Undo leaves three teams. Redo must show the same figures for all five teams as right after
    // the join.
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(figures(), joined);
}
