/*
 * Checks reading and writing of the classic game file and its rating export. Fixtures of every
 * file generation are opened and compared with text dumps; damaged, cut or inconsistent images
 * must be refused and leave the game empty. Both write formats are compared byte for byte with
 * fixtures, and round trips through the newest format check the limits on text lengths, dates,
 * trailing full stops and duplicate group names. The online string and the rating CSV are also
 * pinned. The fixture class sets the id key before each test and clears it after, so every test
 * runs with the same key.
 */
#include "core/formats/ClassicGameFile.h"
#include "core/formats/RatingExport.h"
#include "core/formats/TByteStream.h"
#include "core/model/RavoBaseUnit.h"
#include "core/model/RavoConstants.h"
#include "core/model/RavoWWWUnit.h"
#include "core/text/TransCodes.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString FixturePath(const QString &name)
{
    // RAVO_TEST_DATA_DIR is a string literal, joined with "/classic/" at compile time.
    return QStringLiteral(RAVO_TEST_DATA_DIR "/classic/") + name;
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    // EXPECT rather than ASSERT, so a missing file gives empty bytes and the calling test carries
    // on and fails on its own check.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The whole game as text, in the form the fixture generator writes next to each fixture.
QString Dump(const TWWWGameData &game)
{
    QStringList lines;
    // The date is stored as an OLE day number and dumped as an ISO date so the dump stays
    // readable.
    lines << QStringLiteral("online_id=%1").arg(game.GetOnlineId())
          << QStringLiteral("date=%1").arg(OleDayToDate(game.GetDate()).toString(Qt::ISODate))
          << QStringLiteral("name=") + game.GetGameName()
          << QStringLiteral("tournament=") + game.GetGameGroupName()
          << QStringLiteral("presenter=") + game.GetGamePresenter()
          << QStringLiteral("city=") + game.GetGameCity()
          << QStringLiteral("questions=%1").arg(game.GetQQAll())
          << QStringLiteral("tours=%1 current=%2").arg(game.GetToursCount()).arg(game.GetCurTour());
    for (quint16 t = 0; t < game.GetToursCount(); ++t)
        lines << QStringLiteral("tour %1 %2").arg(game.GetTourQQ(t)).arg(game.GetTourName(t));
    lines << QStringLiteral("groups=%1 current=%2").arg(game.GetGroupsCount()).arg(game.GetCurGroup());
    for (quint16 g = 0; g < game.GetGroupsCount(); ++g)
        lines << QStringLiteral("group ") + game.GetGroup(g)->GetName();
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        const TWWWTeamData *team = game.WWWTeamAll(i);
        QString answers;
        for (quint16 q = 0; q < game.GetQQAll(); ++q)
            answers += team->GetQuestAll(q) ? u'1' : u'0';
        // One multi-argument arg() fills %2 to %6; the last call fills %9 with the id and %10 with
        // one '1' or '0' per question.
        lines << QStringLiteral("team %1 %2|%3|%4|%5 group=%6 official=%7 author=%8 id=%9 answers=%10")
                     .arg(team->NTeam)
                     .arg(team->Team, team->Town, team->Capt, team->Trainer,
                          team->GetGroup() ? team->GetGroup()->GetName() : QString())
                     .arg(int(team->Official))
                     .arg(int(team->Author))
                     .arg(team->m_id, answers);
    }
    // The trailing newline matches the .txt fixtures, which end with one.
    return lines.join(u'\n') + u'\n';
}

std::unique_ptr<TWWWGameData> OpenFixture(const QString &name)
{
    auto game = std::make_unique<TWWWGameData>();
    // A failed open is reported but the game is still returned, so the test goes on to compare its
    // dump.
    EXPECT_TRUE(game->OpenFile(FixturePath(name))) << name.toStdString();
    return game;
}

