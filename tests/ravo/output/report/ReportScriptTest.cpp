#include "ravo/output/report/ReportLines.h"
#include "ravo/output/report/ReportScript.h"

#include "tests/support/core/TestGames.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace Ravo;

namespace {

long PeakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Four teams over tours of 12 and 24 questions, the whole game current. Scores 3, 5, 1, 3: the
// ranking is T2, T1 and T4 sharing places 2-3, then T3. Ratings (misses + 1): 1, 2, 2, 4, 4,
// then 5 for every question nobody took.
std::unique_ptr<TWWWGameData> FixtureGame()
{
    auto game = MakeGame({12, 24}, {QStringLiteral("111"), QStringLiteral("11111"), QStringLiteral("1"),
                                    QStringLiteral("111")});
    game->SetGameName(QStringLiteral("Кубок"));
    game->SetGameGroupName(QStringLiteral("Осень"));
    game->SetGamePresenter(QStringLiteral("Ведущий"));
    game->SetGameCity(QStringLiteral("Минск"));
    for (quint16 t = 0; t < 4; ++t)
        game->GetTeamDataAll(t)->m_id = QString::number(101 + t);
    game->GetTeamDataAll(2)->Town = QStringLiteral("Юг\\");
    PutInGroup(*game, 1, QStringLiteral("Юниоры"));
    game->CountResult(0, 0, false, false);
    return game;
}

struct TCase
{
    const char *script;
    const char *expected; // the output, or a piece of the error text
    bool error = false;
    quint8 placeMode = 0;
    quint8 ratingType = 0;
};

const TCase kCases[] = {
    // literals, formats
    {R"~("Game %QQ:4% questions")~", "Game 36   questions"},
    {R"~("%QQ.4%|%QQ=1%|%QQ;5%|%QQ/1%")~", "0036|3| 36  |3"},
    {R"~("[%QQ=0%][%QQ/0%][%QQ:0%][%QQ;0%][%QQ.0%][%QQ:-3%]")~", "[][][36][36][36][36]"},
    {R"~("[%QQ/3.5%][%:3%]")~", "[000][   ]"},
    {R"~("a%NL%b%TAB%c")~", "a\rb\tc"},
    {R"~("%GAME%|%TOURNAMENT%|%PRESENTER%|%CITY%|%QT%")~", "Кубок|Осень|Ведущий|Минск|4"},
    {R"~("\"quoted\"")~", R"~(\"quoted\")~"},
    {R"~("100\%")~", R"~(100\%)~"},
    {"  \"a\"  \r C(T,1,1,\"b\")\r", "ab"},
    {"", ""},
    {R"~("a"c(T,1,2,"x"))~", "axx"},
    {R"~(C(T,0,0,")"))~", "))))"},
    // loops and team fields
    {R"~(C(T,0,0,"%TID%;"))~", "101;102;103;104;"},
    {R"~(C(P,1,3,"%TID%;"))~", "102;101;104;"},
    {R"~(C(P,1,50,"%TID%;"))~", "102;101;104;103;"},
    {R"~(C(P,4,1,"%TINDEX%%TNUM%;"))~", "33;44;11;22;"},
    {R"~(C(P,2,3,"%PLACE%;"))~", "2;2;"},
    {R"~(C(P,2,3,"%PLACE%;"))~", "2-3;2-3;", false, 2},
    {R"~(C(P,2,3,"%PLACE%;"))~", "2.5;2.5;", false, 1},
    {R"~(C(T,1,2,"%GROUP%;%TEAM%;%TOWN%;"))~", ";T1;C1;Юниоры;T2;C2;"},
    {R"~(C(T, 1 , 2 ,"x"))~", "xx"},
    {R"~(C(T,1,1,C(Q,3,1,"%QNUM%")))~", "321"},
    {R"~(C(q,1,2,"%qnum%"))~", "12"},
    {R"~(C(Q,1,6,"%QRATING%,"))~", "1,2,2,4,4,5,"},
    {R"~(C(Q,1,6,"%QRATING%,"))~", "0,1,1,3,3,4,", false, 0, 1},
    {R"~(C(T,1,1,C(Q,1,4,"%QS%")))~", "+++-"},
    {R"~(C(T,1,1,C(Q,1,4,"%QSx%")))~", "xxx"},
    {R"~(C(T,1,2,C(Q,1,5,"%QS*_%")))~", "***__*****"},
    {R"~(C(T,0,0,C(Q,4,5,"%QS#%")))~", "22"},
    {R"~("%QS[4,4]%%qs[2,4]%")~", "-+"},
    {R"~("%TEAM[2]%%TEAM[0]%%TEAM[1]%")~", "T2T1T1"},
    {R"~(C(T,3,3,"%TEAM[-1]%"))~", "T3"},
    {R"~("%TAKEN[1,3,2]%|%TAKEN[4,36,2]%")~", "3|2"},
    {R"~(C(T,2,2,"%TAKEN%"))~", "5"},
    // a value ending in a backslash turns the next "%" into plain text
    {R"~(C(T,3,3,"%TOWN%%QQ%QQ%"))~", R"~(Юг\%QQ36)~"},
    {R"~(C(T,3,3,"%TOWN%%%TOWN%%|"))~", R"~(Юг\%Юг\%|)~"},
    {R"~("%QS\x[1,1]%%%QS\x[1,1]%%")~", R"~(\%\%)~"},
    {R"~("%QS\x[1,2]%%QQ%QQ%|%QS\x[3,2]%|%QQ%")~", R"~(\%QQ36|x|36)~"},
    // errors of the script's form
    {R"~(c(T,0,0,"x"))~", "должен начинаться", true},
    {R"~("")~", "Не закрыта кавычка", true},
    {R"~("a" x)~", "'x'", true},
    {R"~(C(T,0,0,"x")~", "закрывающей скобки", true},
    {R"~(C())~", "Ошибка в записи цикла: 'C()'", true},
    {R"~(C(X,0,0,"a"))~", "'X'", true},
    {"C(\U0001F600,0,0,\"a\")", "(нужен Q, T или P): '\U0001F600'", true},
    {R"~(C(T0,0,"a"))~", "Ошибка в записи цикла", true},
    {R"~(C(T,1,"a"))~", "Ошибка в записи цикла", true},
    {R"~(C(T,a,1,"x"))~", "Начало цикла не целое число: 'a'", true},
    {R"~(C(T,1,99999999999,"x"))~", "Конец цикла не целое число: '99999999999'", true},
    {R"~(C(P,0,0,C(T,0,0,"x")))~", "внутри цикла по командам", true},
    {R"~(C(Q,0,0,C(Q,0,0,"x")))~", "внутри цикла по вопросам", true},
    // a nested loop is refused before its bounds are read
    {R"~(C(T,1,1,C(T,1,x,"a")))~", "внутри цикла по командам", true},
    {R"~(C(Q,1,1,C(Q,1,99999999999,"a")))~", "внутри цикла по вопросам", true},
    {R"~(C(P,1,1,C(P,1)))~", "внутри цикла по командам", true},
    // errors of fields
    {R"~("%FOO:3%")~", "'%FOO:3%'", true},
    // the brackets are no signs of the QS family
    {R"~(C(T,1,1,"%QS]%"))~", "Неизвестное поле: '%QS]%'", true},
    {R"~(C(T,1,1,"%QS]x%"))~", "Неизвестное поле", true},
    {R"~(C(T,1,1,"%QSx]%"))~", "Неизвестное поле", true},
    {R"~("%QQ")~", "Не закрыто поле", true},
    {R"~("%TEAM[1%")~", "'1]'", true},
    {R"~("%TEAM[x]%")~", "'x]'", true},
    {R"~("%TEAM[1,2,3,4]%")~", "'1,2,3,4]'", true},
    {R"~("%QQ:x%")~", "Ширина поля не целое число: 'x'", true},
    {R"~("%QQ:4=3%")~", "'4=3'", true},
    {R"~("%QQ:99999999999%")~", "не целое число", true},
    {R"~("%TEAM%")~", "название команды", true},
    {R"~("%PLACE%")~", "номер или место команды", true},
    {R"~("%QNUM%")~", "вне цикла по вопросам", true},
    // the sign field names what it lacks: the team, the question or both
    {R"~(C(T,1,1,"%QS%"))~", "Поле QS стоит вне цикла по вопросам и без номера вопроса", true},
    {R"~("%QS[2]%")~", "Поле QS стоит вне цикла по вопросам и без номера вопроса", true},
    {R"~(C(Q,1,1,"%QS%"))~", "Поле QS стоит вне цикла по командам и без номера команды", true},
    {R"~("%QS%")~", "Поле QS стоит вне циклов по командам и вопросам", true},
    {R"~(C(T,1,50,"%TEAM%"))~", "Команда 5 за пределами списка из 4 команд", true},
    {R"~(C(T,1,1,C(Q,36,37,"%QS%")))~", "Вопрос 37 за пределами тура из 36 вопросов", true},
    // loop bounds are checked before the body runs, naming the first number beyond them
    {R"~(C(T,1,5,"x"))~", "Команда 5 за пределами списка из 4 команд: 'C(T,1,5,\"x\")'", true},
    {R"~(C(T,0,9,"x"))~", "Команда 5 за пределами", true},
    {R"~(C(T,6,1,"x"))~", "Команда 6 за пределами", true},
    {R"~(C(T,2,-3,"x"))~", "Команда 0 за пределами", true},
    {R"~(C(Q,0,37,"%QQ%;"))~", "Вопрос 37 за пределами тура из 36 вопросов", true},
    {R"~(C(Q,-1,3,"%QQ%;"))~", "Вопрос -1 за пределами", true},
    {R"~("%TAKEN[3,1,2]%")~", "Неверный диапазон вопросов", true},
    {R"~("%TAKEN[1,37,2]%")~", "Неверный диапазон вопросов", true},
    // an earlier field's error comes before the literal's unclosed placeholder
    {R"~("%FOO% %QQ")~", "Неизвестное поле", true},
    // limits
    {R"~("%QQ:4097%")~", "Ширина поля больше 4096", true},
};

