/*
 * Reads every generation of the classic game file into a GameImage with ClassicImageReader,
 * checking counts against the bytes left before anything is allocated, and only then lets FillGame
 * move the image into the TWWWGameData, so a refused file changes nothing. The reader takes the
 * generation from the leading tag, and its predicates derive each layout choice from that number:
 * widths, encodings, bit packing, the number of team lists and which tail sections exist.
 * ClassicImageWriter writes generation 10, which is signed, or generation 7, in the same field
 * order the reader expects. OpenFile, SaveFile, the stream methods and the online string of
 * TWWWGameData all route through these two classes.
 */
#include "core/formats/ClassicGameFile.h"

#include "core/formats/FileStrings.h"
#include "core/formats/GameFileSections.h"
#include "core/formats/RatingExport.h"
#include "core/formats/TByteStream.h"
#include "core/formats/TeamIdSection.h"
#include "core/model/RangeError.h"
#include "core/model/RavoBaseUnit.h"
#include "core/model/RavoConstants.h"
#include "core/model/RavoWWWUnit.h"
#include "core/text/Cp1251.h"
#include "core/text/TransCodes.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

using namespace RavoConstants;

// The width of the fixed string holding the tag, and also the number of leading bytes the header
// check is given.
constexpr qint32 kTagWidth = 41;
constexpr qint32 kGameNameWidth = 61;
// The four team lists in file order, with their field widths in the DOS-era generations.
constexpr std::array<qint32, 4> kTeamTextWidths = {26, 11, 21, 21};

// Links a tag text to the generation number against which every reader decision is compared.
struct GenerationTag {
    const char *tag;
    int generation;
};

// The tag of the 2007 release is missing on purpose: its files are refused.
constexpr std::array<GenerationTag, 10> kAcceptedTags = {{
    {kNameFile1, 1},
    {kNameFile2, 2},
    {kNameFile3, 3},
    {kNameFile30, 4},
    {kNameFileRV, 5},
    {kNameFileRVLast, 6},
    {kNameFileRV2009, 7},
    {kNameFileRV2009Last, 8},
    {kNameFileRVonline, 9},
    {kNameFileRVonline13, 10},
}};

// The texts follow the order of kTeamTextWidths. Generations 1 and 2 hold three lists, so the
// coach stays empty for them.
struct TeamImage {
    std::array<QString, 4> texts; // name, town, captain, coach
    QString id;
    std::vector<bool> answers; // taken or not; packed, as the oldest generations keep them
    quint16 group = 0;
    // The defaults hold whenever the file has no flags section.
    bool official = true;
    bool author = false;
};

// What a file says, checked whole before anything of it reaches the game.
struct GameImage {
    quint16 onlineId = 0;
    double date = 0;
    QString name, tournament, presenter, city;
    quint16 questions = 0;
    std::vector<TeamImage> teams;
    std::optional<std::vector<TWWWGameData::Tour>> tours; // none: one tour named after the game
    // Read only when tours exist; may equal the tour count.
    quint16 curTour = 0;
    QStringList groups;
    quint16 curGroup = 0;
};

// The generation whose tag the stream begins with; 0 for none accepted.
int GenerationOfTag(TByteStream &stream)
{
    // Read without conversion; a stream shorter than the field gives 0.
    QByteArray tag;
    if (!ReadFixedString(stream, tag, kTagWidth, false))
        return 0;
    for (const GenerationTag &accepted : kAcceptedTags) {
        if (tag == accepted.tag)
            return accepted.generation;
    }
    return 0;
}

// A classic game file begins with its generation's tag.
const TFileHeader &ClassicGameHeader()
{
    // Built once. The lambda copies the head into a stream of its own, so checking the tag moves
    // no other stream.
    static const TFileHeader header{kTagWidth, [](QByteArrayView head) {
                                         TByteStream stream;
                                         stream.AppendData(head.data(), qint32(head.size()));
                                         stream.SetPosition(0);
                                         return GenerationOfTag(stream) != 0;
                                     }};
    return header;
}

