/*
 * Tests for the two TWWWGameData importers: ImportFileCSV, which reads question tables and the
 * rating CSV the game itself saves, and ImportFileW3W, which reads JWizard XML. Each test writes
 * bytes into the fixture's temporary directory with WriteFile, imports them into a game, and
 * checks tours, groups, teams and answers through Answers. Every refusal test goes through
 * ExpectRefusedAndUntouched. It fills a game, snapshots its file image and shown team count, and
 * then requires the failed import to return false, give the expected reason and change neither.
 */
#include "core/model/RavoWWWUnit.h"
#include "core/formats/ClassicGameFile.h"
#include "core/formats/TByteStream.h"
#include "core/model/RavoConstants.h"
#include "core/text/Cp1251.h"
#include "tests/support/core/QtPrinters.h"
#include "tests/support/core/TestGames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture and so its own temporary directory, which QTemporaryDir removes
// with its files when the fixture is destroyed.
class ImportTest : public ::testing::Test
{
protected:
    // QIODevice::WriteOnly truncates, so a loop that reuses one name such as "t.csv" replaces the
    // previous case's bytes. A failed open is only an EXPECT, and the path is still returned, so
    // the import that follows fails too.
    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A refused file leaves the game as it was: a game with something in every part an import
    // fills (texts, date, tours, groups, teams and their answers) keeps its whole file image, and
    // the import says why.
    static void ExpectRefusedAndUntouched(bool (TWWWGameData::*import)(const QString &, QString *), const QString &path,
                                          const char *name, const QString &reason = QStringLiteral("файл поврежден"))
    {
        // Going by the strings' shape, this is a game of two tours of two and one questions, with
        // two teams whose answers are given tour by tour, separated by '|'.
        const std::unique_ptr<TWWWGameData> game = MakeGame({2, 1}, {"10|1", "01|0"});
        game->SetGameName(QStringLiteral("Прежняя игра"));
        game->SetGameGroupName(QStringLiteral("Прежний турнир"));
        game->SetGamePresenter(QStringLiteral("Прежний ведущий"));
        game->SetGameCity(QStringLiteral("Прежний город"));
        // The date is kept as a day count from 30 December 1899, so it is computed with daysTo
        // from that day.
        game->SetDate(QDate(1899, 12, 30).daysTo(QDate(2020, 1, 2)));
        PutInGroup(*game, 1, QStringLiteral("Прежняя группа"));
        // The image is taken after every setter so that a change to any part, from texts and date
        // to groups and answers, shows up as a different string.
        const QString image = game->GetByteStream()->GetString();
        // The shown team count is checked apart from the image.
        const quint16 shown = game->GetQT();

        QString said;
        // The importer is passed as a member pointer, so one helper serves both ImportFileCSV and
        // ImportFileW3W.
        EXPECT_FALSE(((*game).*import)(path, &said)) << name;
        EXPECT_EQ(said, reason) << name;
        EXPECT_TRUE(game->GetByteStream()->GetString() == image) << name << ": the game changed";
        EXPECT_EQ(game->GetQT(), shown) << name;
    }

    // Answers of one team over the whole game as "1" and "0".
    static QString Answers(const TWWWGameData &game, quint16 team)
    {
        // Teams and questions are indexed over all of them, not only the shown ones. The string
        // runs tour after tour, so "101011" is tour 1's "101" followed by tour 2's "011".
        const TWWWTeamData *data = game.WWWTeamAll(team);
        QString flags;
        for (quint16 q = 0; q < game.GetQQAll(); ++q)
            flags += data->GetQuestAll(q) ? u'1' : u'0';
        return flags;
    }

    QTemporaryDir m_dir;
};

// ---------------------------------------------------------------------------------------------
// Question tables
// ---------------------------------------------------------------------------------------------

const QString kTable = QStringLiteral(
    "ID;Название;Город;Тур;1;2;3\r\n"
    "\r\n"
    "101;Знатоки;Москва;1;1;0;1\r\n"
    "102;Эрудиты;Казань;1;0;0;0\r\n"
    "101;Знатоки;Москва;2;0;1;1\r\n"
    "102;Эрудиты;Казань;2;1;1;1\r\n");