TEST(ReportScriptTest, ScriptsGiveTheirOutputOrError)
{
    const auto game = FixtureGame();
    for (const TCase &c : kCases) {
        SCOPED_TRACE(c.script);
        QString result = QStringLiteral("old");
        QString error;
        const bool ok = GenerateReport(*game, QString::fromUtf8(c.script), c.ratingType, result, error, c.placeMode);
        const QString expected = QString::fromUtf8(c.expected);
        if (c.error) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(result.isEmpty());
            EXPECT_TRUE(error.contains(expected)) << error.toStdString();
        } else {
            EXPECT_TRUE(ok) << error.toStdString();
            EXPECT_EQ(result, expected);
        }
    }
}

TEST(ReportScriptTest, WidestFormatAndGameWithoutData)
{
    const auto game = FixtureGame();
    QString result;
    QString error;
    ASSERT_TRUE(GenerateReport(*game, QStringLiteral("\"%QQ:4096%\""), 0, result, error, 0));
    EXPECT_EQ(result.size(), 4096);
    TReportLimits limits;
    limits.maxOutput = 100000;
    EXPECT_FALSE(GenerateReport(*game, QStringLiteral("C(T,0,0,C(Q,0,0,\"%:4096%\"))"), 0, result, error, 0, limits));
    EXPECT_TRUE(error.contains(QStringLiteral("Отчет длиннее"))) << error.toStdString();

    TWWWGameData empty;
    EXPECT_FALSE(GenerateReport(empty, QStringLiteral("\"x\""), 0, result, error, 0));
    EXPECT_TRUE(result.isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("нет вопросов или команд")));
}