// ReadGeneration must run first: every layout predicate below reads m_generation.
class ClassicImageReader
{
public:
    explicit ClassicImageReader(TByteStream &stream)
        : m_stream(stream)
    {
    }

    bool Read(GameImage &image);

private:
    bool ReadGeneration();
    bool ReadHead(GameImage &image, quint16 &teamCount);
    bool ReadDate(GameImage &image);
    bool ReadGameTexts(GameImage &image);
    bool ReadTeams(GameImage &image, quint16 teamCount);
    bool ReadAnswers(TeamImage &team, quint16 questions);
    bool ReadTeamLists(GameImage &image);
    bool ReadTail(GameImage &image);
    bool ReadTours(GameImage &image);
    bool ReadGroups(GameImage &image);
    bool ReadFlags(GameImage &image);
    bool ReadIds(GameImage &image);

    bool ReadText(QString &text, qint32 fixedWidth = kGameNameWidth);
    bool ReadWord(quint16 &value) { return m_stream.ReadValue(value); }
    qint64 BytesLeft() const { return qint64(m_stream.GetSize()) - m_stream.GetPosition(); }
    // Generations 1 to 5 use fixed-width CP866 fields; 6 and later use counted strings.
    bool FixedWidthTexts() const { return m_generation <= 5; }
    // The smallest number of bytes one text can take, used only to refuse impossible counts early.
    qint64 MinTextSize(qint32 fixedWidth) const { return FixedWidthTexts() ? fixedWidth : kMinStringWideSize; }
    qint32 AnswerBytes(quint16 questions) const;
    // Generations 9 and 10 are signed; 2 to 5 pack answers into bits; 6 to 9 hold one extra word
    // per team.
    bool Signed() const { return m_generation >= 9; }
    bool BitPacked() const { return m_generation >= 2 && m_generation <= 5; }
    int TeamListCount() const { return m_generation <= 2 ? 3 : 4; }
    bool HasSkippedTeamWord() const { return m_generation >= 6 && m_generation <= 9; }

    TByteStream &m_stream;
    int m_generation = 0;
};

bool ClassicImageReader::Read(GameImage &image)
{
    quint16 teamCount = 0;
    TImageSignature signature;
    // The order here is the file's order, and the && chain stops at the first failure. For signed
    // generations the signature is taken just after the tag and must match once the tail has been
    // read.
    return ReadGeneration() && (!Signed() || signature.Take(m_stream)) && ReadHead(image, teamCount) && ReadDate(image)
           && ReadGameTexts(image) && ReadTeams(image, teamCount) && ReadTeamLists(image) && ReadTail(image)
           && (!Signed() || signature.Matches(m_stream));
}

bool ClassicImageReader::ReadGeneration()
{
    m_generation = GenerationOfTag(m_stream);
    return m_generation != 0;
}

bool ClassicImageReader::ReadHead(GameImage &image, quint16 &teamCount)
{
    // Generations 1 to 3 hold both counts in single bytes, so at most 255 teams or questions;
    // later ones use words, and from generation 8 the online id follows.
    if (m_generation <= 3) {
        quint8 teams = 0, questions = 0;
        if (!m_stream.ReadValue(teams) || !m_stream.ReadValue(questions))
            return false;
        teamCount = teams;
        image.questions = questions;
        return true;
    }
    if (!ReadWord(teamCount) || !ReadWord(image.questions))
        return false;
    return m_generation < 8 || ReadWord(image.onlineId);
}

bool ClassicImageReader::ReadDate(GameImage &image)
{
    // From generation 8 the date is a stored day number; before that it is a year word, then a
    // month byte and a day byte. An impossible date such as the 31st of February fails isValid.
    if (m_generation >= 8) {
        return m_stream.ReadValue(image.date) && IsFileDay(image.date);
    }
    quint16 year = 0;
    quint8 month = 0, day = 0;
    if (!ReadWord(year) || !m_stream.ReadValue(month) || !m_stream.ReadValue(day))
        return false;
    const QDate date(year, month, day);
    image.date = DateToOleDay(date);
    return date.isValid() && IsFileDay(image.date);
}