// The header names three questions and the blank line is skipped. Each team appears once per tour,
// and its answers join across tours: team 101 has 1;0;1 and then 0;1;1, which gives "101011". The
// import clears the old name and city, numbers the teams 1 and 2 by first appearance, and shows
// all of them.
TEST_F(ImportTest, QuestionTableBecomesToursOfEqualLength)
{
    TWWWGameData game;
    game.SetGameName(QStringLiteral("старое имя"));
    game.SetGameCity(QStringLiteral("старый город"));
    ASSERT_TRUE(game.ImportFileCSV(WriteFile("t.csv", UnicodeToCp1251(kTable))));
    EXPECT_TRUE(game.GetGameName().isEmpty());
    EXPECT_TRUE(game.GetGameCity().isEmpty());
    ASSERT_EQ(game.GetToursCount(), 2);
    EXPECT_EQ(game.GetTourName(0), RavoConstants::kQuestionTableTourPrefix + "1");
    EXPECT_EQ(game.GetTourName(1), RavoConstants::kQuestionTableTourPrefix + "2");
    EXPECT_EQ(game.GetTourQQ(1), 3);
    ASSERT_EQ(game.GetQTAll(), 2);
    EXPECT_EQ(game.GetQT(), 2);
    const TTeamData *first = game.GetTeamDataAll(0);
    EXPECT_EQ(first->m_id, "101");
    EXPECT_EQ(first->Team, QStringLiteral("Знатоки"));
    EXPECT_EQ(first->Town, QStringLiteral("Москва"));
    EXPECT_EQ(first->NTeam, 1);
    EXPECT_EQ(game.GetTeamDataAll(1)->NTeam, 2);
    EXPECT_EQ(Answers(game, 0), "101011");
    EXPECT_EQ(Answers(game, 1), "000111");
}

TEST_F(ImportTest, QuestionTableReadsEveryEncodingAlike)
{
    // A byte order mark followed by each UTF-16 code unit low byte first. Every character of
    // kTable is a single code unit, so this yields valid UTF-16LE.
    QByteArray utf16le("\xFF\xFE");
    for (const QChar c : kTable) {
        utf16le += char(c.unicode() & 0xFF);
        utf16le += char(c.unicode() >> 8);
    }
    // The same table goes in as UTF-8 with a BOM, as plain UTF-8, as UTF-16LE and as Windows-1251,
    // and each must yield the same second team and answers.
    for (const QByteArray &bytes : {"\xEF\xBB\xBF" + kTable.toUtf8(), kTable.toUtf8(), utf16le, UnicodeToCp1251(kTable)}) {
        TWWWGameData game;
        ASSERT_TRUE(game.ImportFileCSV(WriteFile("t.csv", bytes)));
        ASSERT_EQ(game.GetQTAll(), 2);
        EXPECT_EQ(game.GetTeamDataAll(1)->Team, QStringLiteral("Эрудиты"));
        EXPECT_EQ(Answers(game, 1), "000111");
    }
}

TEST_F(ImportTest, QuestionTableLayoutsThatImport)
{
    // The question count per tour comes from the numbers in the header. When the header has none,
    // it comes from the data lines: "a;b;c;d" with rows "1;0" gives 2. Fields beyond that count
    // are ignored, so "1;1;0;1;1;1" under "1;2" keeps "10".
    const struct
    {
        const char *name;
        QString text;
        int tours;
        int questionsPerTour;
        QString answersOfLastTeam;
    } cases[] = {
        {"no question numbers in the header", "a;b;c;d\n1;A;X;1;1;0\n2;B;Y;1;0;1\n", 1, 2, "01"},
        {"header numbers among other fields", "a;b;c;d;1;x;2;;\n\n1;A;X;1;1;0;1;1\n", 1, 2, "10"},
        {"extra fields ignored", "a;b;c;d;1;2\n1;A;X;1;1;0;1;1;1\n1;A;X;2;0;1;1\n", 2, 2, "1001"},
        {"blank lines skipped", "a;b;c;d;1\n\n1;A;X;1;1\n\n\n1;A;X;2;1\n", 2, 1, "11"},
        {"sign in tour number", "a;b;c;d;1\n\n1;A;X;+1;1\n", 1, 1, "1"},
    };
    for (const auto &c : cases) {
        TWWWGameData game;
        ASSERT_TRUE(game.ImportFileCSV(WriteFile("t.csv", c.text.toUtf8()))) << c.name;
        EXPECT_EQ(game.GetToursCount(), c.tours) << c.name;
        EXPECT_EQ(game.GetTourQQ(0), c.questionsPerTour) << c.name;
        // The last team is the one at index GetQTAll() - 1. In the "extra fields" case it is the
        // only team, with "10" in tour 1 and "01" in tour 2, which gives "1001".
        EXPECT_EQ(Answers(game, game.GetQTAll() - 1), c.answersOfLastTeam) << c.name;
    }
}