TEST(ReportScriptTest, ErrorsQuoteAtMostAHundredCharactersOfTheScript)
{
    const auto game = FixtureGame();
    QString result;
    QString error;
    const QString name(5000, u'Z');
    EXPECT_FALSE(GenerateReport(*game, QStringLiteral("\"%%1%\"").arg(name), 0, result, error, 0));
    EXPECT_LT(error.size(), 200);
    // The cut falls between two characters, never between the halves of one beyond 16 bits.
    for (const qsizetype before : {98, 99}) {
        const QString field = QString(before, u'Z') + QStringLiteral("\U0001F600").repeated(10);
        EXPECT_FALSE(GenerateReport(*game, QStringLiteral("\"%%1%\"").arg(field), 0, result, error, 0));
        EXPECT_TRUE(error.isValidUtf16()) << before;
        EXPECT_TRUE(error.contains(u'…')) << before;
    }
}

// Every "%" of a literal may open a placeholder, but nothing is read or kept for one before the
// run reaches it: a script that fails at its first field costs no more memory than its text.
TEST(ReportScriptTest, AScriptDenseWithPercentSignsFailsAtItsFirstFieldCheaply)
{
    const auto game = FixtureGame();
    const QString script = u'"' + QString(4'000'000, u'%') + u'"';
    const long peakBefore = PeakMemoryKiB();
    QString result;
    QString error;
    EXPECT_FALSE(GenerateReport(*game, script, 0, result, error, 0));
    EXPECT_TRUE(error.contains(QStringLiteral("Неизвестное поле: '%%%'"))) << error.toStdString();
    EXPECT_LT(PeakMemoryKiB() - peakBefore, 64 * 1024);
}

