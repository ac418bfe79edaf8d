/*
 * Builds leader game files (.cgkl) byte by byte and checks TFLGameData against them in both
 * directions. LeaderImage appends little-endian words and doubles, length-prefixed UTF-16 texts,
 * answer codes and a CRC signature. SampleGame builds a game in the model, and SampleImage writes
 * the same game as bytes, so the writer can be checked byte for byte and the reader field for
 * field. Dump flattens a game into one line per record, so two games can be compared. Further
 * tests alter, cut or inflate an image and expect the read to fail without leaving teams behind.
 */
#include "core/formats/LeaderGameFile.h"
#include "core/formats/TByteStream.h"
#include "core/model/RangeError.h"
#include "core/model/RavoConstants.h"
#include "core/model/RavoFLUnit.h"
#include "core/text/TransCodes.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using namespace RavoConstants;

// A file image written field by field from the byte layout, independently of Ravo's writer.
class LeaderImage
{
public:
    // Writes a length byte, the tag, then zero padding up to 41 bytes, so the field is always 42
    // bytes. For example, a 30-byte tag gives 1 + 30 + 11 bytes. The tag must be at most 41 bytes
    // long.
    LeaderImage &Tag(const QByteArray &tag)
    {
        m_bytes += char(tag.size());
        m_bytes += tag;
        m_bytes += QByteArray(41 - tag.size(), '\0');
        return *this;
    }
    LeaderImage &Byte(quint8 value)
    {
        m_bytes += char(value);
        return *this;
    }
    LeaderImage &Bytes(const QByteArray &bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // qToLittleEndian fixes the byte order, so the image is the same on any host.
    LeaderImage &Word(quint16 value)
    {
        const quint16 little = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char *>(&little), 2);
        return *this;
    }
    // The double is written as 8 bytes in little-endian order.
    LeaderImage &Double(double value)
    {
        const double little = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char *>(&little), 8);
        return *this;
    }
    // Writes a count of UTF-16 units, then each unit as a word. "Кино" therefore takes 2 + 4×2 =
    // 10 bytes.
    LeaderImage &Wide(const QString &text)
    {
        Word(quint16(text.size()));
        for (QChar c : text)
            Word(c.unicode());
        return *this;
    }
    // Answers of one team to one theme, question by question: team, then leader.
    LeaderImage &Answers(const char *team, const char *leader)
    {
        // Team and leader bytes alternate question by question, so each team takes 10 bytes per
        // theme.
        for (int q = 0; q < 5; ++q)
            Byte(Code(team[q])).Byte(Code(leader[q]));
        return *this;
    }
    QByteArray Content() const { return m_bytes; }
    QByteArray Signed() const { return Sign(m_bytes); }

    // The signature is TByteStream's CRC over the whole content, appended after the last content
    // byte.
    static QByteArray Sign(const QByteArray &content)
    {
        TByteStream stream;
        stream.AppendData(content.constData(), qint32(content.size()));
        return content + stream.GetCRC(0, stream.GetSize());
    }

private:
    // The answer codes are '+' → 1 and '-' → 2; any other character is 0 (no answer).
    static quint8 Code(char c) { return c == '+' ? 1 : c == '-' ? 2 : 0; }

    QByteArray m_bytes;
};

// The read begins at position 0, at the tag. The result is ReadFromStream's own success flag.
bool ReadBytes(TFLGameData &game, const QByteArray &bytes)
{
    TByteStream stream;
    stream.AppendData(bytes.constData(), qint32(bytes.size()));
    stream.SetPosition(0);
    return game.ReadFromStream(stream);
}