TEST_F(ImportTest, QuestionTableRefusalsLeaveTheGameAsItWas)
{
    // Each text breaks one rule. Tours must start at 1 and rise by one. Every team of tour 1 must
    // come back with the same town. Every line must hold all its tour's answers, and a trailing
    // empty field does not count as one.
    const struct
    {
        const char *name;
        QString text;
    } cases[] = {
        {"two lines", "a;b;c;d;1\n1;A;X;1;1\n"},
        {"team absent from tour 1", "a;b;c;d;1\n1;A;X;1;1\n2;B;Y;2;1\n"},
        {"team of tour 1 in another town", "a;b;c;d;1\n1;A;X;1;1\n1;A;Z;2;1\n"},
        {"tour lower than before", "a;b;c;d;1\n1;A;X;1;1\n1;A;X;2;1\n1;A;X;1;0\n"},
        {"tour jumps", "a;b;c;d;1\n1;A;X;1;1\n1;A;X;3;1\n"},
        {"first tour 0", "a;b;c;d;1\n\n1;A;X;0;1\n"},
        {"first tour not a number", "a;b;c;d;1\n\n1;A;X;один;1\n"},
        {"first tour 2", "a;b;c;d;1\n\n1;A;X;2;1\n"},
        {"trailing empty field does not count", "a;b;c;d;1;2\n\n1;A;X;1;1;\n"},
        {"line shorter than its tour", "a;b;c;d;1;2;3\n1;A;X;1;1;0;1\n2;B;Y;1;1;0\n"},
        {"no questions at all", "a;b;c;d\n1;A;X;1\n2;B;Y;1\n"},
        {"too many questions", "a;b;c;d;65536\n\n1;A;X;1;1\n"},
        {"team name too long for a game file",
         "a;b;c;d;1\n\n1;" + QString(32768, u'A') + ";X;1;1\n"},
        {"town too long for a game file", "a;b;c;d;1\n\n1;A;" + QString(32768, u'X') + ";1;1\n"},
    };
    // Every malformed table is refused with the default reason "файл поврежден". A path with no
    // file gets "такого файла нет" instead.
    for (const auto &c : cases)
        ExpectRefusedAndUntouched(&TWWWGameData::ImportFileCSV, WriteFile("t.csv", c.text.toUtf8()), c.name);
    ExpectRefusedAndUntouched(&TWWWGameData::ImportFileCSV, m_dir.filePath("missing.csv"), "missing file",
                              QStringLiteral("такого файла нет"));
}

// ---------------------------------------------------------------------------------------------
// The rating export read back
// ---------------------------------------------------------------------------------------------

TEST_F(ImportTest, RatingExportReadsBackAsTheSameTeamsIdsAndAnswers)
{
    // Four teams over three tours of three questions each, saved as a rating CSV and read back
    // through the question table importer.
    const std::unique_ptr<TWWWGameData> game =
        MakeGame({3, 3, 3}, {"110|001|111", "000|000|000", "101|110|011", "011|101|100"});
    const QStringList names = {QStringLiteral("Знатоки"), QStringLiteral("Эрудиты"),
                               QStringLiteral("Совы"), QStringLiteral("Знатоки")};
    const QStringList towns = {QStringLiteral("Москва"), QStringLiteral("Казань"),
                               QStringLiteral("Минск"), QStringLiteral("Москва")};
    // The first and the last team share name and town: only their ids tell their lines apart.
    for (quint16 i = 0; i < game->GetQTAll(); ++i) {
        TTeamData *team = game->GetTeamDataAll(i);
        team->Team = names[i];
        team->Town = towns[i];
        // The ids run from 5001 to 5004, so the first and last teams, which share name and town,
        // still have distinct ids.
        team->m_id = QString::number(5001 + i);
    }
    const QString path = m_dir.filePath(QStringLiteral("rating.csv"));
    // The round trip rests on SaveFile with kFormatRatingCsv writing a table that ImportFileCSV
    // accepts.
    ASSERT_TRUE(game->SaveFile(path, kFormatRatingCsv));

    TWWWGameData back;
    ASSERT_TRUE(back.ImportFileCSV(path));
    ASSERT_EQ(back.GetToursCount(), 3);
    for (quint16 t = 0; t < back.GetToursCount(); ++t) {
        EXPECT_EQ(back.GetTourQQ(t), 3);
        // Tour names are not carried over: they come back as the question table prefix followed by
        // the tour's 1-based number.
        EXPECT_EQ(back.GetTourName(t), RavoConstants::kQuestionTableTourPrefix + QString::number(t + 1));
    }
    ASSERT_EQ(back.GetQTAll(), game->GetQTAll());
    for (quint16 i = 0; i < back.GetQTAll(); ++i) {
        SCOPED_TRACE(i);
        const TTeamData *team = back.GetTeamDataAll(i);
        // Teams are numbered anew, 1 to 4, in the order of their lines.
        EXPECT_EQ(team->NTeam, i + 1);
        EXPECT_EQ(team->m_id, game->GetTeamDataAll(i)->m_id);
        EXPECT_EQ(team->Team, names[i]);
        EXPECT_EQ(team->Town, towns[i]);
        EXPECT_EQ(Answers(back, i).toStdString(), Answers(*game, i).toStdString());
    }
}

