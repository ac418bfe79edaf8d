// One evening of a scorer, through the real windows from the new game to the championship: the
// teams, tours and groups are registered, the answers go in through the grid's keys and through
// digit entry, and every output is checked against figures worked out here from the answers typed.

#include "core/text/Cp1251.h"
#include "core/text/UserLocale.h"
#include "gui/dialogs/TFormGroups.h"
#include "gui/dialogs/TFormResultOptions.h"
#include "gui/dialogs/TFormTours.h"
#include "gui/print/TFormPreview.h"
#include "gui/registration/TRegGrid.h"
#include "ravo/entry/EntryCommands.h"
#include "ravo/entry/TDigForm.h"
#include "ravo/entry/TFormChamp.h"
#include "ravo/entry/TFormRegTeams.h"
#include "ravo/entry/TFormResults.h"
#include "ravo/output/OutputCommands.h"
#include "ravo/output/ReportCommands.h"
#include "ravo/output/TFormPrint.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TResultsGrid.h"
#include "ravo/shell/TRibbon.h"
#include "tests/ravo/support/ScorerSteps.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/LiteralRanking.h"
#include "tests/support/core/PdfText.h"
#include "tests/support/core/QtPrinters.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/core/XlsxReader.h"
#include "tests/support/gui/RealDialogs.h"
#include "tests/support/gui/TypeText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <numeric>

using namespace Ravo;

namespace {

struct TTeamEntry
{
    QString name;
    QString town;
    QString captain;
    int group; // index into Groups
};

const QString GameName = QStringLiteral("Кубок Твери");
const QString Tournament = QStringLiteral("Осенняя серия");
const QString GameCity = QStringLiteral("Тверь");
const QDate GameDate(2026, 12, 13);
const QStringList TourNames = {QStringLiteral("Разминка"), QStringLiteral("Основной тур"), QStringLiteral("Финал")};
const int TourLength = 4;
const int QuestionCount = 12;
const QStringList Groups = {QStringLiteral("Взрослые"), QStringLiteral("Школьники")};
const std::vector<TTeamEntry> Teams = {
    {QStringLiteral("Знатоки"), QStringLiteral("Москва"), QStringLiteral("Иванов"), 0},
    {QStringLiteral("Эрудиты"), QStringLiteral("Тверь"), QStringLiteral("Петров"), 0},
    {QStringLiteral("Совы"), QStringLiteral("Казань"), QStringLiteral("Сидорова"), 1},
    {QStringLiteral("Ёжики"), QStringLiteral("Тверь"), QStringLiteral("Смирнов"), 1},
    {QStringLiteral("Пятый угол"), QStringLiteral("Клин"), QStringLiteral("Кузнецов"), 0},
};
// By team, the tours apart. The first two teams tie on score and rating and the harder questions
// put the fourth first; the second and third share their places whatever breaks the tie.
const QStringList EveningAnswers = {
    QStringLiteral("1110 1101 0111"), QStringLiteral("1000 1000 1011"), QStringLiteral("0100 0100 1110"),
    QStringLiteral("1111 0100 1111"), QStringLiteral("0100 1011 1001"),
};
// The second variant of the evening: two answers corrected after the game was saved.
const QStringList VariantAnswers = {
    QStringLiteral("1110 1101 0111"), QStringLiteral("1000 1000 1011"), QStringLiteral("0101 0100 1110"),
    QStringLiteral("1111 0100 1111"), QStringLiteral("0100 1011 1000"),
};
// The rating types of the box above the grid. By default a question's rating is the number of
// teams that missed it, and ties go by the harder questions.
const quint8 MissesRating = 1;
const quint8 NoRating = 2;

bool Took(const QStringList &answers, int team, int question)
{
    return QString(answers[team]).remove(QLatin1Char(' ')).at(question) == QLatin1Char('1');
}

int QuestionRating(const QStringList &answers, int question)
{
    int missed = 0;
    for (int team = 0; team < int(answers.size()); ++team)
        missed += Took(answers, team, question) ? 0 : 1;
    return missed;
}

// What the counting must give each team, from the reference ranking over the answers alone.
struct TFigures
{
    int score = 0;
    int rating = 0;
    int placeMin = 0;
    int placeMax = 0;
    int rank = 0;
};

std::vector<TFigures> ExpectedFigures(const QStringList &answers, bool hiRating, quint8 ratingType = MissesRating)
{
    const auto game = MakeGame({int(QString(answers.value(0)).remove(u' ').size())}, answers);
    LiteralRanking::CountResult(*game, 0, ratingType, hiRating, false);
    std::vector<TFigures> figures;
    for (quint16 t = 0; t < game->GetQT(); ++t) {
        const TWWWTeamData *team = game->WWWTeam(t);
        figures.push_back({int(team->Score), int(team->SumRating), int(team->PlaceMin), int(team->PlaceMax), int(team->SIndex)});
    }
    return figures;
}

// Team indices, best place first.
std::vector<int> PlaceOrder(const std::vector<TFigures> &figures)
{
    std::vector<int> order(figures.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&figures](int a, int b) { return figures[a].rank < figures[b].rank; });
    return order;
}