// Copies the bytes into a stream and rewinds to the start before reading; a refused read gives
// null, which the tests compare with nullptr.
std::unique_ptr<TWWWGameData> ReadImage(const QByteArray &bytes)
{
    TByteStream stream;
    stream.AppendData(bytes.constData(), static_cast<qint32>(bytes.size()));
    stream.SetPosition(0);
    auto game = std::make_unique<TWWWGameData>();
    return game->ReadFromStream(stream) ? std::move(game) : nullptr;
}

QByteArray Image(const TWWWGameData &game, int format)
{
    // toLatin1 turns each character of the stream's text back into one byte, so the image can be
    // compared with fixture bytes.
    return game.WriteToStream(format)->GetString().toLatin1();
}

class ClassicGameFileTest : public ::testing::Test
{
protected:
    void SetUp() override { SetIdKey(RavoConstants::kIdKey); }
    // Clearing the key keeps it from leaking into tests that do not use this fixture.
    void TearDown() override { SetIdKey(QString()); }
};

// ---------------------------------------------------------------------------------------------

TEST_F(ClassicGameFileTest, ReadsEveryGeneration)
{
    // Each .cgk fixture has a .txt dump next to it; the game must also remember the path it was
    // opened from.
    for (const char *name : {"gen1", "gen2", "gen3", "gen4", "gen5", "gen6", "gen7", "gen8",
                             "gen8-notail", "gen9", "gen10"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<TWWWGameData> game = OpenFixture(QLatin1String(name) + ".cgk");
        const QString expected = QString::fromUtf8(ReadBytes(FixturePath(QLatin1String(name) + ".txt")));
        EXPECT_EQ(Dump(*game).toStdString(), expected.toStdString());
        EXPECT_EQ(game->GetFileName(), FixturePath(QLatin1String(name) + ".cgk"));
    }
}

TEST_F(ClassicGameFileTest, RefusesFilesThatAreNotWholeOrNotConsistent)
{
    // Each of these must fail and leave the game as it was before the call: no teams, no tours, no
    // name and no file name.
    for (const char *name : {"refused-rv2007", "refused-unknown-tag", "refused-huge-counts",
                             "refused-bad-date", "refused-tour-sum", "refused-zero-tour",
                             "refused-cur-tour", "refused-group-index", "refused-cur-group",
                             "refused-cut-mandatory", "refused-cut-section"}) {
        SCOPED_TRACE(name);
        TWWWGameData game;
        EXPECT_FALSE(game.OpenFile(FixturePath(QLatin1String(name) + ".cgk")));
        EXPECT_EQ(game.GetQTAll(), 0);
        EXPECT_EQ(game.GetToursCount(), 0);
        EXPECT_TRUE(game.GetGameName().isEmpty());
        EXPECT_TRUE(game.GetFileName().isEmpty());
    }
    TWWWGameData missing;
    EXPECT_FALSE(missing.OpenFile(FixturePath(QStringLiteral("no-such-file.cgk"))));
}

// Every prefix shorter than the image without its optional tail must be refused; longer prefixes
// are only read, and their result is not checked.
TEST_F(ClassicGameFileTest, EveryCutOfAFileIsReadSafely)
{
    const QByteArray whole = ReadBytes(FixturePath(QStringLiteral("gen8.cgk")));
    const qsizetype mandatory = ReadBytes(FixturePath(QStringLiteral("gen8-notail.cgk"))).size();
    for (qsizetype size = 0; size < whole.size(); ++size) {
        const bool read = ReadImage(whole.left(size)) != nullptr;
        if (size < mandatory) {
            EXPECT_FALSE(read) << size;
        }
    }
}

// The last four bytes hold the signature; flipping bits in any of them or in a content byte, or
// dropping the last byte, must make the read fail.
TEST_F(ClassicGameFileTest, SignatureGuardsEveryByte)
{
    const QByteArray image = ReadBytes(FixturePath(QStringLiteral("gen10.cgk")));
    ASSERT_NE(ReadImage(image), nullptr);
    struct Damage {
        const char *what;
        qsizetype position; // from the end; 0 removes the last byte
    };
    for (const Damage damage : {Damage{"signature byte 1", 4}, Damage{"signature byte 2", 3},
                                Damage{"signature byte 3", 2}, Damage{"signature byte 4", 1},
                                Damage{"a content byte", 150}, Damage{"last byte removed", 0}}) {
        SCOPED_TRACE(damage.what);
        QByteArray damaged = image;
        if (damage.position == 0)
            damaged.chop(1);
        else
            damaged[damaged.size() - damage.position] ^= 0x5A;
        EXPECT_EQ(ReadImage(damaged), nullptr);
    }
}

TEST_F(ClassicGameFileTest, WritesBothFormatsByteForByte)
{
    // format0 is written in the newest format and format1 in the 2009 one; writing must reproduce
    // each fixture exactly.
    for (const auto &[name, format] : {std::pair{"format0.cgk", kFormatNewest},
                                       std::pair{"format1.cgk", kFormatRavo2009}}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<TWWWGameData> game = OpenFixture(QString::fromLatin1(name));
        EXPECT_EQ(Image(*game, format), ReadBytes(FixturePath(QString::fromLatin1(name))));
    }
    const std::unique_ptr<TWWWGameData> game = OpenFixture(QStringLiteral("format0.cgk"));
    // GetByteStream must give the same bytes as the newest format; the unique_ptr deletes the
    // stream at the end of the test.
    const std::unique_ptr<TByteStream> stream(game->GetByteStream());
    EXPECT_EQ(stream->GetString().toLatin1(), ReadBytes(FixturePath(QStringLiteral("format0.cgk"))));
}

TEST_F(ClassicGameFileTest, SavesAndOpensBothFormats)
{
    QTemporaryDir dir;
    const std::unique_ptr<TWWWGameData> game = OpenFixture(QStringLiteral("gen10.cgk"));
    const QString newest = dir.filePath(QStringLiteral("newest.cgk"));
    const QString ravo2009 = dir.filePath(QStringLiteral("ravo2009.cgk"));
    ASSERT_TRUE(game->SaveFile(newest, kFormatNewest));
    ASSERT_TRUE(game->SaveFile(ravo2009, kFormatRavo2009));

    TWWWGameData fromNewest;
    ASSERT_TRUE(fromNewest.OpenFile(newest));
    EXPECT_EQ(Dump(fromNewest), Dump(*game));

    // The 2009 layout has no online id, tournament, city, flags or ids.
    TWWWGameData from2009;
    ASSERT_TRUE(from2009.OpenFile(ravo2009));
    // The original game is changed to what a 2009 read gives: no online id, tournament or city,
    // every team official, no author flag and no id.
    game->SetOnlineId(0);
    game->SetGameGroupName(QString());
    game->SetGameCity(QString());
    for (quint16 i = 0; i < game->GetQTAll(); ++i) {
        game->GetTeamDataAll(i)->Official = true;
        game->GetTeamDataAll(i)->Author = false;
        game->GetTeamDataAll(i)->m_id.clear();
    }
    EXPECT_EQ(Dump(from2009), Dump(*game));

    // A folder that does not exist makes the save fail.
    EXPECT_FALSE(game->SaveFile(dir.filePath(QStringLiteral("missing/folder.cgk")), kFormatNewest));
}

TEST_F(ClassicGameFileTest, UngroupedTeamOfAGroupedGameComesBackInTheFirstGroup)
{
    const std::unique_ptr<TWWWGameData> game = OpenFixture(QStringLiteral("gen10.cgk"));
    // Team 1 leaves its group; after writing and reading it must be in group 0.
    game->GetTeamDataAll(1)->SetGroup(nullptr);
    const std::unique_ptr<TWWWGameData> back = ReadImage(Image(*game, kFormatNewest));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetTeamDataAll(1)->GetGroup()->GetName(), game->GetGroup(0)->GetName());
}