bool ClassicImageReader::ReadGameTexts(GameImage &image)
{
    // Texts a generation lacks stay empty: the tournament and city before 8, the presenter before
    // 6.
    if (m_generation <= 5)
        return ReadText(image.name);
    if (m_generation <= 7)
        return ReadText(image.name) && ReadText(image.presenter);
    return ReadText(image.name) && ReadText(image.tournament) && ReadText(image.presenter)
        && ReadText(image.city);
}

qint32 ClassicImageReader::AnswerBytes(quint16 questions) const
{
    // Truncating division: a game without questions still has one byte per team.
    return BitPacked() ? (qint32(questions) - 1) / 8 + 1 : questions;
}

bool ClassicImageReader::ReadTeams(GameImage &image, quint16 teamCount)
{
    // A short file must not make us create teams it cannot hold.
    qint64 perTeam = AnswerBytes(image.questions) + (HasSkippedTeamWord() ? 2 : 0);
    for (int list = 0; list < TeamListCount(); ++list)
        perTeam += MinTextSize(kTeamTextWidths[list]);
    if (perTeam * teamCount > BytesLeft())
        return false;
    // The answers of all teams come before any team text.
    image.teams.resize(teamCount);
    for (TeamImage &team : image.teams) {
        if (!ReadAnswers(team, image.questions))
            return false;
    }
    return true;
}

bool ClassicImageReader::ReadAnswers(TeamImage &team, quint16 questions)
{
    QByteArray bytes(AnswerBytes(questions), '\0');
    if (!m_stream.ReadData(bytes.data(), static_cast<qint32>(bytes.size())))
        return false;
    team.answers.resize(questions);
    // Two plain loops rather than one that asks the layout per answer: a large game has
    // hundreds of thousands of them.
    if (BitPacked()) {
        for (quint16 q = 0; q < questions; ++q)
            team.answers[q] = (static_cast<quint8>(bytes[q / 8]) >> (q % 8)) & 1;
    } else {
        // In the unpacked layout any non-zero byte counts as taken.
        std::transform(bytes.cbegin(), bytes.cbegin() + questions, team.answers.begin(),
                       [](char byte) { return byte != 0; });
    }
    return true;
}

bool ClassicImageReader::ReadTeamLists(GameImage &image)
{
    // List-major order: every team's name, then every town, and so on.
    for (int list = 0; list < TeamListCount(); ++list) {
        for (TeamImage &team : image.teams) {
            if (!ReadText(team.texts[list], kTeamTextWidths[list]))
                return false;
            // The fixed-width fields of the DOS-era generations were padded with full stops.
            if (FixedWidthTexts())
                TrimTrailingDots(team.texts[list]);
        }
    }
    if (!HasSkippedTeamWord())
        return true;
    // One word per team, read and discarded.
    for (size_t i = 0; i < image.teams.size(); ++i) {
        quint16 skipped = 0;
        if (!ReadWord(skipped))
            return false;
    }
    return true;
}

// Every section of the tail is optional but whole: a file may end before a section, never
// inside one.
bool ClassicImageReader::ReadTail(GameImage &image)
{
    // Generations 1 to 5 have no tail; 6 and 7 have tours and groups; 8 and later add flags and
    // team ids.
    if (m_generation < 6)
        return true;
    using Section = bool (ClassicImageReader::*)(GameImage &);
    std::vector<Section> sections = {&ClassicImageReader::ReadTours,
                                     &ClassicImageReader::ReadGroups};
    if (m_generation >= 8) {
        sections.push_back(&ClassicImageReader::ReadFlags);
        sections.push_back(&ClassicImageReader::ReadIds);
    }
    for (const Section section : sections) {
        if (m_stream.Eof())
            return true;
        if (!(this->*section)(image))
            return false;
    }
    return true;
}

