// One evening of a leader game as two scorers live it, through the programs' own windows and
// Qt's own file dialogs and message boxes: RavoLeader32 sets the game up and takes the first
// answers, RavoLeaderFill32 fills a copy of the saved file, RavoLeader32 adds that copy's answers
// and puts the results out on every road; the saved game opens again as it was. Every figure is
// worked out here from the answers the scorers entered.

#include "gui/dialogs/TFormResultOptions.h"
#include "gui/print/TFormPreview.h"
#include "gui/registration/TRegGrid.h"
#include "leader/entry/TFormData.h"
#include "leader/entry/TFormLeaderRegTeams.h"
#include "leader/entry/TFormThemes.h"
#include "leader/output/TFormLeaderPrint.h"
#include "leader/output/TFormLeaderResults.h"
#include "leader/shell/TLeaderActions.h"
#include "leaderfill/TFormLeaderFill.h"
#include "tests/leader/support/FillDataClicks.h"
#include "tests/leader/support/LeaderWindowFixture.h"
#include "tests/support/core/FakeLauncher.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/PdfText.h"
#include "tests/support/core/QtPrinters.h"
#include "tests/support/core/XlsxReader.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/RealDialogs.h"
#include "tests/support/gui/TypeText.h"

#include "core/formats/TByteStream.h"
#include "core/text/Cp1251.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace {

struct TEveningTeam
{
    QString name;
    QString town;
    QString leader;
};

struct TEveningTheme
{
    QString name;
    int coeff;
    bool minus;
};

const QString GameName = QStringLiteral("Вечер лидеров");
constexpr size_t TeamCount = 4;
const std::array<TEveningTeam, TeamCount> Teams{{{QStringLiteral("Альфа"), QStringLiteral("Тверь"), QStringLiteral("Иванов")},
                                          {QStringLiteral("Бета"), QStringLiteral("Псков"), QStringLiteral("Петров")},
                                          {QStringLiteral("Гамма"), QStringLiteral("Омск"), QStringLiteral("Сидоров")},
                                          {QStringLiteral("Дельта"), QStringLiteral("Томск"), QStringLiteral("Козлов")}}};
const std::array<TEveningTheme, 3> Themes{{{QStringLiteral("Кино"), 1, false},
                                           {QStringLiteral("Спорт"), 2, true},
                                           {QStringLiteral("Наука"), 3, true}}};

// The counting kinds, as the tabs of the grid: the teams, the leaders, both together.
enum TKind { Own = 0, Leaders = 1, Both = 2 };

// Every team's answers, its own and its leader's: one string of five signs per theme.
struct TTeamAnswers
{
    QStringList own;
    QStringList leader;
};
using TAnswers = std::array<TTeamAnswers, TeamCount>;

const QStringList Unanswered{QStringLiteral("00000"), QStringLiteral("00000"), QStringLiteral("00000")};
const TAnswers NoAnswers{{{Unanswered, Unanswered}, {Unanswered, Unanswered}, {Unanswered, Unanswered}, {Unanswered, Unanswered}}};

// What the scorer at RavoLeader32 enters during the game: Альфа with its leader, Бета and one
// answer of Бета's leader.
const TAnswers MainAnswers{{
    {{"++0+0", "+0000", "0+000"}, {"0000+", "00000", "00000"}},
    {{"-----", "0+000", "0+000"}, {"+0000", "00000", "00000"}},
    {Unanswered, Unanswered},
    {Unanswered, Unanswered},
}};

// The copy as the second scorer leaves it in RavoLeaderFill32: Бета's leader, Гамма and Дельта's
// leader added, one answer of Альфа seen the other way and one of Бета not seen at all. Together
// Бета and Альфа end level on points and are parted by the harder questions, while Гамма and
// Дельта cannot be told apart and share their places; each tab ranks the teams another way.
const TAnswers LiteAnswers{{
    {{"-+0+0", "+0000", "0+000"}, {"0000+", "00000", "00000"}},
    {{"-----", "00000", "0+000"}, {"+000+", "0-0+0", "00000"}},
    {{"+0000", "00+00", "-0000"}, Unanswered},
    {Unanswered, {"+0000", "00000", "-+000"}},
}};

// ---------------------------------------------------------------------------------------------
// The figures, worked out from the answers

int Worth(int theme, int question)
{
    return 10 * (question + 1) * Themes[size_t(theme)].coeff;
}

