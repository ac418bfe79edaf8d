/*
 * Reads and writes the leader game image in two steps. LeaderImageReader parses a stream into a
 * LeaderGameImage without touching any game. Only when every section, every bound and the trailing
 * signature check out does FillGame copy that image into the game. Writing goes straight from the
 * game to the stream in the same section order, always under the generation-1 tag. The five team
 * lists share one member-pointer table, kTeamLists, so reader, writer and FillGame keep one
 * list-major order: every team's name, then every team's town, and so on.
 */
#include "core/formats/LeaderGameFile.h"

#include "core/formats/FileStrings.h"
#include "core/formats/GameFileSections.h"
#include "core/formats/TByteStream.h"
#include "core/formats/TeamIdSection.h"
#include "core/model/RangeError.h"
#include "core/model/RavoBaseUnit.h"
#include "core/model/RavoConstants.h"
#include "core/model/RavoFLUnit.h"
#include "core/text/TransCodes.h"

#include <array>
#include <vector>

namespace {

using namespace RavoConstants;

// Both generations' tags are read from a field this many bytes wide and compared only after the
// blanks around them are trimmed.
constexpr quint8 kLeaderTagWidth = 42;
// Per team and theme: for each question the team's answer byte, then the leader's.
constexpr qint32 kAnswerBytes = 2 * TFLThemeQuest::kQuestCount;
// A theme's own fields at their smallest: an empty name, the coefficient, the minus flag.
constexpr qint64 kMinThemeHeadSize = kMinStringWideSize + 2 + 1;

// The five team lists in file order.
const std::array<QString TFLTeamData::*, 5> kTeamLists = {
    &TFLTeamData::Team, &TFLTeamData::Town, &TFLTeamData::Capt, &TFLTeamData::Trainer,
    &TFLTeamData::Leader};

// One team as the file lists it; texts follows kTeamLists order, so texts[0] goes to Team and
// texts[4] to Leader.
struct LeaderTeamImage {
    std::array<QString, kTeamLists.size()> texts;
    // Index into the image's groups, checked to be below the group count when the file has groups;
    // it stays 0 when the file has none.
    quint16 group = 0;
    bool official = true;
    bool author = false;
    // Stays empty when the image ends right after the flag section, which Read accepts.
    QString id;
};

// One theme; its answers block is sized teamCount * kAnswerBytes, and team i's bytes start at
// offset i * kAnswerBytes (see FillAnswers).
struct LeaderThemeImage {
    QString name;
    quint16 coeff = 0;
    bool withMinus = false;
    // kAnswerBytes per team, in team order.
    QByteArray answers;
};

// What a file says, checked whole before anything of it reaches the game.
struct LeaderGameImage {
    quint16 onlineId = 0;
    double date = 0;
    bool withLeader = false;
    QString name, tournament, presenter, city;
    // Sized from the head's counts only after Holds has accepted them.
    std::vector<LeaderTeamImage> teams;
    std::vector<LeaderThemeImage> themes;
    QStringList groups;
    quint16 curGroup = 0;
};

// Blanks and control characters around the tag do not count.
QByteArray TrimTag(const QByteArray &tag)
{
    // Bytes up to and including the space count as blank, so padding of spaces or NULs on either
    // side is dropped; an all-blank tag becomes empty and matches neither generation.
    qsizetype begin = 0, end = tag.size();
    while (begin < end && quint8(tag[begin]) <= ' ')
        ++begin;
    while (end > begin && quint8(tag[end - 1]) <= ' ')
        --end;
    return tag.mid(begin, end - begin);
}

// The generation whose tag the stream begins with; -1 for none.
int LeaderGenerationOfTag(TByteStream &stream)
{
    QByteArray tag;
    if (!ReadFixedString(stream, tag, kLeaderTagWidth, false))
        return -1;
    tag = TrimTag(tag);
    // Generation 0 is kNameFileRVLeader and generation 1 is kNameFileRVLeader13; the number later
    // decides the id form ReadIds expects.
    return tag == kNameFileRVLeader ? 0 : tag == kNameFileRVLeader13 ? 1 : -1;
}

// Holds the stream and the generation ReadGeneration found; each Read step returns false at the
// first short or invalid field and leaves the stream part-read, so the whole image must be thrown
// away on failure.
class LeaderImageReader
{
public:
    explicit LeaderImageReader(TByteStream &stream)
        : m_stream(stream)
    {
    }

    bool Read(LeaderGameImage &image);

private:
    bool ReadGeneration();
    bool ReadHead(LeaderGameImage &image, quint16 &teamCount, quint16 &themeCount);
    bool Holds(quint16 teamCount, quint16 themeCount) const;
    bool ReadTeamLists(LeaderGameImage &image);
    bool ReadTheme(LeaderThemeImage &theme, quint16 teamCount);
    bool ReadGroups(LeaderGameImage &image);
    bool ReadFlags(LeaderGameImage &image);
    bool ReadIds(LeaderGameImage &image);