// ---------------------------------------------------------------------------------------------
// JWizard files
// ---------------------------------------------------------------------------------------------

struct W3W
{
    // The defaults make a valid file, and each test changes just the fields it needs. The date is
    // dd.mm.yyyy. The "other" element among the groups is not a group, so the file has two groups.
    // The answers list 1-based question numbers, and spaces around them are allowed.
    QString date = "05.03.2021";
    QString questions = "12";
    QString groups = R"(<groups><group name="Высшая"/><other name="x"/><group name="Первая"/></groups>)";
    QString team = R"(<team name="Знатоки" town="Москва" captain="Иванов" number="7" group="2"><answers> 3 , 5,12 </answers></team>)";

    QString Text() const
    {
        // The four arguments fill %1 to %4 in order. A second team "Б" of group 1 with no answers
        // is always appended after the configurable team.
        return QStringLiteral("<game name=\"Кубок\" date=\"%1\" questions=\"%2\">%3<teams>%4"
                              "<team name=\"Б\" town=\"В\" captain=\"\" number=\"1\" group=\"1\"><answers/></team>"
                              "</teams></game>")
            .arg(date, questions, groups, team);
    }
};

// The old presenter is cleared. The single tour takes the game's name and holds all 12 questions.
// The file's group numbers are 1-based, so group="2" maps to GetGroup(1) and the fixed team's
// group="1" maps to GetGroup(0). Answers 3, 5 and 12 set those positions in "001010000001".
TEST_F(ImportTest, JWizardGameWithGroupsTeamsAndAnswers)
{
    TWWWGameData game;
    game.SetGamePresenter(QStringLiteral("старый"));
    ASSERT_TRUE(game.ImportFileW3W(WriteFile("g.w3w", UnicodeToCp1251(W3W().Text()))));
    EXPECT_EQ(game.GetGameName(), QStringLiteral("Кубок"));
    EXPECT_TRUE(game.GetGamePresenter().isEmpty());
    EXPECT_EQ(game.GetDate(), QDate(1899, 12, 30).daysTo(QDate(2021, 3, 5)));
    ASSERT_EQ(game.GetToursCount(), 1);
    EXPECT_EQ(game.GetTourName(0), QStringLiteral("Кубок"));
    EXPECT_EQ(game.GetQQAll(), 12);
    ASSERT_EQ(game.GetGroupsCount(), 2);
    EXPECT_EQ(game.GetGroup(1)->GetName(), QStringLiteral("Первая"));
    ASSERT_EQ(game.GetQTAll(), 2);
    const TTeamData *team = game.GetTeamDataAll(0);
    EXPECT_EQ(team->Team, QStringLiteral("Знатоки"));
    EXPECT_EQ(team->Town, QStringLiteral("Москва"));
    EXPECT_EQ(team->Capt, QStringLiteral("Иванов"));
    EXPECT_EQ(team->NTeam, 1);
    EXPECT_EQ(team->GetGroup(), game.GetGroup(1));
    EXPECT_EQ(game.GetTeamDataAll(1)->GetGroup(), game.GetGroup(0));
    EXPECT_EQ(Answers(game, 0), "001010000001");
    EXPECT_EQ(Answers(game, 1), "000000000000");
}