bool ClassicImageReader::ReadTours(GameImage &image)
{
    quint16 count = 0;
    // Each tour needs at least four bytes and the current-tour word two more, so a huge count in a
    // short file is refused before the vector is made.
    if (!ReadWord(count) || (count > 0 && qint64(count) * 4 + 2 > BytesLeft()))
        return false;
    std::vector<TWWWGameData::Tour> tours(count);
    qint64 questions = 0;
    for (TWWWGameData::Tour &tour : tours) {
        if (!ReadWord(tour.length) || tour.length == 0 || !ReadText(tour.name))
            return false;
        questions += tour.length;
    }
    // The tour lengths must add up to the question count, so zero tours are accepted only for a
    // game without questions. The current-tour word exists only when tours do.
    if (questions != image.questions || (count > 0 && !ReadWord(image.curTour))
        || image.curTour > count)
        return false;
    // Even an empty list is stored, so FillGame does not add its default tour.
    image.tours = std::move(tours);
    return true;
}

bool ClassicImageReader::ReadGroups(GameImage &image)
{
    quint16 count = 0;
    if (!ReadWord(count))
        return false;
    if (count == 0)
        return true;
    // A lower bound of two bytes per group name, two per team's group word and two for the current
    // group.
    if (qint64(count) * 2 + qint64(image.teams.size()) * 2 + 2 > BytesLeft())
        return false;
    for (quint16 i = 0; i < count; ++i) {
        QString name;
        if (!ReadText(name))
            return false;
        image.groups.append(name);
    }
    for (TeamImage &team : image.teams) {
        // Every team must name an existing group.
        if (!ReadWord(team.group) || team.group >= count)
            return false;
    }
    return ReadWord(image.curGroup) && image.curGroup <= count;
}

bool ClassicImageReader::ReadFlags(GameImage &image)
{
    const auto teamCount = static_cast<qint32>(image.teams.size());
    // All the official bytes come first, then all the author bytes; a non-zero byte means true.
    if (2 * qint64(teamCount) > BytesLeft())
        return false;
    QByteArray official(teamCount, '\0'), author(teamCount, '\0');
    if (!m_stream.ReadData(official.data(), teamCount) || !m_stream.ReadData(author.data(), teamCount))
        return false;
    for (qint32 i = 0; i < teamCount; ++i) {
        image.teams[i].official = official[i] != 0;
        image.teams[i].author = author[i] != 0;
    }
    return true;
}

bool ClassicImageReader::ReadIds(GameImage &image)
{
    // Generation 10 keeps the ids as texts, while 8 and 9 keep them as key-value lists.
    const TeamIdForm form = m_generation == 10 ? TeamIdForm::Texts : TeamIdForm::KeyValueLists;
    return ReadTeamIds(m_stream, form, image.teams, &TeamImage::id);
}

bool ClassicImageReader::ReadText(QString &text, qint32 fixedWidth)
{
    // Generation 7 and later use counted UTF-16; 6 uses counted Windows-1251 bytes; 1 to 5 use
    // fixed CP866 fields, which ReadFixedString turns into Windows-1251 before the Unicode
    // conversion.
    if (m_generation >= 7)
        return ReadWideString16(m_stream, text);
    QByteArray bytes;
    const bool ok = m_generation == 6 ? ReadAnsiString16(m_stream, bytes)
                                      : ReadFixedString(m_stream, bytes, fixedWidth, true);
    text = Cp1251ToUnicode(bytes);
    return ok;
}