    bool ReadWord(quint16 &value) { return m_stream.ReadValue(value); }
    bool ReadFlag(bool &flag);
    bool ReadText(QString &text) { return ReadWideString16(m_stream, text); }

    TByteStream &m_stream;
    int m_generation = -1;
};

// The tag comes first so the generation is known for ReadIds, and the signature is taken before
// the content so it can be checked once everything has been read.
bool LeaderImageReader::Read(LeaderGameImage &image)
{
    quint16 teamCount = 0, themeCount = 0;
    TImageSignature signature;
    if (!ReadGeneration() || !signature.Take(m_stream) || !ReadHead(image, teamCount, themeCount)
        || !Holds(teamCount, themeCount))
        return false;
    // These resizes come only after Holds, so their size is bounded by the bytes actually present.
    image.teams.resize(teamCount);
    image.themes.resize(themeCount);
    if (!ReadTeamLists(image))
        return false;
    for (LeaderThemeImage &theme : image.themes) {
        if (!ReadTheme(theme, teamCount))
            return false;
    }
    // Ids are read only when bytes remain after the flags; an image that ends there keeps every
    // team's id empty. Matches runs last, after all content has been accepted.
    return ReadGroups(image) && ReadFlags(image) && (m_stream.Eof() || ReadIds(image)) && signature.Matches(m_stream);
}

bool LeaderImageReader::ReadGeneration()
{
    m_generation = LeaderGenerationOfTag(m_stream);
    return m_generation >= 0;
}

// Head order: team count, theme count, online id, the date (a double that IsFileDay must accept),
// the leader byte, then name, tournament, presenter and city as wide strings; WriteHead writes the
// same order.
bool LeaderImageReader::ReadHead(LeaderGameImage &image, quint16 &teamCount, quint16 &themeCount)
{
    return ReadWord(teamCount) && ReadWord(themeCount) && ReadWord(image.onlineId)
        && m_stream.ReadValue(image.date) && IsFileDay(image.date)
        && ReadFlag(image.withLeader) && ReadText(image.name) && ReadText(image.tournament)
        && ReadText(image.presenter) && ReadText(image.city);
}

// Whether the bytes left can hold the mandatory part for these counts: checked before a single
// team or answer record is made, so a short file claiming huge counts is refused at once.
bool LeaderImageReader::Holds(quint16 teamCount, quint16 themeCount) const
{
    // Sums the smallest encoding of each mandatory section in 64-bit arithmetic, so counts of up
    // to 65535 cannot overflow. With 3 teams and 2 themes: the lists need 15 minimal strings, each
    // theme kMinThemeHeadSize plus 3 * kAnswerBytes, and groups and flags 2 + 6 bytes (the
    // group-count word and two flag bytes per team); the optional ids are not counted.
    const qint64 teams = teamCount;
    const qint64 lists = teams * qint64(kTeamLists.size()) * kMinStringWideSize;
    const qint64 themes = qint64(themeCount) * (kMinThemeHeadSize + teams * kAnswerBytes);
    const qint64 groupsAndFlags = 2 + 2 * teams;
    return lists + themes + groupsAndFlags <= m_stream.BytesLeft();
}

bool LeaderImageReader::ReadTeamLists(LeaderGameImage &image)
{
    // The outer loop is the list, so all team names come before any town, matching WriteTeamLists.
    for (size_t list = 0; list < kTeamLists.size(); ++list) {
        for (LeaderTeamImage &team : image.teams) {
            if (!ReadText(team.texts[list]))
                return false;
        }
    }
    return true;
}

bool LeaderImageReader::ReadTheme(LeaderThemeImage &theme, quint16 teamCount)
{
    if (!ReadText(theme.name) || !ReadWord(theme.coeff) || !ReadFlag(theme.withMinus))
        return false;
    // All teams' answers of one theme form one block read in a single call; afterwards every byte
    // must be one of the three answer codes, or the file is refused.
    theme.answers.resize(qsizetype(teamCount) * kAnswerBytes);
    if (!m_stream.ReadData(theme.answers.data(), qint32(theme.answers.size())))
        return false;
    return std::all_of(theme.answers.cbegin(), theme.answers.cend(), [](char code) {
        return code == kAnswerNone || code == kAnswerRight || code == kAnswerWrong;
    });
}

bool LeaderImageReader::ReadGroups(LeaderGameImage &image)
{
    quint16 count = 0;
    if (!ReadWord(count))
        return false;
    // A group count of 0 ends the section at once: no team group words and no current group
    // follow, and every team keeps group 0.
    if (count == 0)
        return true;
    // Names at their smallest, one group word per team and the current-group word must fit before
    // any name is read, so a huge count over a short tail fails here.
    if (qint64(count) * kMinStringWideSize + qint64(image.teams.size()) * 2 + 2 > m_stream.BytesLeft())
        return false;
    for (quint16 g = 0; g < count; ++g) {
        QString name;
        if (!ReadText(name))
            return false;
        image.groups.append(name);
    }
    for (LeaderTeamImage &team : image.teams) {
        // A group index at or past the count refuses the file, so with groups present FillGame's
        // GetGroup is only asked for one of them.
        if (!ReadWord(team.group) || team.group >= count)
            return false;
    }
    // A current group beyond the groups leaves all teams current.
    return ReadWord(image.curGroup);
}

bool LeaderImageReader::ReadFlag(bool &flag)
{
    // Any nonzero byte reads as true; the writer only produces 0 or 1.
    quint8 byte = 0;
    const bool ok = m_stream.ReadValue(byte);
    flag = byte != 0;
    return ok;
}

bool LeaderImageReader::ReadFlags(LeaderGameImage &image)
{
    // Two passes: every team's official flag, then every team's author flag, one byte each, as
    // Holds counts them.
    for (bool LeaderTeamImage::*flag : {&LeaderTeamImage::official, &LeaderTeamImage::author}) {
        for (LeaderTeamImage &team : image.teams) {
            if (!ReadFlag(team.*flag))
                return false;
        }
    }
    return true;
}

bool LeaderImageReader::ReadIds(LeaderGameImage &image)
{
    // Generation 1 stores ids as texts and generation 0 as key-value lists; ReadTeamIds stores
    // each team's id through the member pointer.
    const TeamIdForm form = m_generation == 1 ? TeamIdForm::Texts : TeamIdForm::KeyValueLists;
    return ReadTeamIds(m_stream, form, image.teams, &LeaderTeamImage::id);
}

// Copies the answers of the team at this position from every theme. Its block starts at position *
// kAnswerBytes and alternates team byte and leader byte, so question 2 takes bytes 4 and 5 of that
// block.
void FillAnswers(TFLTeamData &team, const std::vector<LeaderThemeImage> &themes, size_t position)
{
    for (size_t t = 0; t < themes.size(); ++t) {
        const char *answers = themes[t].answers.constData() + position * kAnswerBytes;
        TFLThemeQuest &teamSet = *team.GetTeamTheme(quint16(t));
        TFLThemeQuest &leaderSet = *team.GetLeaderTheme(quint16(t));
        for (int q = 0; q < TFLThemeQuest::kQuestCount; ++q) {
            teamSet.Quest[q] = qint8(answers[2 * q]);
            leaderSet.Quest[q] = qint8(answers[2 * q + 1]);
        }
    }
}

// Runs only on an image that passed every check. Themes and groups go in before the teams, since
// SetGroup looks each team's group up by index through GetGroup.
void FillGame(TFLGameData &game, const LeaderGameImage &image)
{
    game.SetOnlineId(image.onlineId);
    game.SetDate(image.date);
    game.SetGameName(image.name);
    game.SetGameGroupName(image.tournament);
    game.SetGamePresenter(image.presenter);
    game.SetGameCity(image.city);
    game.SetLeaderOn(image.withLeader);
    for (const LeaderThemeImage &theme : image.themes)
        game.AddTheme(std::make_unique<TFLThemeData>(theme.name, theme.coeff, theme.withMinus));
    for (const QString &name : image.groups)
        game.AddGroup(std::make_unique<TGroupData>(name));
    std::vector<std::unique_ptr<TTeamData>> teams;
    teams.reserve(image.teams.size());
    for (const LeaderTeamImage &teamImage : image.teams) {
        auto team = std::make_unique<TFLTeamData>(&game);
        for (size_t list = 0; list < kTeamLists.size(); ++list)
            (*team).*kTeamLists[list] = teamImage.texts[list];
        team->m_id = teamImage.id;
        team->Official = teamImage.official;
        team->Author = teamImage.author;
        team->SetGroup(game.GetGroup(teamImage.group));
        teams.push_back(std::move(team));
    }
    // The new teams go after any the game already holds, so image position i becomes game index
    // first + i; AddTeams takes all of them in one call.
    const quint16 first = game.GetQTAll();
    game.AddTeams(std::move(teams));
    for (size_t i = 0; i < image.teams.size(); ++i)
        FillAnswers(*game.FLTeamAll(quint16(first + i)), image.themes, i);
    game.SetCurGroup(image.curGroup);
}

// ---------------------------------------------------------------------------------------------

class LeaderImageWriter
{
public:
    LeaderImageWriter(const TFLGameData &game, TByteStream &stream)
        : m_game(game)
        , m_stream(stream)
    {
    }