// The answers of some teams to some questions: what a group's or a tour's view holds.
QStringList ViewAnswers(const std::vector<int> &teams, int first, int count)
{
    QStringList rows;
    for (int t : teams)
        rows << QString(EveningAnswers[t]).remove(u' ').mid(first, count);
    return rows;
}

std::vector<int> TeamsOfGroup(int group)
{
    std::vector<int> teams;
    for (int t = 0; t < int(Teams.size()); ++t) {
        if (Teams[t].group == group)
            teams.push_back(t);
    }
    return teams;
}

// The place as shown: by default the lowest of a shared run, or the run as a range.
enum class TPlaces { Lowest, Range };

QString PlaceText(const TFigures &figures, TPlaces places = TPlaces::Lowest)
{
    if (places == TPlaces::Range && figures.placeMax != figures.placeMin)
        return QStringLiteral("%1-%2").arg(figures.placeMin).arg(figures.placeMax);
    return QString::number(figures.placeMin);
}

// Text that a pattern must match as it stands.
QString Literal(const QString &text)
{
    return QRegularExpression::escape(text);
}

QString Padded(const QString &text, QChar fill, int width)
{
    return text + QString(std::max(0, width - int(text.size())), fill);
}

QString Town2(const TTeamEntry &team)
{
    return team.town.left(2);
}

QByteArray FileLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += UnicodeToCp1251(line) + "\r\n";
    return bytes;
}

QString CurrentGameName()
{
    return GameName + QStringLiteral(" [") + Tournament + QLatin1Char(']');
}

// The text file's line with a name, centred in 80 columns.
QString CentredLine(const QString &name)
{
    return QString(std::max(0, (80 - int(name.size())) / 2), QLatin1Char(' ')) + name;
}

// The tour results in an 80-column text file: one line per team in place order.
QStringList TourResultLines(const std::vector<TFigures> &figures, TPlaces places = TPlaces::Lowest)
{
    QStringList lines;
    for (int t : PlaceOrder(figures)) {
        const QString score = QString::number(figures[t].score);
        const QString rating = QString::number(figures[t].rating);
        const int digits = int(score.size() + rating.size());
        lines << QStringLiteral("(") + Padded(PlaceText(figures[t], places), u' ', 5) + QStringLiteral(")-")
                     + Padded(Teams[t].name, u'.', 25) + u'(' + Town2(Teams[t]) + u')' + (digits < 7 ? QStringLiteral(",") : QString())
                     + Padded(Teams[t].captain, u'.', 20) + u'-' + (digits < 6 ? QStringLiteral(" ") : QString())
                     + (digits < 5 ? QStringLiteral(" ") : QString()) + score + u'/' + rating;
    }
    return lines;
}

// The plus/minus table in an 80-column text file: the tens and units of the question numbers,
// then a line of signs per team in registration order.
QStringList PlusMinusLines(const QStringList &answers)
{
    QString tens(34, u' ');
    QString units(34, u' ');
    for (int q = 1; q <= QuestionCount; ++q) {
        tens += QString::number((q % 100) / 10);
        units += QString::number(q % 10);
    }
    QStringList lines{tens, units};
    for (int t = 0; t < int(Teams.size()); ++t) {
        QString signs;
        for (int q = 0; q < QuestionCount; ++q)
            signs += Took(answers, t, q) ? u'+' : u'-';
        lines << Padded(QString::number(t + 1), u' ', 3) + u'.' + Padded(Teams[t].name, u'.', 25) + u'(' + Town2(Teams[t])
                     + QStringLiteral(") ") + signs;
    }
    return lines;
}

// The championship of the games, by points for places (10, 6, 4, 3, 2, 1) or by questions and
// rating over both games, best first. Each game is ranked without the harder-questions
// tie-break, and equal teams share a place.
struct TChampLine
{
    int place = 0;
    int team = 0;
    QString figure; // the points, or questions/rating
};