std::vector<QStringList> SetsOf(const TTeamAnswers &answers, int kind)
{
    if (kind == Own)
        return {answers.own};
    if (kind == Leaders)
        return {answers.leader};
    return {answers.own, answers.leader};
}

int ThemePoints(const TTeamAnswers &answers, int kind, int theme)
{
    int points = 0;
    for (const QStringList &set : SetsOf(answers, kind))
        for (int q = 0; q < 5; ++q) {
            if (set[theme][q] == u'+')
                points += Worth(theme, q);
            else if (set[theme][q] == u'-' && Themes[size_t(theme)].minus)
                points -= Worth(theme, q);
        }
    return points;
}

int Points(const TTeamAnswers &answers, int kind)
{
    int points = 0;
    for (int t = 0; t < int(Themes.size()); ++t)
        points += ThemePoints(answers, kind, t);
    return points;
}

// The worths of the right answers, the hardest first.
std::vector<int> RightWorths(const TTeamAnswers &answers, int kind)
{
    std::vector<int> worths;
    for (const QStringList &set : SetsOf(answers, kind))
        for (int t = 0; t < set.size(); ++t)
            for (int q = 0; q < 5; ++q)
                if (set[t][q] == u'+')
                    worths.push_back(Worth(t, q));
    std::sort(worths.rbegin(), worths.rend());
    return worths;
}

// More points; at equal points the harder right answers, where both teams have some.
bool Ahead(const TTeamAnswers &a, const TTeamAnswers &b, int kind)
{
    if (Points(a, kind) != Points(b, kind))
        return Points(a, kind) > Points(b, kind);
    const std::vector<int> worthsA = RightWorths(a, kind);
    const std::vector<int> worthsB = RightWorths(b, kind);
    if (worthsA.empty() || worthsB.empty())
        return false;
    return std::lexicographical_compare(worthsB.begin(), worthsB.end(), worthsA.begin(), worthsA.end());
}

struct TStanding
{
    int team; // from 0, in registration order
    int points;
    int placeMin;
    int placeMax;
};

// The teams best first; teams that cannot be told apart share their places.
std::vector<TStanding> Standings(const TAnswers &answers, int kind)
{
    std::vector<int> order(answers.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Ahead(answers[size_t(a)], answers[size_t(b)], kind); });
    std::vector<TStanding> standings;
    for (size_t i = 0; i < order.size(); ++i) {
        const TTeamAnswers &team = answers[size_t(order[i])];
        const bool tied = i > 0 && !Ahead(answers[size_t(order[i - 1])], team, kind);
        standings.push_back({order[i], Points(team, kind), tied ? standings.back().placeMin : int(i) + 1, int(i) + 1});
    }
    for (size_t i = standings.size() - 1; i > 0; --i)
        if (standings[i - 1].placeMin == standings[i].placeMin)
            standings[i - 1].placeMax = standings[i].placeMax;
    return standings;
}

// The place as written with the lowest place of a range (0) or the range itself (2).
QString PlaceText(const TStanding &s, int placeMode)
{
    if (placeMode == 0 || s.placeMin == s.placeMax)
        return QString::number(s.placeMin);
    return QStringLiteral("%1-%2").arg(s.placeMin).arg(s.placeMax);
}

QString ThreeSums(const TTeamAnswers &answers)
{
    return QStringLiteral("%1/%2/%3").arg(Points(answers, Own)).arg(Points(answers, Leaders)).arg(Points(answers, Both));
}

// Rows compared as one text, so that a failure shows them readably.
QString Lines(const QStringList &rows)
{
    return rows.join(u'\n');
}

QString Row(const TStanding &s, int placeMode)
{
    return PlaceText(s, placeMode) + u' ' + Teams[size_t(s.team)].name + u' ' + QString::number(s.points);
}

// A row of the grid: the row above, then the points of every theme.
QString GridRow(const TAnswers &answers, const TStanding &s, int kind, int placeMode)
{
    QString row = Row(s, placeMode) + QStringLiteral(" |");
    for (int t = 0; t < int(Themes.size()); ++t)
        row += u' ' + QString::number(ThemePoints(answers[size_t(s.team)], kind, t));
    return row;
}