// The image's texts are moved into the game: a game of tens of thousands of tours or teams need
// not copy each of them once more.
void FillGame(TWWWGameData &game, GameImage &image)
{
    game.SetOnlineId(image.onlineId);
    game.SetDate(image.date);
    game.SetGameName(image.name);
    game.SetGameGroupName(image.tournament);
    game.SetGamePresenter(image.presenter);
    game.SetGameCity(image.city);
    // Without a tours section the game gets one tour holding every question, and no tour at all
    // when there are no questions.
    if (image.tours) {
        game.AddTours(std::move(*image.tours));
    } else if (image.questions > 0) {
        game.AddTour(image.questions, image.name);
    }
    // The groups are added before the teams, so GetGroup can resolve each team's group index.
    for (const QString &name : image.groups)
        game.AddGroup(std::make_unique<TGroupData>(name));
    std::vector<std::unique_ptr<TTeamData>> teams;
    teams.reserve(image.teams.size());
    for (TeamImage &teamImage : image.teams) {
        std::unique_ptr<TTeamData> team = game.CreateTeamData();
        team->Team = std::move(teamImage.texts[0]);
        team->Town = std::move(teamImage.texts[1]);
        team->Capt = std::move(teamImage.texts[2]);
        team->Trainer = std::move(teamImage.texts[3]);
        team->m_id = std::move(teamImage.id);
        team->Official = teamImage.official;
        team->Author = teamImage.author;
        team->SetGroup(game.GetGroup(teamImage.group));
        teams.push_back(std::move(team));
    }
    // The new teams are numbered from the count before the batch, so answers go to the teams just
    // added.
    const quint16 first = game.GetQTAll();
    game.AddTeams(std::move(teams));
    for (size_t i = 0; i < image.teams.size(); ++i) {
        TWWWTeamData *added = game.WWWTeamAll(quint16(first + i));
        for (quint16 q = 0; q < image.questions; ++q) {
            if (image.teams[i].answers[q])
                added->SetQuestAll(q, true);
        }
    }
    // Set last, once the tours and groups they point into exist.
    game.SetCurTour(image.curTour);
    game.SetCurGroup(image.curGroup);
}

// ---------------------------------------------------------------------------------------------

class ClassicImageWriter
{
public:
    // Writes the same field order ClassicImageReader reads for generations 10 and 7.
    ClassicImageWriter(const TWWWGameData &game, TByteStream &stream)
        : m_game(game)
        , m_stream(stream)
    {
    }

    void WriteNewest();
    void WriteRavo2009();

private:
    void WriteTag(const char *tag);
    void WriteCounts();
    void WriteAnswers();
    void WriteTeamLists();
    void WriteTours();
    void WriteWord(qint64 value) { m_stream.AppendValue(CheckedWord(value)); }

    const TWWWGameData &m_game;
    TByteStream &m_stream;
};

void ClassicImageWriter::WriteNewest()
{
    // Generation 10: word counts, online id, the stored day, four counted UTF-16 texts, then every
    // section of the tail and the signature last.
    WriteTag(kNameFileRVonline13);
    WriteCounts();
    WriteWord(m_game.GetOnlineId());
    m_stream.AppendValue(m_game.GetDate());
    for (const QString &text : {m_game.GetGameName(), m_game.GetGameGroupName(),
                                m_game.GetGamePresenter(), m_game.GetGameCity()})
        m_stream.AppendStringWide(text);
    WriteAnswers();
    WriteTeamLists();
    WriteTours();
    WriteGroupSection(m_stream, m_game);
    WriteFlagAndIdSections(m_stream, m_game);
    AppendSignature(m_stream);
}

void ClassicImageWriter::WriteRavo2009()
{
    // Generation 7: the date as a year word with month and day bytes, only the name and presenter,
    // one zero word per team, and neither the flags, ids nor a signature.
    WriteTag(kNameFileRV2009);
    WriteCounts();
    const QDate date = OleDayToDate(m_game.GetDate());
    WriteWord(date.year());
    m_stream.AppendValue(quint8(date.month()));
    m_stream.AppendValue(quint8(date.day()));
    m_stream.AppendStringWide(m_game.GetGameName());
    m_stream.AppendStringWide(m_game.GetGamePresenter());
    WriteAnswers();
    WriteTeamLists();
    // Every reader skips this word.
    for (quint16 i = 0; i < m_game.GetQTAll(); ++i)
        WriteWord(0);
    WriteTours();
    WriteGroupSection(m_stream, m_game);
}