std::vector<TChampLine> Championship(const std::vector<QStringList> &games, bool byPoints)
{
    const int points[] = {10, 6, 4, 3, 2, 1};
    struct TChampTeam
    {
        int team = 0;
        int points = 0;
        int quest = 0;
        int rating = 0;
        std::pair<int, int> Key(bool byPoints) const { return byPoints ? std::pair(points, 0) : std::pair(quest, rating); }
    };
    std::vector<TChampTeam> teams(Teams.size());
    for (int t = 0; t < int(Teams.size()); ++t)
        teams[t].team = t;
    for (const QStringList &answers : games) {
        const std::vector<TFigures> figures = ExpectedFigures(answers, false);
        for (int t = 0; t < int(Teams.size()); ++t) {
            teams[t].points += figures[t].placeMin <= 6 ? points[figures[t].placeMin - 1] : 0;
            teams[t].quest += figures[t].score;
            teams[t].rating += figures[t].rating;
        }
    }
    std::stable_sort(teams.begin(), teams.end(),
                     [byPoints](const TChampTeam &a, const TChampTeam &b) { return a.Key(byPoints) > b.Key(byPoints); });
    std::vector<TChampLine> lines;
    for (size_t i = 0; i < teams.size(); ++i) {
        const bool shared = i > 0 && teams[i].Key(byPoints) == teams[i - 1].Key(byPoints);
        lines.push_back({shared ? lines.back().place : int(i) + 1, teams[i].team,
                         byPoints ? QString::number(teams[i].points) : QStringLiteral("%1/%2").arg(teams[i].quest).arg(teams[i].rating)});
    }
    return lines;
}

// The championship window's table: place, team, town, games, figure.
QStringList ChampionshipRows(const std::vector<QStringList> &games, bool byPoints)
{
    QStringList rows;
    for (const TChampLine &line : Championship(games, byPoints))
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(line.place)
                    .arg(Teams[line.team].name, Teams[line.team].town, QString::number(games.size()), line.figure);
    return rows;
}

// Whether the text file holds the championship's lines in their order: place, team, town and
// captain in their fields, the games, and the figure at the end.
void ExpectChampionshipText(const QByteArray &file, const std::vector<QStringList> &games, bool byPoints)
{
    const QStringList lines = Cp1251ToUnicode(file).split(QStringLiteral("\r\n"));
    qsizetype at = 0;
    for (const TChampLine &line : Championship(games, byPoints)) {
        const TTeamEntry &team = Teams[line.team];
        const QString start = Padded(QString::number(line.place), u' ', 3) + u'.' + Padded(team.name, u'.', 25) + u'('
                              + Town2(team) + u')' + Padded(team.captain, u'.', 20) + QStringLiteral(" [")
                              + Padded(QString::number(games.size()), u' ', 2);
        while (at < lines.size() && !(lines[at].startsWith(start) && lines[at].endsWith(line.figure)))
            ++at;
        ASSERT_LT(at, lines.size()) << start.toStdString() << "... " << line.figure.toStdString() << "\n"
                                    << Cp1251ToUnicode(file).toStdString();
    }
}

// What the registration must have put into the game, and what a saved game must bring back.
QStringList RegisteredGame(const TWWWGameData &game)
{
    QStringList lines{game.GetGameName(), game.GetGameGroupName(), game.GetGameCity(), game.DateAsStr()};
    for (quint16 tour = 0; tour < game.GetToursCount(); ++tour)
        lines << QStringLiteral("тур %1 %2").arg(game.GetTourQQ(tour)).arg(game.GetTourName(tour));
    for (quint16 g = 0; g < game.GetGroupsCount(); ++g)
        lines << QStringLiteral("группа ") + game.GetGroup(g)->GetName();
    for (quint16 t = 0; t < game.GetQTAll(); ++t) {
        const auto *team = game.WWWTeamAll(t);
        QString answers;
        for (quint16 q = 0; q < game.GetQQAll(); ++q)
            answers += team->GetQuestAll(q) ? u'1' : u'0';
        lines << QStringList{QString::number(team->NTeam), team->Team, team->Town, team->Capt,
                             team->GetGroup() ? team->GetGroup()->GetName() : QString(),
                             team->Official ? QStringLiteral("да") : QStringLiteral("нет"), answers}
                     .join(u'|');
    }
    return lines;
}