// Whatever a reader takes, the newest writer writes and the reader reads back equal.
TEST_F(ClassicGameFileTest, TextsTooLongToWriteBackAreRefused)
{
    // The game name is the first text of the 2009 layout: after the tag, the counts and the date.
    constexpr qsizetype kNameCount = 41 + 2 + 2 + 4;
    TWWWGameData game;
    game.SetDate(45000);
    // 32767 characters is the longest name whose count fits a signed 16-bit number; it must
    // survive 2009 read, newest write and read again.
    game.SetGameName(QString(32767, u'A'));
    const QByteArray longest = Image(game, kFormatRavo2009);
    const std::unique_ptr<TWWWGameData> read = ReadImage(longest);
    ASSERT_NE(read, nullptr);
    const std::unique_ptr<TWWWGameData> back = ReadImage(Image(*read, kFormatNewest));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetGameName(), game.GetGameName());

    QByteArray tooLong = longest;
    // Inserting one UTF-16 'A' after the count and setting the count bytes to 0x00, 0x80 (32768,
    // little-endian) makes the name one character too long to write back.
    tooLong.insert(kNameCount + 2, QByteArray("A\0", 2));
    tooLong[kNameCount] = 0;
    tooLong[kNameCount + 1] = char(0x80);
    EXPECT_EQ(ReadImage(tooLong), nullptr);
}