// Each QChar of the stream's string stands for one byte. char() keeps its low 8 bits.
QByteArray StreamBytes(const TByteStream &stream)
{
    const QString text = stream.GetString();
    QByteArray bytes(text.size(), '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = char(text[i].unicode());
    return bytes;
}

// Produces one "team/leader" pair of answer strings per theme, joined by spaces.
QString Grids(const TFLTeamData &team)
{
    QStringList sets;
    for (int t = 0; t < team.GetThemesCount(); ++t)
        sets << team.GetTeamTheme(quint16(t))->GetString() + u'/'
                    + team.GetLeaderTheme(quint16(t))->GetString();
    return sets.join(u' ');
}

// Everything a leader file holds, one line per record.
QStringList Dump(const TFLGameData &game)
{
    // Dump lists the game fields, then themes, groups and teams in order. A team without a group
    // shows "-", so a lost or moved group assignment changes the dump.
    QStringList lines;
    lines << QStringList{QStringLiteral("game"), game.GetGameName(), game.GetGameGroupName(),
                         game.GetGamePresenter(), game.GetGameCity(),
                         QString::number(game.GetDate()), QString::number(game.GetOnlineId()),
                         QString::number(game.IsLeaderOn()), QString::number(game.GetCurGroup())}
                 .join(u'|');
    for (quint16 t = 0; t < game.GetThemeCount(); ++t) {
        const TFLThemeData &theme = *game.GetThemeByIndex(t);
        lines << QStringLiteral("theme|%1|%2|%3").arg(theme.Name).arg(theme.Coeff).arg(theme.WithMinus);
    }
    for (quint16 g = 0; g < game.GetGroupsCount(); ++g)
        lines << QStringLiteral("group|") + game.GetGroup(g)->GetName();
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        const TFLTeamData &team = *game.FLTeamAll(i);
        const QString group = team.GetGroup() ? team.GetGroup()->GetName() : QStringLiteral("-");
        lines << QStringList{QStringLiteral("team"), QString::number(team.NTeam), team.Team,
                             team.Town, team.Capt, team.Trainer, team.Leader, team.m_id, group,
                             QString::number(team.Official), QString::number(team.Author),
                             Grids(team)}
                     .join(u'|');
    }
    return lines;
}

// The same three-way mapping as LeaderImage::Code, but it goes into the model's answer constants.
void SetAnswers(TFLThemeQuest &set, const char *answers)
{
    for (int q = 0; q < 5; ++q)
        set.Quest[q] = answers[q] == '+' ? kAnswerRight : answers[q] == '-' ? kAnswerWrong : kAnswerNone;
}

// Two teams with leaders, two themes, two groups (the second current; team b ungrouped).
std::unique_ptr<TFLGameData> SampleGame()
{
    auto game = std::make_unique<TFLGameData>();
    game->SetGameName(QStringLiteral("Кубок лидеров."));
    game->SetGameGroupName(QStringLiteral("Весна"));
    game->SetGamePresenter(QStringLiteral("Ведущий"));
    game->SetGameCity(QStringLiteral("Тверь"));
    game->SetDate(45000);
    game->SetOnlineId(517);
    game->SetLeaderOn(true);
    game->AddTheme(std::make_unique<TFLThemeData>(QStringLiteral("Кино"), 1, true));
    game->AddTheme(std::make_unique<TFLThemeData>(QStringLiteral("Музыка."), 3, false));
    game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Высшая")));
    game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Первая")));

    auto a = std::make_unique<TFLTeamData>(game.get());
    a->Team = QStringLiteral("Знатоки.");
    a->Town = QStringLiteral("Москва");
    a->Capt = QStringLiteral("Иванов");
    a->Trainer = QStringLiteral("Петров");
    a->Leader = QStringLiteral("Лидеров");
    a->m_id = QStringLiteral("1001");
    // Team a goes into the second group; team b is never given one.
    a->SetGroup(game->GetGroup(1));
    game->AddTeam(std::move(a));

    auto b = std::make_unique<TFLTeamData>(game.get());
    b->Team = QStringLiteral("Умники");
    b->Town = QStringLiteral("Тверь");
    b->Official = false;
    b->Author = true;
    game->AddTeam(std::move(b));

    // The teams are reached through the game again, because ownership moved in AddTeam. Answer
    // sets left unset stay empty and appear as "00000" in the image.
    TFLTeamData &ta = *game->FLTeamAll(0);
    TFLTeamData &tb = *game->FLTeamAll(1);
    SetAnswers(*ta.GetTeamTheme(0), "+-0+0");
    SetAnswers(*ta.GetLeaderTheme(1), "+++++");
    SetAnswers(*tb.GetTeamTheme(0), "-----");
    SetAnswers(*tb.GetTeamTheme(1), "0+0+0");
    SetAnswers(*tb.GetLeaderTheme(0), "+0000");
    // The current group counts from 1, so 2 selects the second group, which holds only team a (see
    // OpenAndSaveFiles).
    game->SetCurGroup(2);
    return game;
}