void ClassicImageWriter::WriteTag(const char *tag)
{
    // Unconverted, as GenerationOfTag reads it.
    WriteFixedString(m_stream, QByteArray(tag), kTagWidth, false);
}

void ClassicImageWriter::WriteCounts()
{
    WriteWord(m_game.GetQTAll());
    WriteWord(m_game.GetQQAll());
}

void ClassicImageWriter::WriteAnswers()
{
    const quint16 questions = m_game.GetQQAll();
    // One byte per answer, reusing one row for all teams; neither written generation packs bits.
    QByteArray row(questions, '\0');
    for (quint16 i = 0; i < m_game.GetQTAll(); ++i) {
        const TWWWTeamData *team = m_game.WWWTeamAll(i);
        for (quint16 q = 0; q < questions; ++q)
            row[q] = team->GetQuestAll(q) ? 1 : 0;
        m_stream.AppendData(row.constData(), questions);
    }
}

void ClassicImageWriter::WriteTeamLists()
{
    // List-major, as ReadTeamLists expects.
    for (QString TTeamData::*list : {&TTeamData::Team, &TTeamData::Town, &TTeamData::Capt,
                                     &TTeamData::Trainer}) {
        for (quint16 i = 0; i < m_game.GetQTAll(); ++i)
            m_stream.AppendStringWide(m_game.GetTeamDataAll(i)->*list);
    }
}

void ClassicImageWriter::WriteTours()
{
    const quint16 count = m_game.GetToursCount();
    WriteWord(count);
    // Without tours no current-tour word follows, matching ReadTours.
    if (count == 0)
        return;
    for (quint16 t = 0; t < count; ++t) {
        WriteWord(m_game.GetTourQQ(t));
        m_stream.AppendStringWide(m_game.GetTourName(t));
    }
    WriteWord(m_game.GetCurTour());
}

constexpr char kOnlinePrefix[] = "g=";

} // namespace

bool TWWWGameData::OpenFile(const QString &FName, QString *reason)
{
    TByteStream stream;
    TFileRead why = TFileRead::Read;
    // The header check refuses a file without an accepted tag before its body is read.
    const bool read = stream.OpenFile(FName, ClassicGameHeader(), &why) && ReadFromStream(stream);
    // The file name changes only when the whole file was taken.
    if (read)
        m_file_name = FName;
    else if (reason)
        *reason = FileRefusedReason(why == TFileRead::Read ? stream.ReadFailure() : why);
    // These run whether or not the file was read.
    RebuildGroupTeams();
    RecalcCurTour();
    return read;
}

bool TWWWGameData::SaveFile(const QString &FName, int format, QString *reason) const
{
    if (format == kFormatRatingCsv)
        return SaveRatingCsv(*this, FName, reason);
    // Any format other than kFormatRavo2009 and the rating export is written as the newest one.
    return WriteToStream(format)->SaveFile(FName, reason);
}

std::unique_ptr<TByteStream> TWWWGameData::GetByteStream() const
{
    return WriteToStream(kFormatNewest);
}

std::unique_ptr<TByteStream> TWWWGameData::WriteToStream(int format) const
{
    auto stream = std::make_unique<TByteStream>();
    ClassicImageWriter writer(*this, *stream);
    if (format == kFormatRavo2009)
        writer.WriteRavo2009();
    else
        writer.WriteNewest();
    return stream;
}

bool TWWWGameData::ReadFromStream(TByteStream &stream)
{
    GameImage image;
    // The image is checked whole before FillGame touches the game.
    if (!ClassicImageReader(stream).Read(image))
        return false;
    FillGame(*this, image);
    return true;
}

QString TWWWGameData::GetSaveOnlineString() const
{
    // Prepended in place: the scrambled text has room to spare, and a copy of megabytes would not.
    QString online = ScrambleText(GetByteStream()->GetString());
    return online.prepend(QLatin1String(kOnlinePrefix));
}

bool TWWWGameData::InitFromOnlineString(const QString &str)
{
    TByteStream stream;
    return stream.InitFromString(str) && ReadFromStream(stream);
}