// "place name points" per team, best first.
QString RankedRows(const TAnswers &answers, int kind, int placeMode)
{
    QStringList rows;
    for (const TStanding &s : Standings(answers, kind))
        rows << Row(s, placeMode);
    return Lines(rows);
}

// The grid of RavoLeader32, sorted by places.
QString RankedGrid(const TAnswers &answers, int kind, int placeMode)
{
    QStringList rows;
    for (const TStanding &s : Standings(answers, kind))
        rows << GridRow(answers, s, kind, placeMode);
    return Lines(rows);
}

// The grid of RavoLeaderFill32: registration order, the lowest of shared places.
QString LiteGrid(const TAnswers &answers, int kind)
{
    QStringList rows(int(answers.size()));
    for (const TStanding &s : Standings(answers, kind))
        rows[s.team] = GridRow(answers, s, kind, 0);
    return Lines(rows);
}

// Our answers stay; an answer we left empty takes the copy's, counted as taken; a different
// answer of the copy where we have one is counted as left.
struct TMerge
{
    TAnswers answers;
    int taken = 0;
    int kept = 0;
};

TMerge Merged(const TAnswers &ours, const TAnswers &copy)
{
    TMerge merge{ours};
    for (size_t i = 0; i < ours.size(); ++i)
        for (QStringList TTeamAnswers::*set : {&TTeamAnswers::own, &TTeamAnswers::leader})
            for (int t = 0; t < int(Themes.size()); ++t)
                for (int q = 0; q < 5; ++q) {
                    const QChar mine = (ours[i].*set)[t][q];
                    const QChar theirs = (copy[i].*set)[t][q];
                    if (mine == u'0' && theirs != u'0') {
                        (merge.answers[i].*set)[t][q] = theirs;
                        ++merge.taken;
                    } else if (mine != u'0' && theirs != u'0' && mine != theirs) {
                        ++merge.kept;
                    }
                }
    return merge;
}

TAnswers AnswersOf(const TFLGameData &game)
{
    TAnswers answers;
    for (size_t i = 0; i < answers.size() && i < game.GetQTAll(); ++i) {
        const TFLTeamData &team = LeaderTeamAt(game, quint16(i));
        for (quint16 t = 0; t < game.GetThemeCount(); ++t) {
            answers[i].own << team.GetTeamTheme(t)->GetString();
            answers[i].leader << team.GetLeaderTheme(t)->GetString();
        }
    }
    return answers;
}

QString AnswersText(const TAnswers &answers)
{
    QStringList lines;
    for (const TTeamAnswers &team : answers)
        lines << team.own.join(u' ') + QStringLiteral(" / ") + team.leader.join(u' ');
    return Lines(lines);
}

// ---------------------------------------------------------------------------------------------
// What the scorers do

void ClickCell(QTableWidget *table, int column, int row)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, column)).center());
}

// Types each text into the editor and commits it with the key, which moves the editor on.
void TypeCells(QWidget *editor, const QStringList &texts, Qt::Key commit)
{
    for (const QString &text : texts) {
        TypeText(editor, text);
        QTest::keyClick(editor, commit);
    }
}

// Name, coefficient and minus flag of each theme typed into the empty last row, one after the
// other: Enter takes the editor from the name to the coefficient to the minus list and on to
// the next row.
void TypeThemes(Leader::TFormThemes &editor)
{
    ClickCell(editor.Table, 1, 0);
    for (const TEveningTheme &theme : Themes) {
        TypeCells(editor.EnterValue, {theme.name, QString::number(theme.coeff)}, Qt::Key_Return);
        if (!theme.minus)
            QTest::keyClick(editor.ChooseYesNo, Qt::Key_Down);
        QTest::keyClick(editor.ChooseYesNo, Qt::Key_Return);
    }
    QTest::mouseClick(editor.OKButton, Qt::LeftButton);
}

void Register(Leader::TFormLeaderRegTeams &reg)
{
    QTest::keyClick(reg.EnterGameName, Qt::Key_A, Qt::ControlModifier);
    TypeText(reg.EnterGameName, GameName);
    for (int row = 0; row < int(Teams.size()); ++row) {
        ClickCell(reg.Grid->Table, 1, row);
        TypeCells(reg.Grid->EnterValue, {Teams[size_t(row)].name, Teams[size_t(row)].town, Teams[size_t(row)].leader}, Qt::Key_Tab);
    }
    QTest::mouseClick(reg.LeadersButton, Qt::LeftButton);
    WhenModal<Leader::TFormThemes>(TypeThemes);
    QTest::mouseClick(reg.AdvGlowButton1, Qt::LeftButton);
    QTest::mouseClick(reg.OKButton, Qt::LeftButton);
}