// The generation-1 image of SampleGame, field by field; the content before the signature.
LeaderImage SampleImage(const QByteArray &tag = QByteArray(kNameFileRVLeader13))
{
    LeaderImage image;
    // After the tag come two counts of 2 (themes and teams), the online id 517, the date as a
    // double and the leader flag.
    image.Tag(tag).Word(2).Word(2).Word(517).Double(45000).Byte(1);
    image.Wide(QStringLiteral("Кубок лидеров.")).Wide(QStringLiteral("Весна"))
        .Wide(QStringLiteral("Ведущий")).Wide(QStringLiteral("Тверь"));
    // Team texts are stored column by column: both names, then both towns, captains, trainers and
    // leaders. Team b's blanks are empty texts.
    image.Wide(QStringLiteral("Знатоки.")).Wide(QStringLiteral("Умники"));
    image.Wide(QStringLiteral("Москва")).Wide(QStringLiteral("Тверь"));
    image.Wide(QStringLiteral("Иванов")).Wide(QString());
    image.Wide(QStringLiteral("Петров")).Wide(QString());
    image.Wide(QStringLiteral("Лидеров")).Wide(QString());
    // Each theme is stored as its name, a coefficient word and a minus-flag byte, followed by that
    // theme's answers for team a and then team b.
    image.Wide(QStringLiteral("Кино")).Word(1).Byte(1);
    image.Answers("+-0+0", "00000").Answers("-----", "+0000");
    image.Wide(QStringLiteral("Музыка.")).Word(3).Byte(0);
    image.Answers("00000", "+++++").Answers("0+0+0", "00000");
    image.Word(2).Wide(QStringLiteral("Высшая")).Wide(QStringLiteral("Первая"));
    // The group index of each team counts from 0: team a is in group 1, and team b, having none,
    // is written as 0. The current group 2 follows.
    image.Word(1).Word(0).Word(2);
    // These are the official and author flags of the two teams, one byte each.
    image.Byte(1).Byte(0).Byte(0).Byte(1);
    return image;
}

// Appends the optional id section: "1001" for team a and an empty id for team b.
LeaderImage SampleIds(LeaderImage image)
{
    return image.Wide(QStringLiteral("1001")).Wide(QString());
}

TEST(LeaderGameFileTest, WritesGenerationOneByteForByte)
{
    auto game = SampleGame();
    // The comparison includes the signature, so any change of layout or CRC shows up here.
    EXPECT_EQ(StreamBytes(*game->GetByteStream()), SampleIds(SampleImage()).Signed());
}

TEST(LeaderGameFileTest, WrittenImageReadsBackTheSameGame)
{
    auto game = SampleGame();
    TFLGameData read;
    ASSERT_TRUE(ReadBytes(read, StreamBytes(*game->GetByteStream())));
    // The format cannot say "no group": the ungrouped team comes back in the first group.
    game->GetTeamDataAll(1)->SetGroup(game->GetGroup(0));
    EXPECT_EQ(Dump(read), Dump(*game));
}

TEST(LeaderGameFileTest, CoefficientKeepsItsLow16Bits)
{
    auto game = SampleGame();
    game->GetThemeByIndex(1)->Coeff = 70000;
    TFLGameData read;
    ASSERT_TRUE(ReadBytes(read, StreamBytes(*game->GetByteStream())));
    // 70000 − 65536 = 4464; only the low 16 bits of the coefficient survive the word.
    EXPECT_EQ(read.GetThemeByIndex(1)->Coeff, 4464);
}

// Sets the global id key to kIdKey for the test's lifetime and restores the previous key on
// destruction, so other tests see the key unchanged.
class IdKeyGuard
{
public:
    IdKeyGuard()
        : m_previous(GetIdKey())
    {
        SetIdKey(kIdKey);
    }
    ~IdKeyGuard() { SetIdKey(m_previous); }

private:
    QString m_previous;
};

TEST(LeaderGameFileTest, ReadsGenerationZeroWithKeyValueIds)
{
    IdKeyGuard idKey;
    LeaderImage image = SampleImage(kNameFileRVLeader);
    // Generation 0 has a text that the reader skips, then one key-value list per team.
    image.Wide(QStringLiteral("skipped"));
    // The expected ids show the rules: of two pairs under the key, the later one (1001) wins; a
    // pair under another key is ignored; and a key that differs only in letter case is not
    // matched, so team b gets no id.
    image.Word(3).Wide(QStringLiteral("town")).Wide(QStringLiteral("Москва"))
        .Wide(kIdKey).Wide(QStringLiteral("1000")).Wide(kIdKey).Wide(QStringLiteral("1001"));
    image.Word(1).Wide(kIdKey.toLower()).Wide(QStringLiteral("decoy"));

    TFLGameData read;
    ASSERT_TRUE(ReadBytes(read, image.Signed()));
    auto expected = SampleGame();
    expected->GetTeamDataAll(1)->SetGroup(expected->GetGroup(0));
    EXPECT_EQ(Dump(read), Dump(*expected));
}