    void Write();

private:
    void WriteHead();
    void WriteTeamLists();
    void WriteThemes();
    void WriteWord(qint64 value) { m_stream.AppendValue(CheckedWord(value)); }
    void WriteByte(quint8 value) { m_stream.AppendValue(value); }
    const TFLTeamData &Team(quint16 index) const { return *m_game.FLTeamAll(index); }

    const TFLGameData &m_game;
    TByteStream &m_stream;
};

// Always writes the generation-1 tag; the group, flag and id sections come from the code shared
// with the classic file, and the signature is appended after everything else.
void LeaderImageWriter::Write()
{
    WriteFixedString(m_stream, kNameFileRVLeader13, kLeaderTagWidth, false);
    WriteHead();
    WriteTeamLists();
    WriteThemes();
    WriteGroupSection(m_stream, m_game);
    WriteFlagAndIdSections(m_stream, m_game);
    AppendSignature(m_stream);
}

void LeaderImageWriter::WriteHead()
{
    // Counts and the online id pass through CheckedWord before being written as 16-bit words.
    WriteWord(m_game.GetQTAll());
    WriteWord(m_game.GetThemeCount());
    WriteWord(m_game.GetOnlineId());
    m_stream.AppendValue(m_game.GetDate());
    WriteByte(m_game.IsLeaderOn() ? 1 : 0);
    for (const QString &text : {m_game.GetGameName(), m_game.GetGameGroupName(),
                                m_game.GetGamePresenter(), m_game.GetGameCity()})
        m_stream.AppendStringWide(text);
}

void LeaderImageWriter::WriteTeamLists()
{
    for (QString TFLTeamData::*list : kTeamLists) {
        for (quint16 i = 0; i < m_game.GetQTAll(); ++i)
            m_stream.AppendStringWide(Team(i).*list);
    }
}

void LeaderImageWriter::WriteThemes()
{
    for (quint16 t = 0; t < m_game.GetThemeCount(); ++t) {
        const TFLThemeData &theme = *m_game.GetThemeByIndex(t);
        m_stream.AppendStringWide(theme.Name);
        // The field holds the coefficient's low 16 bits only.
        m_stream.AppendValue(quint16(theme.Coeff));
        WriteByte(theme.WithMinus ? 1 : 0);
        // For each team in index order, question by question, the team's byte then the leader's
        // byte: the layout FillAnswers reads back.
        for (quint16 i = 0; i < m_game.GetQTAll(); ++i) {
            const TFLThemeQuest &teamSet = *Team(i).GetTeamTheme(t);
            const TFLThemeQuest &leaderSet = *Team(i).GetLeaderTheme(t);
            for (int q = 0; q < TFLThemeQuest::kQuestCount; ++q) {
                WriteByte(quint8(teamSet.Quest[q]));
                WriteByte(quint8(leaderSet.Quest[q]));
            }
        }
    }
}

// Put in front of the online string by LeaderGameToOnlineString; LeaderGameFromOnlineText expects
// text without it.
constexpr char kLeaderOnlinePrefix[] = "g=";

} // namespace