TEST_F(ClassicGameFileTest, EveryGenerationTakesOnlyDatesTheNewestWritesBack)
{
    // The 2009 layout keeps the year as a Word after the tag and the counts.
    constexpr qsizetype kYear = 41 + 2 + 2;
    TWWWGameData game;
    game.SetDate(DateToOleDay(QDate(2024, 5, 1)));
    const QByteArray image = Image(game, kFormatRavo2009);
    for (const auto &[year, accepted] : {std::pair{100, true}, std::pair{9999, true},
                                         std::pair{99, false}, std::pair{10000, false},
                                         std::pair{65535, false}}) {
        SCOPED_TRACE(year);
        QByteArray dated = image;
        // Low byte first: 9999 is 0x270F, written as 0x0F then 0x27.
        dated[kYear] = char(year & 0xFF);
        dated[kYear + 1] = char(year >> 8);
        const std::unique_ptr<TWWWGameData> read = ReadImage(dated);
        EXPECT_EQ(read != nullptr, accepted);
        if (!read)
            continue;
        const std::unique_ptr<TWWWGameData> back = ReadImage(Image(*read, kFormatNewest));
        ASSERT_NE(back, nullptr);
        // An accepted year must come back from the newest format as May 1 of that same year.
        EXPECT_EQ(OleDayToDate(back->GetDate()), QDate(year, 5, 1));
    }
}

// Texts ending in full stops, even "..." alone, must come back unchanged from both formats.
TEST_F(ClassicGameFileTest, FullStopsEndingTextsSurviveSavingAndOpening)
{
    TWWWGameData game;
    game.AddTour(1, QStringLiteral("Тур."));
    auto team = game.CreateTeamData();
    team->Team = QStringLiteral("Знатоки.");
    team->Town = QStringLiteral("г. Тверь.");
    team->Capt = QStringLiteral("Иванов И.");
    team->Trainer = QStringLiteral("...");
    game.AddTeam(std::move(team));
    for (const int format : {kFormatNewest, kFormatRavo2009}) {
        SCOPED_TRACE(format);
        const std::unique_ptr<TWWWGameData> back = ReadImage(Image(game, format));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(Dump(*back), Dump(game));
    }
}