// The work budget counts body runs and field evaluations, a counted range by its length.
TEST(ReportScriptTest, WorkBudgetEndsALongRun)
{
    const auto game = FixtureGame();
    TReportLimits limits;
    limits.maxSteps = 1000;
    QString result;
    QString error;
    // Four teams by 36 questions: 148 body runs.
    const QString grid = QStringLiteral("C(T,0,0,C(Q,0,0,))");
    EXPECT_TRUE(GenerateReport(*game, grid.repeated(6), 0, result, error, 0, limits)) << error.toStdString();
    EXPECT_FALSE(GenerateReport(*game, grid.repeated(7), 0, result, error, 0, limits));
    EXPECT_TRUE(error.contains(QStringLiteral("слишком много работы"))) << error.toStdString();
    EXPECT_FALSE(GenerateReport(*game, QStringLiteral("C(T,1,1,C(Q,1,30,\"%TAKEN%\"))"), 0, result, error, 0, limits));
    EXPECT_TRUE(error.contains(QStringLiteral("'TAKEN'"))) << error.toStdString();
}

// Reading each placeholder and copying each stretch of text between them is work too.
TEST(ReportScriptTest, TheLiteralsTextCountsAgainstTheBudget)
{
    const auto game = FixtureGame();
    TReportLimits limits;
    limits.maxSteps = 2000;
    QString result;
    QString error;
    EXPECT_TRUE(GenerateReport(*game, u'"' + QStringLiteral("%QQ%;").repeated(300) + u'"', 0, result, error, 0, limits));
    EXPECT_EQ(result, QStringLiteral("36;").repeated(300));
    EXPECT_FALSE(GenerateReport(*game, u'"' + QStringLiteral("%QQ%;").repeated(1000) + u'"', 0, result, error, 0, limits));
    EXPECT_TRUE(error.contains(QStringLiteral("слишком много работы"))) << error.toStdString();
}

// Over an empty view the natural range runs nothing, and any number is beyond the view.
TEST(ReportScriptTest, LoopsOverAnEmptyView)
{
    auto game = FixtureGame();
    game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Пустая")));
    ASSERT_TRUE(game->SetCurGroup(2));
    ASSERT_EQ(game->GetQT(), 0);
    for (const char *script : {R"~(C(T,0,0,"x")"|")~", R"~(C(T,1,0,"x")"|")~", R"~(C(P,0,0,"x")"|")~"}) {
        QString result;
        QString error;
        EXPECT_TRUE(GenerateReport(*game, QString::fromUtf8(script), 0, result, error, 0)) << error.toStdString();
        EXPECT_EQ(result, QStringLiteral("|")) << script;
    }
    QString result;
    QString error;
    EXPECT_FALSE(GenerateReport(*game, QStringLiteral("C(T,1,1,\"x\")"), 0, result, error, 0));
    EXPECT_TRUE(error.contains(QStringLiteral("Команда 1 за пределами списка из 0 команд"))) << error.toStdString();
}

// A place that several view teams claim (a game edited since its count) goes to the first.
TEST(ReportScriptTest, SharedSortPositionTakesTheFirstTeam)
{
    auto game = FixtureGame();
    for (quint16 t = 0; t < 4; ++t)
        game->GetTeamDataAll(t)->SIndex = t < 2 ? 0 : 5;
    QString result;
    QString error;
    ASSERT_TRUE(GenerateReport(*game, QStringLiteral("C(P,0,0,\"%TID%;\")C(P,6,6,\"%TID%\")"), 0, result, error, 0));
    EXPECT_EQ(result, QStringLiteral("101;103"));
}

TEST(ReportScriptTest, LinesSplitAtCarriageReturnsOnly)
{
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\nb\r\rc\r")),
              (QStringList{QStringLiteral("a"), QStringLiteral("\nb"), QString(), QStringLiteral("c")}));
    EXPECT_TRUE(SplitLines(QString()).isEmpty());
    EXPECT_EQ(JoinLines({QStringLiteral("a"), QString(), QStringLiteral("b")}), QStringLiteral("a\r\rb"));
}

} // namespace