QStringList EnteredGame(const QStringList &answers)
{
    QStringList lines{GameName, Tournament, GameCity, UserLocale().toString(GameDate, QLocale::ShortFormat)};
    for (const QString &name : TourNames)
        lines << QStringLiteral("тур %1 %2").arg(TourLength).arg(name);
    for (const QString &name : Groups)
        lines << QStringLiteral("группа ") + name;
    for (int t = 0; t < int(Teams.size()); ++t)
        lines << QStringList{QString::number(t + 1), Teams[t].name, Teams[t].town, Teams[t].captain, Groups[Teams[t].group],
                             QStringLiteral("да"), QString(answers[t]).remove(u' ')}
                     .join(u'|');
    return lines;
}

// Replaces a field's text by typing.
void TypeOver(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    TypeText(field, text);
}

void TypeAndEnter(QLineEdit *field, const QString &text)
{
    TypeOver(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QStringList TableRows(const QTableWidget &table)
{
    QStringList rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells << (table.item(r, c) ? table.item(r, c)->text() : QString());
        rows << cells.join(u' ');
    }
    return rows;
}

class EveningTest : public ScorerStepsFixture
{
protected:
    void KeypadOverQuestion(int question, Qt::Key key)
    {
        Hover(QPoint(Grid().Cells().FixedCols() + question, 0));
        QTest::keyClick(&Grid(), key, Qt::KeypadModifier);
    }

    // The registration window is filled as the scorer does it: the game's texts, the tours in the
    // tour editor, the groups in the group editor, then the teams row by row in the grid.
    void Register()
    {
        bool registered = false;
        WhenModal<TFormRegTeams>([this, &registered](TFormRegTeams &form) {
            TypeOver(form.EnterGameName, GameName);
            TypeOver(form.EnterGameGroupName, Tournament);
            TypeOver(form.EnterCity, GameCity);
            form.EnterDate->setDate(GameDate);
            EnterTours(form);
            EnterGroups(form);
            for (const TTeamEntry &team : Teams)
                EnterTeam(form, team);
            QTest::mouseClick(form.OKButton, Qt::LeftButton);
            registered = form.ResultIsOK;
        });
        Press(Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(registered);
    }

    void EnterTours(TFormRegTeams &form)
    {
        bool edited = false;
        WhenModal<TFormTours>([&edited](TFormTours &editor) {
            editor.OpenCell(1, 0); // the count of the empty row
            for (const QString &name : TourNames) {
                TypeAndEnter(editor.EnterValue, QString::number(TourLength));
                TypeAndEnter(editor.EnterValue, name);
            }
            edited = editor.OutQQ->text() == QString::number(QuestionCount);
            QTest::mouseClick(editor.OKButton, Qt::LeftButton);
        });
        QTest::mouseClick(form.SevToursCheck, Qt::LeftButton);
        QTest::mouseClick(form.ToursButton, Qt::LeftButton);
        EXPECT_TRUE(edited);
        EXPECT_EQ(form.EnterQQ->text(), QString::number(QuestionCount));
    }

    void EnterGroups(TFormRegTeams &form)
    {
        bool edited = false;
        WhenModal<TFormGroups>([&edited](TFormGroups &editor) {
            editor.OpenCell(1, 0);
            for (const QString &name : Groups)
                TypeAndEnter(editor.EnterValue, name);
            QTest::mouseClick(editor.OKButton, Qt::LeftButton);
            edited = true;
        });
        QTest::mouseClick(form.GroupsButton, Qt::LeftButton);
        EXPECT_TRUE(edited);
        // Back to the name cell of the empty row, where the teams begin.
        form.Grid->OpenCell(QPoint(1, form.Grid->Table->rowCount() - 1));
    }

    // Name, town, an empty ID, captain, an empty coach, the group from its list and the official
    // flag as it stands; the last Enter opens the next row.
    static void EnterTeam(TFormRegTeams &form, const TTeamEntry &team)
    {
        QLineEdit *value = form.Grid->EnterValue;
        TypeAndEnter(value, team.name);
        TypeAndEnter(value, team.town);
        TypeAndEnter(value, QString());
        TypeAndEnter(value, team.captain);
        TypeAndEnter(value, QString());
        ASSERT_TRUE(form.Grid->ChooseValue->isVisible());
        form.Grid->ChooseValue->setCurrentIndex(team.group);
        QTest::keyClick(form.Grid->ChooseValue, Qt::Key_Return);
        ASSERT_TRUE(form.Grid->ChooseYesNo->isVisible());
        QTest::keyClick(form.Grid->ChooseYesNo, Qt::Key_Return);
    }

    // The first tour through the grid: a question most teams took is given to all with the
    // keypad's plus, one few took is cleared with its minus, and the exceptions are double-clicked.
    void EnterWithGridKeys(const QStringList &answers, int first, int last)
    {
        for (int q = first; q <= last; ++q) {
            int taken = 0;
            for (int t = 0; t < int(Teams.size()); ++t)
                taken += Took(answers, t, q) ? 1 : 0;
            const bool most = 2 * taken > int(Teams.size());
            KeypadOverQuestion(q, most ? Qt::Key_Plus : Qt::Key_Minus);
            for (int t = 0; t < int(Teams.size()); ++t) {
                if (Took(answers, t, q) != most)
                    DoubleClickAnswer(t, q);
            }
        }
    }

    // Digit entry, one question for all teams: the question's number, then the number of every
    // team whose answer changes.
    void EnterByQuestion(const QStringList &before, const QStringList &after, int first, int last)
    {
        bool committed = false;
        WhenModal<TDigForm>([&](TDigForm &form) {
            for (int q = first; q <= last; ++q) {
                TypeAndEnter(form.EnterQ, QString::number(q + 1));
                for (int t = 0; t < int(Teams.size()); ++t) {
                    if (Took(before, t, q) != Took(after, t, q))
                        TypeAndEnter(form.EnterT, QString::number(t + 1));
                }
            }
            QTest::mouseClick(form.OKButton, Qt::LeftButton);
            committed = true;
        });
        Press(Qt::Key_D, Qt::ControlModifier);
        EXPECT_TRUE(committed);
    }

    // Digit entry, one team for all questions, on the dialog's second page.
    void EnterByTeam(const QStringList &answers, int first, int last)
    {
        bool committed = false;
        WhenModal<TDigForm>([&](TDigForm &form) {
            QTabBar *tabs = form.Pages->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            for (int t = 0; t < int(Teams.size()); ++t) {
                TypeAndEnter(form.EnterT, QString::number(t + 1));
                for (int q = first; q <= last; ++q) {
                    if (Took(answers, t, q))
                        TypeAndEnter(form.EnterQ, QString::number(q + 1));
                }
            }
            QTest::mouseClick(form.OKButton, Qt::LeftButton);
            committed = true;
        });
        Press(Qt::Key_D, Qt::ControlModifier);
        EXPECT_TRUE(committed);
    }

    // Prints the table into a PDF file of one page, whose text holds the game's name and the
    // lines, each whole on a line of its own, in their order. The text tool may drop narrow
    // spaces, so the lines are patterns.
    void ExpectPdfPage(const QString &name, TResultTableType type, const QStringList &lines)
    {
        PrintToPdf(type, name);
        ASSERT_EQ(PdfPageCount(Path(name)), 1) << name.toStdString();
        const QString page = PdfPageText(Path(name), 1);
        EXPECT_TRUE(page.contains(CurrentGameName())) << page.toStdString();
        qsizetype from = 0;
        for (const QString &line : lines) {
            const QRegularExpression pattern(QStringLiteral("^\\s*") + line + QStringLiteral("\\s*$"),
                                             QRegularExpression::MultilineOption);
            const QRegularExpressionMatch match = pattern.match(page, from);
            ASSERT_TRUE(match.hasMatch()) << line.toStdString() << "\n" << page.toStdString();
            from = match.capturedEnd();
        }
    }

    // The full-screen board (F10) of the teams in view, whose answers are given, in place order.
    void ExpectBoard(const std::vector<int> &teams, const QStringList &answers, quint8 ratingType = MissesRating,
                     TPlaces places = TPlaces::Lowest)
    {
        std::vector<ProgrType> rows;
        WhenModal<TFormResults>([&rows](TFormResults &board) {
            rows = board.Rows();
            QTest::keyClick(&board, Qt::Key_F10);
        });
        Press(Qt::Key_F10);
        const std::vector<TFigures> figures = ExpectedFigures(answers, true, ratingType);
        ASSERT_EQ(rows.size(), teams.size());
        const std::vector<int> order = PlaceOrder(figures);
        for (size_t i = 0; i < order.size(); ++i) {
            const int t = order[i];
            EXPECT_EQ(rows[i].Name, Teams[teams[t]].name);
            EXPECT_EQ(rows[i].Q, figures[t].score);
            EXPECT_EQ(rows[i].R, figures[t].rating);
            EXPECT_EQ(rows[i].Place, PlaceText(figures[t], places));
        }
    }
};

} // namespace

TEST_F(EveningTest, FromANewGameToTheChampionship)
{
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull()) << "the evening prints into a PDF file";
    TFormMain &main = StartProgram();

    // New game and registration.
    Register();
    EXPECT_EQ(main.Ribbon().EnterQ->value(), QuestionCount) << "a new game counts all of its questions";
    QStringList empty;
    for (const QString &row : EveningAnswers)
        empty << QString(row).replace(u'1', u'0');
    EXPECT_EQ(RegisteredGame(main.Game()), EnteredGame(empty));

    // The answers: the first tour through the grid, the second question by question and the
    // third team by team in digit entry; then the count.
    EnterWithGridKeys(EveningAnswers, 0, TourLength - 1);
    EnterByQuestion(empty, EveningAnswers, TourLength, 2 * TourLength - 1);
    EnterByTeam(EveningAnswers, 2 * TourLength, QuestionCount - 1);
    ClickButtonOf(main.Actions().ActCount);
    ASSERT_EQ(RegisteredGame(main.Game()), EnteredGame(EveningAnswers));
    // A look at the registration, left with OK, changes nothing.
    bool looked = false;
    WhenModal<TFormRegTeams>([&looked](TFormRegTeams &form) {
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        looked = form.ResultIsOK;
    });
    Press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(looked);
    EXPECT_EQ(RegisteredGame(main.Game()), EnteredGame(EveningAnswers));
    EXPECT_EQ(main.Ribbon().EnterQ->value(), QuestionCount);
    const std::vector<TFigures> figures = ExpectedFigures(EveningAnswers, true);
    const std::vector<int> order = PlaceOrder(figures);

    // Text files: the tour results and the plus/minus table, byte for byte where the figures are.
    const QByteArray results = SaveText(rttTourResults, QStringLiteral("итоги.txt"));
    EXPECT_TRUE(results.contains(FileLines({QString(), CentredLine(CurrentGameName()), QString()})));
    EXPECT_TRUE(results.contains(FileLines(QStringList{QString()} + TourResultLines(figures) + QStringList{QString()})))
        << Cp1251ToUnicode(results).toStdString();
    const QByteArray plusMinus = SaveText(rttPlusMinus, QStringLiteral("плюсы.txt"));
    EXPECT_TRUE(plusMinus.contains(FileLines(QStringList{QString()} + PlusMinusLines(EveningAnswers) + QStringList{QString()})))
        << Cp1251ToUnicode(plusMinus).toStdString();

    // The printed tables, a page each.
    QStringList resultLines;
    for (int t : order)
        resultLines << QStringLiteral("%1\\.\\s+%2\\s+%3\\s+%4\\s+%5\\s*/\\s*%6")
                           .arg(PlaceText(figures[t]), Literal(Teams[t].name), Literal(Teams[t].town), Literal(Teams[t].captain))
                           .arg(figures[t].score)
                           .arg(figures[t].rating);
    ExpectPdfPage(QStringLiteral("итоги.pdf"), rttTourResults, resultLines);
    QStringList plusMinusLines;
    QStringList takenLines;
    for (int t = 0; t < int(Teams.size()); ++t) {
        QStringList signs;
        QStringList taken;
        for (int q = 0; q < QuestionCount; ++q) {
            signs << (Took(EveningAnswers, t, q) ? QStringLiteral("\\+") : QStringLiteral("-"));
            if (Took(EveningAnswers, t, q))
                taken << QStringLiteral("%1\\(%2\\)").arg(q + 1).arg(QuestionRating(EveningAnswers, q));
        }
        const QString team = QStringLiteral("%1\\s+%2 \\(%3\\)").arg(t + 1).arg(Literal(Teams[t].name), Literal(Town2(Teams[t])));
        plusMinusLines << team + QStringLiteral("\\s+%1\\s*/\\s*%2\\s+%3\\s+")
                                     .arg(figures[t].score)
                                     .arg(figures[t].rating)
                                     .arg(PlaceText(figures[t]))
                              + signs.join(QStringLiteral("\\s*"));
        takenLines << QStringLiteral("%1\\.\\s+%2 \\(%3\\)\\s+").arg(t + 1).arg(Literal(Teams[t].name), Literal(Town2(Teams[t])))
                          + taken.join(QStringLiteral(",\\s*"));
    }
    ExpectPdfPage(QStringLiteral("плюсы.pdf"), rttPlusMinus, plusMinusLines);
    ExpectPdfPage(QStringLiteral("взятые.pdf"), rttTakenQuestions, takenLines);

    // The workbooks, read back strictly: the tour results in place order, the plus/minus table
    // with the question ratings and the list of taken questions.
    const TXlsxSheet sheet = ExportWorkbook(rttTourResults);
    ASSERT_TRUE(sheet.Read);
    const QString date = UserLocale().toString(GameDate, QLocale::ShortFormat);
    EXPECT_EQ(sheet.Cells.at(QStringLiteral("A2")).Text, CurrentGameName() + QStringLiteral(" (") + date + u')');
    for (int t = 0; t < int(Teams.size()); ++t) {
        const QString row = QString::number(figures[t].rank + 6);
        const QStringList expected{PlaceText(figures[t]), Teams[t].name, Teams[t].town, Teams[t].captain,
                                   QString::number(figures[t].score), QString::number(figures[t].rating)};
        QStringList cells;
        for (const char column : {'A', 'B', 'C', 'D', 'E', 'F'})
            cells << sheet.Cells.at(QLatin1Char(column) + row).Text;
        EXPECT_EQ(cells, expected);
    }
    const TXlsxSheet table = ExportWorkbook(rttPlusMinus);
    ASSERT_TRUE(table.Read);
    const auto column = [](int q) { return QString(QChar(u'G' + q)); };
    for (int q = 0; q < QuestionCount; ++q) {
        EXPECT_EQ(table.Cells.at(column(q) + u'5').Text, QString::number(q + 1));
        EXPECT_EQ(table.Cells.at(column(q) + u'6').Text, QString::number(QuestionRating(EveningAnswers, q)));
        for (int t = 0; t < int(Teams.size()); ++t)
            EXPECT_EQ(table.Cells.at(column(q) + QString::number(t + 7)).Text, Took(EveningAnswers, t, q) ? u"+" : u"-");
    }

    const TXlsxSheet taken = ExportWorkbook(rttTakenQuestions);
    ASSERT_TRUE(taken.Read);
    for (int t = 0; t < int(Teams.size()); ++t) {
        QStringList list;
        for (int q = 0; q < QuestionCount; ++q) {
            if (Took(EveningAnswers, t, q))
                list << QStringLiteral("%1(%2)").arg(q + 1).arg(QuestionRating(EveningAnswers, q));
        }
        EXPECT_EQ(taken.Cells.at(QStringLiteral("D") + QString::number(t + 6)).Text, list.join(QStringLiteral(", ")));
    }

    // The full-screen board: the whole game, a group, whose questions are rated by its own teams,
    // and the last tour alone, whose results go into a text file too.
    std::vector<int> everyTeam(Teams.size());
    std::iota(everyTeam.begin(), everyTeam.end(), 0);
    ExpectBoard(everyTeam, EveningAnswers);
    ChooseInBox(main.Ribbon().GroupsBox, 2);
    ExpectBoard(TeamsOfGroup(1), ViewAnswers(TeamsOfGroup(1), 0, QuestionCount));
    ChooseInBox(main.Ribbon().GroupsBox, 0);
    ChooseInBox(main.Ribbon().ToursBox, 3);
    EXPECT_EQ(main.Ribbon().EnterQ->value(), TourLength);
    const QStringList finalTour = ViewAnswers(everyTeam, 2 * TourLength, TourLength);
    ExpectBoard(everyTeam, finalTour);
    const QByteArray tourResults = SaveText(rttTourResults, QStringLiteral("финал.txt"));
    EXPECT_TRUE(tourResults.contains(FileLines({QString(), CentredLine(CurrentGameName() + QStringLiteral(" - ") + TourNames[2]),
                                                QString()})))
        << Cp1251ToUnicode(tourResults).toStdString();
    EXPECT_TRUE(tourResults.contains(FileLines(QStringList{QString()} + TourResultLines(ExpectedFigures(finalTour, true))
                                               + QStringList{QString()})))
        << Cp1251ToUnicode(tourResults).toStdString();
    ChooseInBox(main.Ribbon().ToursBox, 0);
    EXPECT_EQ(main.Ribbon().EnterQ->value(), QuestionCount);

    // Saved, brought back by the next run of the program, and written again byte for byte.
    SaveAs(QStringLiteral("вечер.cgk"));
    TFormMain &again = StartProgram();
    Open(QStringLiteral("вечер.cgk"));
    EXPECT_EQ(RegisteredGame(again.Game()), EnteredGame(EveningAnswers));
    EXPECT_EQ(again.Ribbon().EnterQ->value(), QuestionCount);
    EXPECT_EQ(SaveText(rttTourResults, QStringLiteral("итоги снова.txt")), results);
    SaveAs(QStringLiteral("вечер снова.cgk"));
    EXPECT_EQ(ReadFileBytes(Path(QStringLiteral("вечер снова.cgk"))), ReadFileBytes(Path(QStringLiteral("вечер.cgk"))));

    // Shared places written as ranges, chosen in the output settings.
    bool ranges = false;
    WhenModal<TFormResultOptions>([&ranges](TFormResultOptions &form) {
        QTest::mouseClick(form.ChoosePlaceRng, Qt::LeftButton);
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
        ranges = true;
    });
    QTest::mouseClick(again.Ribbon().OutputOptionButton, Qt::LeftButton);
    EXPECT_TRUE(ranges);
    const QByteArray rangeResults = SaveText(rttTourResults, QStringLiteral("итоги с диапазонами.txt"));
    EXPECT_TRUE(rangeResults.contains(FileLines(QStringList{QString()} + TourResultLines(figures, TPlaces::Range)
                                                + QStringList{QString()})))
        << Cp1251ToUnicode(rangeResults).toStdString();
    ExpectBoard(everyTeam, EveningAnswers, MissesRating, TPlaces::Range);

    // A second variant with two answers corrected, and the championship of the two.
    // The corrections are one step, which Ctrl+Z takes back and Ctrl+Y brings again.
    EnterByQuestion(EveningAnswers, VariantAnswers, 0, QuestionCount - 1);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RegisteredGame(again.Game()), EnteredGame(EveningAnswers));
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(RegisteredGame(again.Game()), EnteredGame(VariantAnswers));
    SaveAs(QStringLiteral("вариант.cgk"));
    QStringList shownByPoints;
    QStringList shownByScore;
    WhenModal<TFormChamp>([&](TFormChamp &form) {
        for (const QString &name : {QStringLiteral("вечер.cgk"), QStringLiteral("вариант.cgk")}) {
            FillFileDialog(Path(name));
            QTest::mouseClick(form.AddGameButton, Qt::LeftButton);
        }
        shownByPoints = TableRows(*form.ResTable);
        QTest::mouseClick(form.ScoreCountButton, Qt::LeftButton);
        shownByScore = TableRows(*form.ResTable);
        WhenModal<TFormPrint>([this](TFormPrint &chooser) {
            FillFileDialog(Path(QStringLiteral("чемпионат.txt")));
            QTest::mouseClick(chooser.FileButton, Qt::LeftButton);
        });
        QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        WhenModal<TFormPrint>([](TFormPrint &chooser) { QTest::mouseClick(chooser.ExcelButton, Qt::LeftButton); });
        QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
    });
    Activate();
    ClickButtonOf(again.Actions().ActChamp);
    EXPECT_EQ(shownByPoints, ChampionshipRows({EveningAnswers, VariantAnswers}, true));
    EXPECT_EQ(shownByScore, ChampionshipRows({EveningAnswers, VariantAnswers}, false));
    ExpectChampionshipText(ReadFileBytes(Path(QStringLiteral("чемпионат.txt"))), {EveningAnswers, VariantAnswers}, false);
    ASSERT_FALSE(m_opener.opened.isEmpty());
    const TXlsxSheet champSheet = ReadXlsxSheet(m_opener.opened.last().toLocalFile());
    ASSERT_TRUE(champSheet.Read);
    QStringList champCells;
    for (int row = 6; row < 6 + int(Teams.size()); ++row) {
        QStringList cells;
        for (const char column : {'A', 'B', 'C', 'D', 'E'})
            cells << champSheet.Cells.at(QLatin1Char(column) + QString::number(row)).Text;
        champCells << cells.join(u' ');
    }
    // The workbook writes the slash with a space on each side.
    QStringList champExpected = ChampionshipRows({EveningAnswers, VariantAnswers}, false);
    for (QString &row : champExpected)
        row.replace(u'/', QStringLiteral(" / "));
    EXPECT_EQ(champCells, champExpected);

    // Without ratings the score alone ranks: the two best teams now share places 1-2.
    ChooseInBox(again.Ribbon().RatingComboBox, NoRating);
    ExpectBoard(everyTeam, VariantAnswers, NoRating, TPlaces::Range);

    // The evening ends; the game is in its file and was never on the game server, so closing
    // asks nothing.
    EXPECT_TRUE(Close());
}