// Both groups have one name, so each team must be tied to its group by position, not by name.
TEST_F(ClassicGameFileTest, TeamsOfTwoGroupsOfOneNameStayInTheirOwnGroup)
{
    TWWWGameData game;
    game.AddGroup(std::make_unique<TGroupData>(QStringLiteral("Первая")));
    game.AddGroup(std::make_unique<TGroupData>(QStringLiteral("Первая")));
    for (quint16 g = 0; g < 2; ++g) {
        auto team = game.CreateTeamData();
        team->SetGroup(game.GetGroup(g));
        game.AddTeam(std::move(team));
    }
    for (const int format : {kFormatNewest, kFormatRavo2009}) {
        SCOPED_TRACE(format);
        const std::unique_ptr<TWWWGameData> back = ReadImage(Image(game, format));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetTeamDataAll(0)->GetGroup(), back->GetGroup(0));
        EXPECT_EQ(back->GetTeamDataAll(1)->GetGroup(), back->GetGroup(1));
    }
}

TEST_F(ClassicGameFileTest, OnlineStringCarriesTheWholeGame)
{
    const std::unique_ptr<TWWWGameData> game = OpenFixture(QStringLiteral("gen10.cgk"));
    // The string starts with "g=" and the rest is scrambled; the test unscrambles it before
    // reading.
    const QString online = game->GetSaveOnlineString();
    ASSERT_TRUE(online.startsWith(QStringLiteral("g=")));
    TWWWGameData back;
    ASSERT_TRUE(back.InitFromOnlineString(UnscrambleText(online.mid(2))));
    // Group membership is rebuilt before the dump, since the dump names each team's group.
    back.RebuildGroupTeams();
    EXPECT_EQ(Dump(back), Dump(*game));
    EXPECT_TRUE(back.GetFileName().isEmpty());
}

// ---------------------------------------------------------------------------------------------

TEST_F(ClassicGameFileTest, RatingExportIsPinnedByteForByte)
{
    const std::unique_ptr<TWWWGameData> game = OpenFixture(QStringLiteral("rating.cgk"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rating.csv"));
    // An empty problem text means the game can be exported.
    EXPECT_EQ(RatingExportProblem(*game).toStdString(), "");
    ASSERT_TRUE(game->SaveFile(path, kFormatRatingCsv));
    EXPECT_EQ(ReadBytes(path), ReadBytes(FixturePath(QStringLiteral("rating.csv"))));
}

TEST_F(ClassicGameFileTest, RatingExportRefusesGamesItWouldCorrupt)
{
    using Change = void (*)(TWWWGameData &);
    // Each case makes one change to the rating fixture that the export must refuse.
    const std::pair<const char *, Change> cases[] = {
        {"team without id", [](TWWWGameData &g) { g.GetTeamDataAll(1)->m_id.clear(); }},
        {"semicolon in a name", [](TWWWGameData &g) { g.GetTeamDataAll(0)->Team += u';'; }},
        {"line break in a town", [](TWWWGameData &g) { g.GetTeamDataAll(1)->Town += u'\n'; }},
        {"carriage return in an id", [](TWWWGameData &g) { g.GetTeamDataAll(1)->m_id += u'\r'; }},
        {"character outside Windows-1251",
         [](TWWWGameData &g) { g.GetTeamDataAll(0)->Team += QChar(0x03A9); }},
        {"tours of unequal length", [](TWWWGameData &g) { g.SetTourQQ(1, 2); }},
    };
    QTemporaryDir dir;
    for (const auto &[what, change] : cases) {
        SCOPED_TRACE(what);
        const std::unique_ptr<TWWWGameData> game = OpenFixture(QStringLiteral("rating.cgk"));
        change(*game);
        EXPECT_FALSE(RatingExportProblem(*game).isEmpty());
        const QString path = dir.filePath(QStringLiteral("refused.csv"));
        EXPECT_FALSE(game->SaveFile(path, kFormatRatingCsv));
        // A refused export must not leave even a partial file behind.
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(ClassicGameFileTest, RatingExportOfAGameWithoutToursIsTheHeaderAlone)
{
    TWWWGameData game;
    // A game without tours gives the header and one empty line.
    EXPECT_EQ(game.BuildRatingCsv(), (QStringList{RavoConstants::kRatingCsvHeader, QString()}));
}

} // namespace