// A declared encoding is honoured, and a file that declares UTF-8 in Windows-1251 bytes is read as
// Windows-1251. A file that declares no encoding is UTF-8 when its bytes are, else Windows-1251.
TEST_F(ImportTest, JWizardFileInItsDeclaredEncodingOrInUtf8WhenItDeclaresNone)
{
    // %1 takes the encoding name. The second declaration names no encoding, so the importer must
    // decide from the bytes.
    const QString declared = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n") + W3W().Text();
    const QString undeclared = QStringLiteral("<?xml version=\"1.0\"?>\r\n") + W3W().Text();
    QByteArray utf16be;
    // UTF-16 big-endian is written high byte first with no byte order mark, so only the
    // declaration tells the encoding.
    for (const QChar c : declared.arg(QStringLiteral("UTF-16"))) {
        utf16be += char(c.unicode() >> 8);
        utf16be += char(c.unicode() & 0xFF);
    }
    const QString town = QStringLiteral("Москва");
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString town;
    } cases[] = {
        {"UTF-8", declared.arg(QStringLiteral("utf-8")).toUtf8(), town},
        {"UTF-16 big-endian", utf16be, town},
        {"UTF-8 declared, Windows-1251 written", UnicodeToCp1251(declared.arg(QStringLiteral("utf-8"))), town},
        {"Windows-1251", UnicodeToCp1251(declared.arg(QStringLiteral("windows-1251"))), town},
        {"Windows-1251 declared, UTF-8 written", declared.arg(QStringLiteral("windows-1251")).toUtf8(),
         Cp1251ToUnicode(town.toUtf8())},
        {"no declaration, UTF-8", W3W().Text().toUtf8(), town},
        {"no declaration, Windows-1251", UnicodeToCp1251(W3W().Text()), town},
        {"a declaration without an encoding, UTF-8", undeclared.toUtf8(), town},
        {"a declaration without an encoding, Windows-1251", UnicodeToCp1251(undeclared), town},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TWWWGameData game;
        ASSERT_TRUE(game.ImportFileW3W(WriteFile("g.w3w", c.bytes)));
        EXPECT_EQ(game.GetTeamDataAll(0)->Town, c.town);
        // The name and group are only checked in cases where the text decodes to what was written.
        if (c.town == town) {
            EXPECT_EQ(game.GetGameName(), QStringLiteral("Кубок"));
            EXPECT_EQ(game.GetGroup(1)->GetName(), QStringLiteral("Первая"));
        }
    }
}

TEST_F(ImportTest, JWizardTeamWithoutGroupOnlyInAGameWithoutGroups)
{
    W3W file;
    file.groups = "<groups/>";
    file.team = R"(<team name="A" town="B" captain="C" number="1" group="0"><answers>1</answers></team>)";
    // The replace also moves the fixed second team to group 0, so neither team names a group in
    // this game without groups.
    QString text = file.Text().replace(R"(group="1")", R"(group="0")");
    TWWWGameData game;
    ASSERT_TRUE(game.ImportFileW3W(WriteFile("g.w3w", text.toUtf8())));
    EXPECT_EQ(game.GetTeamDataAll(0)->GetGroup(), nullptr);

    file.groups = R"(<groups><group name="A"/></groups>)";
    TWWWGameData grouped;
    // Restoring one group makes group 0 invalid for the configured team, and the whole file is
    // refused.
    EXPECT_FALSE(grouped.ImportFileW3W(WriteFile("g.w3w", file.Text().toUtf8())));
}

// The teams are read as the file is, before the groups they name may have been read.
TEST_F(ImportTest, JWizardTeamsAreTheFirstListsWhereverItStands)
{
    const auto Team = [](QStringView name, QStringView group) {
        return QStringLiteral(R"(<team name="%1" town="B" captain="C" number="1" group="%2"><answers>1</answers></team>)")
            .arg(name, group);
    };
    // The "nested" team sits inside another element and the "second" team sits in a later teams
    // element. Both name group 9, which is beyond the two groups, so the import could only succeed
    // if both were skipped. The groups come after the teams and are still matched: A's group 2
    // becomes GetGroup(1).
    const QString text = QStringLiteral("<game name=\"K\" date=\"05.03.2021\" questions=\"2\"><teams>%1<more>%2</more>%3</teams>"
                                        "<groups><group name=\"G\"/><group name=\"H\"/></groups><teams>%4</teams></game>")
                             .arg(Team(u"A", u"2"), Team(u"nested", u"9"), Team(u"B", u"1"), Team(u"second", u"9"));
    TWWWGameData game;
    ASSERT_TRUE(game.ImportFileW3W(WriteFile("g.w3w", text.toUtf8())));
    ASSERT_EQ(game.GetQTAll(), 2);
    EXPECT_EQ(game.GetTeamDataAll(0)->Team, "A");
    EXPECT_EQ(game.GetTeamDataAll(0)->GetGroup(), game.GetGroup(1));
    EXPECT_EQ(game.GetTeamDataAll(1)->Team, "B");
    EXPECT_EQ(game.GetTeamDataAll(1)->GetGroup(), game.GetGroup(0));
}