int Third(QChar sign)
{
    return sign == u'+' ? 0 : sign == u'-' ? 1 : 2;
}

// Clicks in the open result entry every answer that has to change from `from` to `to`; a theme
// answered alike in all five questions takes one click on its whole-theme row. OK commits.
void EnterAnswers(Leader::TFormData &entry, const TAnswers &from, const TAnswers &to)
{
    for (size_t i = 0; i < to.size(); ++i) {
        for (QStringList TTeamAnswers::*set : {&TTeamAnswers::own, &TTeamAnswers::leader}) {
            if (from[i].*set == to[i].*set)
                continue;
            QTest::mouseClick(set == &TTeamAnswers::own ? entry.ChooseTeam : entry.ChooseLeader, Qt::LeftButton);
            QTest::keyClick(entry.SelectTeam, Qt::Key_Home);
            for (size_t down = 0; down < i; ++down)
                QTest::keyClick(entry.SelectTeam, Qt::Key_Down);
            for (int t = 0; t < int(Themes.size()); ++t) {
                const QString &was = (from[i].*set)[t];
                const QString &wanted = (to[i].*set)[t];
                if (wanted == QString(5, wanted[0]) && was != wanted) {
                    ClickThird(*entry.Table, QPoint(t + 1, 6), Third(wanted[0]));
                    continue;
                }
                for (int q = 0; q < 5; ++q)
                    if (was[q] != wanted[q])
                        ClickThird(*entry.Table, QPoint(t + 1, q + 1), Third(wanted[q]));
            }
        }
    }
    QTest::mouseClick(entry.OKButton, Qt::LeftButton);
}

void ClickTab(QTabBar &tabs, int index)
{
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
}

// The grid's rows as "place name points | points of each theme", top to bottom.
QString GridRows(Leader::TFormLeaderMain &window)
{
    QCoreApplication::processEvents();
    const Leader::TLeaderResultsCells &layout = window.Table().Cells();
    QStringList rows;
    for (int row = layout.FixedRows(); row < layout.RowCount(); ++row) {
        QString text = layout.CellText(QPoint(layout.FixedCols() - 2, row)) + u' ' + layout.CellText(QPoint(1, row)) + u' '
                       + layout.CellText(QPoint(layout.FixedCols() - 1, row)) + QStringLiteral(" |");
        for (int col = layout.FixedCols(); col < layout.ColCount(); ++col)
            text += u' ' + layout.CellText(QPoint(col, row));
        rows << text;
    }
    return Lines(rows);
}

// ---------------------------------------------------------------------------------------------
// The outputs as they must read

QString Dotted(const QString &text, int width)
{
    return text + QString(std::max<qsizetype>(0, width - text.size()), u'.');
}