TEST(LeaderGameFileTest, IdSectionIsOptionalInBothGenerations)
{
    // Without the id section, both generations read, and the ids stay empty.
    for (const QByteArray tag : {kNameFileRVLeader, kNameFileRVLeader13}) {
        TFLGameData read;
        ASSERT_TRUE(ReadBytes(read, SampleImage(tag).Signed())) << tag.constData();
        EXPECT_EQ(read.GetTeamDataAll(0)->m_id, QString());
        EXPECT_EQ(read.GetTeamDataAll(1)->Team, QStringLiteral("Умники"));
    }
    // Generation 0 with the skipped text only.
    TFLGameData read;
    EXPECT_TRUE(ReadBytes(read, SampleImage(kNameFileRVLeader).Wide(QStringLiteral("x")).Signed()));
}

TEST(LeaderGameFileTest, TagIsTrimmedAndMustBeKnown)
{
    TFLGameData padded;
    // Whitespace around the tag is trimmed, so the padded tag is still recognised.
    EXPECT_TRUE(ReadBytes(padded, SampleImage(" \t" + QByteArray(kNameFileRVLeader13) + "\r\n").Signed()));
    TFLGameData unknown;
    // A tag that is not recognised is refused, and the read leaves no teams.
    EXPECT_FALSE(ReadBytes(unknown, SampleImage("Ravo leader game, generation 2").Signed()));
    EXPECT_EQ(unknown.GetQTAll(), 0);
}

TEST(LeaderGameFileTest, AlteredSignatureIsRefusedInBothGenerations)
{
    for (const QByteArray tag : {kNameFileRVLeader, kNameFileRVLeader13}) {
        const QByteArray good = SampleImage(tag).Signed();
        // The last four bytes fall in the signature or its end. Byte 60 falls in the game name's
        // first character, since the fixed header takes bytes 0–56 and the name's length word
        // takes bytes 57–58.
        for (qsizetype at : {good.size() - 1, good.size() - 2, good.size() - 3, good.size() - 4,
                             qsizetype(60)}) {
            QByteArray bad = good;
            bad[at] = char(bad[at] ^ 0x5A);
            TFLGameData read;
            EXPECT_FALSE(ReadBytes(read, bad)) << tag.constData() << " byte " << at;
            EXPECT_EQ(read.GetQTAll(), 0);
        }
        TFLGameData read;
        // Dropping one byte must also fail; the read must not be satisfied by a shorter signature.
        EXPECT_FALSE(ReadBytes(read, good.left(good.size() - 1)));
    }
}

// Every cut of the content, signed anew, is refused unless it ends exactly where an optional
// part may begin.
TEST(LeaderGameFileTest, CutFilesAreRefused)
{
    const QByteArray mandatory = SampleImage().Content();
    const QByteArray whole = SampleIds(SampleImage()).Content();
    // Each cut is signed anew, so only its length is tested. Only the end of the mandatory part
    // and the end of the id section are accepted, and a refused read leaves no teams.
    for (qsizetype length = 0; length <= whole.size(); ++length) {
        TFLGameData read;
        const bool expected = length == mandatory.size() || length == whole.size();
        EXPECT_EQ(ReadBytes(read, LeaderImage::Sign(whole.left(length))), expected) << "length " << length;
        if (!expected) {
            EXPECT_EQ(read.GetQTAll(), 0);
        }
    }
}

TEST(LeaderGameFileTest, InconsistentContentIsRefused)
{
    const QByteArray good = SampleImage().Content();
    // The first answer byte follows the first theme's name, coefficient and minus flag.
    const QString firstTheme = QStringLiteral("Кино");
    // The theme name is taken as its UTF-16 bytes in host order. This matches the little-endian
    // image on a little-endian host.
    const QByteArray themeName(reinterpret_cast<const char *>(firstTheme.utf16()), 2 * firstTheme.size());
    // Skips the first occurrence of the name, then the coefficient word (2 bytes) and minus flag
    // (1 byte), reaching team a's first team answer, whose code is 1.
    const qsizetype firstAnswer = good.indexOf(themeName) + themeName.size() + 3;
    QByteArray badAnswer = good;
    ASSERT_EQ(badAnswer[firstAnswer], 1);
    // 3 is none of the answer codes, so the content is inconsistent even though its signature is
    // valid.
    badAnswer[firstAnswer] = 3;
    TFLGameData read;
    EXPECT_FALSE(ReadBytes(read, LeaderImage::Sign(badAnswer)));

    // The group index of team b (the second Word after the group names) points past the groups.
    QByteArray badGroup = good;
    // From the end of the content: 4 flag bytes, 2 bytes of current group and 4 bytes of team
    // group words. Offset +2 is team b's low byte, and setting it to 2 points past the two groups
    // (0 and 1).
    const qsizetype teamGroups = good.size() - 4 - 2 - 4;
    ASSERT_EQ(badGroup[teamGroups + 2], 0);
    badGroup[teamGroups + 2] = 2;
    EXPECT_FALSE(ReadBytes(read, LeaderImage::Sign(badGroup)));
}