// With a question count of 0, no tour is made, but both teams are still imported.
TEST_F(ImportTest, JWizardFileWithoutQuestionsGivesTheTeamsOnly)
{
    W3W file;
    file.questions = "0";
    file.team = R"(<team name="A" town="B" captain="C" number="1" group="1"><answers></answers></team>)";
    TWWWGameData game;
    ASSERT_TRUE(game.ImportFileW3W(WriteFile("g.w3w", file.Text().toUtf8())));
    EXPECT_EQ(game.GetToursCount(), 0);
    EXPECT_EQ(game.GetQTAll(), 2);
}

TEST_F(ImportTest, JWizardRefusalsLeaveTheGameAsItWas)
{
    // with applies one change to a default W3W. team replaces its team element with the given
    // attributes and children, leaving the fixed second team as it is.
    const auto with = [](auto change) {
        W3W file;
        change(file);
        return file.Text();
    };
    const auto team = [&](const QString &attributes, const QString &answers) {
        return with([&](W3W &f) { f.team = QStringLiteral("<team %1>%2</team>").arg(attributes, answers); });
    };
    const QString good = R"(name="A" town="B" captain="C" number="1" group="1")";
    const struct
    {
        const char *name;
        QString text;
    } cases[] = {
        {"one-digit day and month", with([](W3W &f) { f.date = "5.3.2021"; })},
        {"dashes in the date", with([](W3W &f) { f.date = "05-03-2021"; })},
        {"letters in the date", with([](W3W &f) { f.date = "0a.03.2021"; })},
        {"impossible date", with([](W3W &f) { f.date = "31.02.2021"; })},
        {"year before 100, which no game file holds", with([](W3W &f) { f.date = "01.01.0099"; })},
        {"team name too long for a game file",
         team(QStringLiteral(R"(name="%1" town="B" captain="C" number="1" group="1")").arg(QString(32768, u'A')),
              "<answers>1</answers>")},
        {"no date", with([](W3W &f) { f.date = ""; })},
        {"question count not a number", with([](W3W &f) { f.questions = "12x"; })},
        {"negative question count", with([](W3W &f) { f.questions = "-1"; })},
        {"question count too large", with([](W3W &f) { f.questions = "65536"; })},
        {"no groups element", with([](W3W &f) { f.groups = ""; })},
        {"no teams element", W3W().Text().replace("<teams>", "<squads>").replace("</teams>", "</squads>")},
        {"group beyond the groups", team(R"(name="A" town="B" captain="C" number="1" group="3")", "<answers>1</answers>")},
        {"group 0 in a game with groups", team(R"(name="A" town="B" captain="C" number="1" group="0")", "<answers>1</answers>")},
        {"group not a number", team(R"(name="A" town="B" captain="C" number="1" group="x")", "<answers>1</answers>")},
        {"team number not a number", team(R"(name="A" town="B" captain="C" number="" group="1")", "<answers>1</answers>")},
        {"no answers element", team(good, "<replies>1</replies>")},
        {"answer beyond the questions", team(good, "<answers>3,5,13</answers>")},
        {"answer 0", team(good, "<answers>0</answers>")},
        {"negative answer", team(good, "<answers>-2</answers>")},
        {"empty answer between commas", team(good, "<answers>3,,5</answers>")},
        {"answer not a number", team(good, "<answers>3;5</answers>")},
        {"not a document", "<game name=\"a\""},
    };
    // Every case is written in Windows-1251 with no XML declaration, so each failure comes from
    // the content and not from the encoding.
    for (const auto &c : cases)
        ExpectRefusedAndUntouched(&TWWWGameData::ImportFileW3W, WriteFile("g.w3w", UnicodeToCp1251(c.text)), c.name);
    ExpectRefusedAndUntouched(&TWWWGameData::ImportFileW3W, m_dir.filePath("missing.w3w"), "missing file",
                              QStringLiteral("такого файла нет"));
}

} // namespace