QByteArray TextFile(const QStringList &body)
{
    const QStringList lines = QStringList{QStringLiteral("Ravo: результаты игры"), QString(),
                                          QString((80 - GameName.size()) / 2, u' ') + GameName, QString()}
                              + body + QStringList{QString(), QStringLiteral("Таблица подготовлена программой Ravo Лидер")};
    return UnicodeToCp1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray ResultsTextFile(const TAnswers &answers)
{
    QStringList body{QStringLiteral("Место, команда (город), лидер - очки команды/лидера/сумма"), QString()};
    for (const TStanding &s : Standings(answers, Both)) {
        const TEveningTeam &team = Teams[size_t(s.team)];
        body << u'(' + PlaceText(s, 2).leftJustified(5) + QStringLiteral(")-") + Dotted(team.name, 25) + u'('
                    + team.town.left(2) + QStringLiteral("),") + Dotted(team.leader, 20) + QStringLiteral("- ")
                    + ThreeSums(answers[size_t(s.team)]);
    }
    return TextFile(body);
}

// The signs of the teams' own answers or of their leaders', every theme number above its column.
QByteArray CheckTextFile(const TAnswers &answers, QStringList TTeamAnswers::*set)
{
    QString numbers(33, u' ');
    for (size_t t = 1; t <= Themes.size(); ++t)
        numbers += u' ' + QString::number(t).leftJustified(5);
    QStringList body{set == &TTeamAnswers::own ? QStringLiteral("Сверка ответов команд (+ верно, - неверно, 0 нет ответа)")
                                               : QStringLiteral("Сверка ответов лидеров (+ верно, - неверно, 0 нет ответа)"),
                     QString(), numbers};
    for (size_t i = 0; i < Teams.size(); ++i)
        body << QString::number(i + 1).leftJustified(3) + u'.' + Dotted(Teams[i].name, 25) + u'(' + Teams[i].town.left(2) + u')'
                    + u' ' + (answers[i].*set).join(u' ');
    return TextFile(body);
}

// The lines of a printed page that name a team, their words one space apart (squeezed: without
// any space).
QString TeamLines(const QString &page, bool squeezed)
{
    QStringList lines;
    for (const QString &line : page.split(u'\n'))
        for (const TEveningTeam &team : Teams)
            if (line.contains(team.name)) {
                lines << (squeezed ? QString(line).remove(QRegularExpression(QStringLiteral("\\s"))) : line.simplified());
                break;
            }
    return Lines(lines);
}

QString PrintedResults(const TAnswers &answers)
{
    QStringList lines;
    for (const TStanding &s : Standings(answers, Both)) {
        const TEveningTeam &team = Teams[size_t(s.team)];
        lines << PlaceText(s, 2) + QStringLiteral(". ") + team.name + u' ' + team.town + u' ' + team.leader + u' '
                     + ThreeSums(answers[size_t(s.team)]);
    }
    return Lines(lines);
}

// Number, name with the town's first letters, the team's own points, its place of the evening
// and the signs of every theme, without the spaces between them.
QString PrintedTeamCheck(const TAnswers &answers)
{
    QStringList lines(int(Teams.size()));
    for (const TStanding &s : Standings(answers, Both)) {
        const TEveningTeam &team = Teams[size_t(s.team)];
        lines[s.team] = QString::number(s.team + 1) + team.name + u'(' + team.town.left(2) + u')'
                        + QString::number(Points(answers[size_t(s.team)], Own)) + PlaceText(s, 2)
                        + answers[size_t(s.team)].own.join(QString());
    }
    return Lines(lines);
}

// ---------------------------------------------------------------------------------------------

class LeaderEveningTest : public LeaderWindowFixture
{
protected:
    void SetUp() override
    {
        LeaderWindowFixture::SetUp();
        m_realDialogs = true;
    }

    // Ctrl+P, then the chooser's item and one of its buttons.
    void InChooser(Leader::TLeaderOutputKind item, QToolButton *Leader::TFormLeaderPrint::*button)
    {
        Activate();
        bool shown = false;
        WhenModal<Leader::TFormLeaderPrint>([&](Leader::TFormLeaderPrint &chooser) {
            shown = true;
            QTest::mouseClick(chooser.InfoItems[size_t(item)], Qt::LeftButton);
            QTest::mouseClick(chooser.*button, Qt::LeftButton);
        });
        QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(shown);
    }

    QByteArray WrittenText(Leader::TLeaderOutputKind item, const QString &name)
    {
        FillFileDialog(TmpFile(name));
        InChooser(item, &Leader::TFormLeaderPrint::FileButton);
        return ReadFileBytes(TmpFile(name));
    }

    // Every page of the item's preview printed into a PDF, whose name the printer asks from
    // inside the preview; the text of its one page.
    QString PrintedPage(Leader::TLeaderOutputKind item, const QString &name)
    {
        const QString pdf = TmpFile(name);
        WhenModal<TFormPreview>([pdf](TFormPreview &preview) {
            FillFileDialog(pdf);
            QTest::mouseClick(preview.PrintAllButton, Qt::LeftButton);
            QTest::mouseClick(preview.OKButton, Qt::LeftButton);
        });
        InChooser(item, &Leader::TFormLeaderPrint::PrintButton);
        EXPECT_EQ(PdfPageCount(pdf), 1);
        return PdfPageText(pdf, 1);
    }
};

} // namespace