TEST(LeaderGameFileTest, CurrentGroupBeyondTheGroupsSelectsAllTeams)
{
    QByteArray content = SampleImage().Content();
    // This is the low byte of the current-group word. Setting it to 3 exceeds the two groups, and
    // the reader falls back to 0, all teams.
    const qsizetype curGroup = content.size() - 4 - 2;
    content[curGroup] = 3;
    TFLGameData read;
    ASSERT_TRUE(ReadBytes(read, LeaderImage::Sign(content)));
    EXPECT_EQ(read.GetCurGroup(), 0);
}

TEST(LeaderGameFileTest, TextsTooLongToWriteBackAreRefused)
{
    // 32767 units is the longest text that is accepted and reads back the same after writing;
    // 32768 is refused.
    for (const int length : {32767, 32768}) {
        SCOPED_TRACE(length);
        LeaderImage image;
        image.Tag(kNameFileRVLeader13).Word(0).Word(0).Word(0).Double(45000).Byte(0);
        image.Wide(QString(length, u'A')).Wide(QString()).Wide(QString()).Wide(QString()).Word(0);
        TFLGameData read;
        const bool fits = length <= 32767;
        ASSERT_EQ(ReadBytes(read, image.Signed()), fits);
        if (fits) {
            TFLGameData again;
            ASSERT_TRUE(ReadBytes(again, StreamBytes(*read.GetByteStream())));
            EXPECT_EQ(Dump(again), Dump(read));
        }
    }
}

TEST(LeaderGameFileTest, HugeCountsInAShortFileAreRefused)
{
    LeaderImage image;
    // Both counts are 65535 but only 64 zero bytes follow. The read must be refused without
    // keeping any partly built themes or teams.
    image.Tag(kNameFileRVLeader13).Word(65535).Word(65535).Word(0).Double(0).Byte(0);
    image.Wide(QString()).Wide(QString()).Wide(QString()).Wide(QString());
    image.Bytes(QByteArray(64, '\0'));
    TFLGameData read;
    EXPECT_FALSE(ReadBytes(read, image.Signed()));
    EXPECT_EQ(read.GetQTAll(), 0);
    EXPECT_EQ(read.GetThemeCount(), 0);
}

TEST(LeaderGameFileTest, OpenAndSaveFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("игра.cgkl"));
    auto game = SampleGame();
    ASSERT_TRUE(game->SaveFile(name));
    // Saving leaves the game's file name unchanged; only a successful OpenFile sets it.
    EXPECT_EQ(game->GetFileName(), QString());

    TFLGameData opened;
    ASSERT_TRUE(opened.OpenFile(name));
    EXPECT_EQ(opened.GetFileName(), name);
    EXPECT_EQ(opened.GetQT(), 1); // the second group is current: team a only
    EXPECT_EQ(opened.GetTeamData(0)->Team, QStringLiteral("Знатоки."));

    TFLGameData missing;
    EXPECT_FALSE(missing.OpenFile(dir.filePath(QStringLiteral("нет.cgkl"))));
    EXPECT_EQ(missing.GetFileName(), QString());
}

TEST(LeaderGameFileTest, OnlineStringCarriesTheGenerationOneImage)
{
    auto game = SampleGame();
    const QString online = game->GetSaveOnlineString();
    // The online string is "g=" followed by scrambled text. After unscrambling, it must read back
    // as the whole game.
    ASSERT_TRUE(online.startsWith(QStringLiteral("g=")));
    TFLGameData read;
    ASSERT_TRUE(read.InitFromOnlineString(UnscrambleText(QStringView(online).mid(2))));
    game->GetTeamDataAll(1)->SetGroup(game->GetGroup(0));
    EXPECT_EQ(Dump(read), Dump(*game));
}

} // namespace