// Built once on first use from the tag width and a check that copies the first bytes into a
// temporary stream and accepts them when they start with either generation's tag.
const TFileHeader &LeaderGameHeader()
{
    static const TFileHeader header{kLeaderTagWidth, [](QByteArrayView head) {
                                         TByteStream stream;
                                         stream.AppendData(head.data(), qint32(head.size()));
                                         stream.SetPosition(0);
                                         return LeaderGenerationOfTag(stream) >= 0;
                                     }};
    return header;
}

// The reader fills only the local image; the game is changed only after Read has succeeded.
bool ReadLeaderGame(TFLGameData &game, TByteStream &stream)
{
    LeaderGameImage image;
    if (!LeaderImageReader(stream).Read(image))
        return false;
    FillGame(game, image);
    return true;
}

std::unique_ptr<TByteStream> WriteLeaderGame(const TFLGameData &game)
{
    auto stream = std::make_unique<TByteStream>();
    LeaderImageWriter(game, *stream).Write();
    return stream;
}

// Builds the whole signed image, then scrambles its text form.
QString LeaderGameToOnlineString(const TFLGameData &game)
{
    return QLatin1String(kLeaderOnlinePrefix) + ScrambleText(WriteLeaderGame(game)->GetString());
}

// Fails when the text cannot initialize a stream; otherwise the stream goes through the same
// checks as a file.
bool LeaderGameFromOnlineText(TFLGameData &game, const QString &text)
{
    TByteStream stream;
    return stream.InitFromString(text) && ReadLeaderGame(game, stream);
}