TEST_F(LeaderEveningTest, TwoScorersOneEvening)
{
    // New: an empty program opens the registration at once.
    Leader::TFormLeaderMain &main = Start();
    main.show();
    Activate();
    bool registered = false;
    WhenModal<Leader::TFormLeaderRegTeams>([&](Leader::TFormLeaderRegTeams &reg) {
        Register(reg);
        registered = reg.ResultIsOK;
    });
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(registered);
    ASSERT_EQ(main.TabMode().count(), 3);
    const TFLGameData &registeredGame = main.Game();
    EXPECT_EQ(registeredGame.GetGameName(), GameName);
    ASSERT_EQ(registeredGame.GetQTAll(), Teams.size());
    for (quint16 i = 0; i < Teams.size(); ++i) {
        const TFLTeamData &team = LeaderTeamAt(registeredGame, i);
        EXPECT_EQ(Lines({team.Team, team.Town, team.Leader}), Lines({Teams[i].name, Teams[i].town, Teams[i].leader}));
    }
    ASSERT_EQ(registeredGame.GetThemeCount(), Themes.size());
    for (quint16 t = 0; t < Themes.size(); ++t) {
        const TFLThemeData &theme = *registeredGame.GetThemeByIndex(t);
        EXPECT_EQ(theme.Name, Themes[t].name);
        EXPECT_EQ(theme.Coeff, Themes[t].coeff);
        EXPECT_EQ(theme.WithMinus, Themes[t].minus) << theme.Name.toStdString();
    }

    // The first answers, from a double click on the first team's row.
    WhenModal<Leader::TFormData>([](Leader::TFormData &entry) { EnterAnswers(entry, NoAnswers, MainAnswers); });
    DoubleClickCell(QPoint(main.Table().Cells().FixedCols(), main.Table().Cells().RowOfTeam(0)));
    EXPECT_EQ(AnswersText(AnswersOf(main.Game())), AnswersText(MainAnswers));
    EXPECT_EQ(GridRows(main), RankedGrid(MainAnswers, Own, 0));

    // Save As through the file dialog.
    const QString evening = TmpFile("evening.cgkl");
    Activate();
    FillFileDialog(evening);
    QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Ravo Лидер - ") + GameName + QStringLiteral(" (") + evening + u')');
    TFLGameData saved;
    ASSERT_TRUE(saved.OpenFile(evening));
    EXPECT_EQ(AnswersText(AnswersOf(saved)), AnswersText(MainAnswers));

    // The second scorer fills a copy of the file in RavoLeaderFill32 and saves it.
    const QString copy = TmpFile("copy.cgkl");
    ASSERT_TRUE(QFile::copy(evening, copy));
    {
        LeaderFill::TFormLeaderFill lite(Env(QStringLiteral("RavoLeaderFill32")));
        lite.show();
        Activate(&lite);
        FillFileDialog(copy);
        QTest::keyClick(&lite, Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(lite.Game().GetQTAll(), Teams.size());
        WhenModal<Leader::TFormData>([](Leader::TFormData &entry) { EnterAnswers(entry, MainAnswers, LiteAnswers); });
        Activate(&lite);
        QTest::keyClick(&lite, Qt::Key_E, Qt::ControlModifier);
        // The lite program keeps the registration order and writes the lowest of shared places.
        EXPECT_EQ(GridRows(lite), LiteGrid(LiteAnswers, Own));
        ClickTab(lite.TabMode(), Both);
        EXPECT_EQ(GridRows(lite), LiteGrid(LiteAnswers, Both));
        Activate(&lite);
        QTest::keyClick(&lite, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(lite.close()) << "a saved game closes without a question";
    }
    TFLGameData filled;
    ASSERT_TRUE(filled.OpenFile(copy));
    EXPECT_EQ(AnswersText(AnswersOf(filled)), AnswersText(LiteAnswers));

    // "Добавить результаты" takes the copy's answers where RavoLeader32 has none.
    const TMerge merge = Merged(MainAnswers, LiteAnswers);
    const TAnswers &eveningAnswers = merge.answers;
    Activate();
    FillFileDialog(copy);
    QStringList told;
    PressInMessageBox(QMessageBox::Ok, &told);
    QTest::keyClick(&main, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(Lines(told), QStringLiteral("Добавлено ответов: %1.\nОставлено своих ответов, которые отличаются от "
                                          "добавляемых: %2.")
                               .arg(merge.taken)
                               .arg(merge.kept));
    EXPECT_EQ(AnswersText(AnswersOf(main.Game())), AnswersText(eveningAnswers));

    // Shared places are written as ranges from now on.
    WhenModal<TFormResultOptions>([](TFormResultOptions &options) {
        QTest::mouseClick(options.ChoosePlaceRng, Qt::LeftButton);
        QTest::mouseClick(options.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    main.Actions().ActOutputSettings->trigger();
    for (int tab : {Both, Leaders, Own}) {
        ClickTab(main.TabMode(), tab);
        EXPECT_EQ(GridRows(main), RankedGrid(eveningAnswers, tab, 2)) << "tab " << tab;
    }

    // The board of the leaders' tab.
    ClickTab(main.TabMode(), Leaders);
    Activate();
    QStringList board;
    QString boardTitle;
    WhenModal<Leader::TFormLeaderResults>([&](Leader::TFormLeaderResults &shown) {
        for (const ProgrType &row : shown.Rows())
            board << row.Place + u' ' + row.Name + u' ' + QString::number(row.Q);
        boardTitle = shown.Title().Name + shown.Title().Kind;
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    QTest::keyClick(&main, Qt::Key_F10);
    EXPECT_EQ(Lines(board), RankedRows(eveningAnswers, Leaders, 2));
    EXPECT_EQ(boardTitle, GameName + QStringLiteral(" — зачёт лидеров"));

    // The workbook, made while the teams' tab is shown, is read back strictly.
    ClickTab(main.TabMode(), Own);
    const TFakeLauncher launcher(0);
    InChooser(Leader::lokResults, &Leader::TFormLeaderPrint::ExcelButton);
    // The export does not wait for the launcher.
    ASSERT_TRUE(QTest::qWaitFor([&launcher] { return !launcher.Handed().isEmpty(); }, 10000));
    const TXlsxSheet sheet = ReadXlsxSheet(launcher.Handed());
    ASSERT_TRUE(sheet.Read);
    EXPECT_TRUE(sheet.Cells.at("A2").Text.startsWith(GameName + QStringLiteral(" ("))) << sheet.Cells.at("A2").Text.toStdString();
    QStringList sheetRows;
    QStringList expectedSheetRows;
    for (const TStanding &s : Standings(eveningAnswers, Own)) {
        const int row = int(expectedSheetRows.size()) + 6;
        const TEveningTeam &team = Teams[size_t(s.team)];
        expectedSheetRows << QStringList{PlaceText(s, 2), team.name, team.town, team.leader, ThreeSums(eveningAnswers[size_t(s.team)])}
                                 .join(u'|');
        QStringList cells;
        for (const char column : {'A', 'B', 'C', 'D', 'E'}) {
            const auto cell = sheet.Cells.find(QString(QLatin1Char(column)) + QString::number(row));
            cells << (cell == sheet.Cells.end() ? QString() : cell->second.Text);
        }
        sheetRows << cells.join(u'|');
    }
    EXPECT_EQ(Lines(sheetRows), Lines(expectedSheetRows));

    // The text files, byte by byte.
    EXPECT_EQ(WrittenText(Leader::lokResults, "results.txt"), ResultsTextFile(eveningAnswers));
    EXPECT_EQ(WrittenText(Leader::lokTeamCheck, "teams.txt"), CheckTextFile(eveningAnswers, &TTeamAnswers::own));
    EXPECT_EQ(WrittenText(Leader::lokLeaderCheck, "leaders.txt"), CheckTextFile(eveningAnswers, &TTeamAnswers::leader));

    // The printed results and the teams' check sheet.
    EXPECT_EQ(TeamLines(PrintedPage(Leader::lokResults, "results.pdf"), false), PrintedResults(eveningAnswers));
    EXPECT_EQ(TeamLines(PrintedPage(Leader::lokTeamCheck, "teams.pdf"), true), PrintedTeamCheck(eveningAnswers));

    // Saved and opened again in a new start of the program: the same game.
    Activate();
    QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
    const QString image = main.Game().GetByteStream()->GetString();
    EXPECT_TRUE(Close());
    Leader::TFormLeaderMain &again = Start();
    again.show();
    Activate();
    FillFileDialog(evening);
    QTest::keyClick(&again, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(again.Game().GetByteStream()->GetString(), image);
    EXPECT_EQ(AnswersText(AnswersOf(again.Game())), AnswersText(eveningAnswers));
    EXPECT_EQ(again.TabMode().count(), 3);
    EXPECT_EQ(GridRows(again), RankedGrid(eveningAnswers, Own, 2));
}

