// The imports of the classic game: question tables and JWizard game files.
#include "RavoWWWUnit.h"

#include "K_XMLParser.h"
#include "RangeError.h"
#include "RavoConstants.h"
#include "TextLines.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace {

// The question count of every tour: the largest question number among the header's fields
// after the four leading ones; 0 when there is none.
qint64 QuestionsPerTourFromHeader(QStringView header)
{
    const QList<QStringView> fields = SplitSemicolons(header);
    qint64 largest = 0;
    for (qsizetype i = 4; i < fields.size(); ++i)
        largest = std::max(largest, ParseDecimal(fields[i]).value_or(0));
    return largest;
}

// "Тур N" put together in one allocation: a table of tens of thousands of tours names each one.
QString TableTourName(qint64 tour)
{
    const QString &prefix = RavoConstants::kQuestionTableTourPrefix;
    std::array<char, 24> digits;
    const qsizetype length = std::to_chars(digits.data(), digits.data() + digits.size(), tour).ptr - digits.data();
    QString name;
    name.reserve(prefix.size() + length);
    return name.append(prefix).append(QLatin1String(digits.data(), length));
}

// A team of a question table as its lines give it, gathered before anything reaches the game.
struct TableTeam {
    QString id, name, town;
    std::vector<bool> answers;
};

// The teams of a question table, found again by the lines of later tours through hashes: a table
// of tens of thousands of teams must not be searched once per line.
class TableTeams
{
public:
    // False when the game cannot hold another team or a text is too long for a game file.
    bool Add(const QList<QStringView> &fields)
    {
        if (m_teams.size() == size_t(kMaxWord) || !FitsStringWide(fields[0]) || !FitsStringWide(fields[1])
            || !FitsStringWide(fields[2]))
            return false;
        const qsizetype index = qsizetype(m_teams.size());
        m_teams.push_back(TableTeam{fields[0].toString(), fields[1].toString(), fields[2].toString(), {}});
        m_named.insert(Key(fields, false), index);
        m_identified.insert(Key(fields, true), index);
        return true;
    }

    // The team a line of a later tour continues: the last one of the line's name and town. Where
    // several teams share name and town, the last of them with the line's id: otherwise their
    // later tours would all go to one of them, and the answers of the others would be lost.
    TableTeam *Find(const QList<QStringView> &fields)
    {
        qsizetype index = m_identified.value(Key(fields, true), -1);
        if (index < 0)
            index = m_named.value(Key(fields, false), -1);
        return index < 0 ? nullptr : &m_teams[size_t(index)];
    }

    TableTeam &Last() { return m_teams.back(); }
    const std::vector<TableTeam> &All() const { return m_teams; }

private:
    // Name and town, with the id after them when asked. Fields never hold a ";": it separates
    // them. Put together in one text kept from line to line, so that a look-up allocates nothing.
    const QString &Key(const QList<QStringView> &fields, bool withId)
    {
        m_key.resize(0);
        m_key.append(fields[1]).append(u';').append(fields[2]);
        if (withId)
            m_key.append(u';').append(fields[0]);
        return m_key;
    }

    QString m_key;
    std::vector<TableTeam> m_teams;
    QHash<QString, qsizetype> m_named;
    QHash<QString, qsizetype> m_identified;
};

// "dd.mm.yyyy" as a day number; nothing for any other form or an impossible date.
std::optional<double> JWizardDate(const QString &text)
{
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return std::nullopt;
    const std::optional<qint64> day = ParseDecimal(text.mid(0, 2));
    const std::optional<qint64> month = ParseDecimal(text.mid(3, 2));
    const std::optional<qint64> year = ParseDecimal(text.mid(6, 4));
    if (!day || !month || !year)
        return std::nullopt;
    const QDate date{int(*year), int(*month), int(*day)};
    if (!date.isValid() || !IsFileDay(DateToOleDay(date)))
        return std::nullopt;
    return DateToOleDay(date);
}

// The questions (from 0) of an answer list such as "3, 5 ,12"; nothing when a part is not a
// question number from 1 to questions. An empty list is a team that took nothing.
std::optional<std::vector<quint16>> JWizardAnswers(QStringView text, qint64 questions)
{
    std::vector<quint16> taken;
    if (text.trimmed().isEmpty())
        return taken;
    for (const QStringView part : text.tokenize(u',')) {
        const std::optional<qint64> number = ParseDecimal(part.trimmed());
        if (!number || *number < 1 || *number > questions)
            return std::nullopt;
        taken.push_back(quint16(*number - 1));
    }
    return taken;
}

// A team of a JWizard file, its group (from 1; 0 for none) and the questions (from 0) it took,
// checked whole before the game sees it.
struct JWizardTeam {
    std::unique_ptr<TTeamData> team;
    qint64 group = 0;
    std::vector<quint16> taken;
};

// The group is checked once the groups are known: the teams are read as the file is.
bool ReadJWizardTeam(TWWWGameData &game, const K_XMLNode &element, qint64 questions, JWizardTeam &read)
{
    using namespace RavoConstants;
    const std::optional<qint64> number = ParseDecimal(element.get_attribute_value(kJWizardTeamNumber));
    const std::optional<qint64> group = ParseDecimal(element.get_attribute_value(kJWizardTeamGroup));
    if (!number || !group || *group < 0)
        return false;
    const K_XMLNode *answers = element.get_first_child_node_by_name(kJWizardAnswers);
    if (answers == nullptr)
        return false;
    std::optional<std::vector<quint16>> taken = JWizardAnswers(answers->get_child_text(0), questions);
    const QString name = element.get_attribute_value(kJWizardTeamName);
    const QString town = element.get_attribute_value(kJWizardTeamTown);
    const QString captain = element.get_attribute_value(kJWizardTeamCaptain);
    if (!taken || !FitsStringWide(name) || !FitsStringWide(town) || !FitsStringWide(captain))
        return false;
    read.team = game.CreateTeamData();
    read.team->Team = name;
    read.team->Town = town;
    read.team->Capt = captain;
    read.group = *group;
    read.taken = std::move(*taken);
    return true;
}

// A game with groups puts every team into one of them; a game without has no team in any.
bool JoinJWizardGroup(TWWWGameData &game, JWizardTeam &read)
{
    const qint64 groups = game.GetGroupsCount();
    if (read.group > groups || (read.group == 0 && groups > 0))
        return false;
    if (read.group > 0)
        read.team->SetGroup(game.GetGroup(quint16(read.group - 1)));
    return true;
}

// The number of questions a JWizard file's root gives; nothing when it is not one a game can have.
std::optional<qint64> JWizardQuestions(const K_XMLNode &document)
{
    const std::optional<qint64> questions = ParseDecimal(document.get_attribute_value(RavoConstants::kJWizardQuestionCount));
    if (!questions || *questions < 0 || *questions > kMaxWord)
        return std::nullopt;
    return questions;
}

// Reads the teams of a JWizard file's list of teams as the parser meets them and drops them from
// the document: a file of tens of thousands of teams is never held whole as a tree besides the
// teams it becomes.
class JWizardTeamReader
{
public:
    JWizardTeamReader(TWWWGameData &game, const K_XMLNode &document)
        : m_game(game)
        , m_document(document)
    {
    }

    // Only the teams of the document's first list of teams are read, as a walk of the whole tree
    // would read them.
    bool Keep(const K_XMLNode &element)
    {
        using namespace RavoConstants;
        const K_XMLNode *list = element.get_parent();
        if (element.get_name() != kJWizardTeam || list->get_name() != kJWizardTeams || list->get_parent() != &m_document)
            return true;
        // The root's attributes are whole before its first child is read.
        if (m_list == nullptr) {
            m_list = m_document.get_first_child_node_by_name(kJWizardTeams);
            m_questions = JWizardQuestions(m_document);
        }
        if (list != m_list || !m_questions)
            return true;
        if (!m_failed)
            m_failed = m_read.size() == size_t(kMaxWord) || !ReadJWizardTeam(m_game, element, *m_questions, m_read.emplace_back());
        return false;
    }

    bool Failed() const { return m_failed; }
    std::vector<JWizardTeam> &Read() { return m_read; }

private:
    TWWWGameData &m_game;
    const K_XMLNode &m_document;
    const K_XMLNode *m_list = nullptr;
    std::optional<qint64> m_questions;
    std::vector<JWizardTeam> m_read;
    bool m_failed = false;
};

// Adds the teams at once (one rebuild of the view, not one per team) and marks their answers.
template <typename Team>
void AddTeamsWithAnswers(TWWWGameData &game, std::vector<std::unique_ptr<TTeamData>> teams,
                         const std::vector<Team> &read, void (*mark)(TWWWTeamData &, const Team &))
{
    const quint16 first = game.GetQTAll();
    game.AddTeams(std::move(teams));
    for (size_t i = 0; i < read.size(); ++i)
        mark(*AsWWWTeamData(game.GetTeamDataAll(quint16(first + i))), read[i]);
}

} // namespace

bool TWWWGameData::ImportFileCSV(const QString &FName)
{
    QString text;
    if (!LoadTextFile(FName, text))
        return false;
    const QList<QStringView> lines = SplitTextLines(text);
    if (lines.size() < 3)
        return false;
    SetGameName({});
    SetGameGroupName({});
    SetGamePresenter({});
    SetGameCity({});
    qint64 questions = QuestionsPerTourFromHeader(lines[0]);
    qint64 lineTour = 0;
    TableTeams teams;
    QList<QStringView> fields;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        SplitSemicolons(lines[i], fields);
        if (fields.isEmpty())
            continue; // as the empty second line of a rating export
        if (questions == 0)
            questions = fields.size() - 4;
        if (questions <= 0 || questions > kMaxWord || fields.size() < questions + 4)
            return false;
        // Tours run 1, 2, 3, ...: a line of any other tour than the current or the next one
        // would have no team or no questions to go to.
        const qint64 tour = ParseDecimal(fields[3]).value_or(0);
        if (tour < std::max<qint64>(lineTour, 1) || tour > lineTour + 1 || tour * questions > kMaxWord)
            return false;
        lineTour = tour;
        if (tour == 1 && !teams.Add(fields))
            return false;
        TableTeam *team = tour == 1 ? &teams.Last() : teams.Find(fields);
        if (team == nullptr)
            return false;
        const qint64 first = (tour - 1) * questions;
        team->answers.resize(size_t(std::max<qint64>(qint64(team->answers.size()), first + questions)));
        for (qint64 q = 0; q < questions; ++q)
            team->answers[size_t(first + q)] = fields[4 + q] == u"1";
    }

    std::vector<Tour> tours;
    tours.reserve(size_t(lineTour));
    for (qint64 tour = 1; tour <= lineTour; ++tour)
        tours.push_back({TableTourName(tour), quint16(questions)});
    AddTours(std::move(tours));
    std::vector<std::unique_ptr<TTeamData>> created;
    for (const TableTeam &read : teams.All()) {
        created.push_back(CreateTeamData());
        created.back()->m_id = read.id;
        created.back()->Team = read.name;
        created.back()->Town = read.town;
    }
    AddTeamsWithAnswers<TableTeam>(*this, std::move(created), teams.All(), [](TWWWTeamData &team, const TableTeam &read) {
        for (size_t q = 0; q < read.answers.size(); ++q) {
            if (read.answers[q])
                team.SetQuestAll(quint16(q), true);
        }
    });
    RebuildGroupTeams();
    RecalcCurTour();
    return true;
}

bool TWWWGameData::ImportFileW3W(const QString &FName)
{
    using namespace RavoConstants;
    K_XMLParser document;
    JWizardTeamReader reader(*this, document);
    if (!document.load_from_file(FName, [&reader](const K_XMLNode &element) { return reader.Keep(element); }))
        return false;
    const QString gameName = document.get_attribute_value(kJWizardGameName);
    SetGameName(gameName);
    SetGameGroupName({});
    SetGamePresenter({});
    SetGameCity({});
    const std::optional<double> date = JWizardDate(document.get_attribute_value(kJWizardDate));
    const std::optional<qint64> questions = JWizardQuestions(document);
    if (!date || !questions || !FitsStringWide(gameName))
        return false;
    SetDate(*date);
    // A file of registered teams only has no questions and so no tour.
    if (*questions > 0)
        AddTour(quint16(*questions), gameName);

    const K_XMLNode *groups = document.get_first_child_node_by_name(kJWizardGroups);
    if (groups == nullptr)
        return false;
    for (const K_XMLNode *group : groups->get_child_nodes()) {
        if (group->get_name() != kJWizardGroup)
            continue;
        const QString name = group->get_attribute_value(kJWizardGroupName);
        if (!FitsStringWide(name) || !AddGroup(std::make_unique<TGroupData>(name)))
            return false;
    }
    if (document.get_first_child_node_by_name(kJWizardTeams) == nullptr || reader.Failed())
        return false;
    std::vector<JWizardTeam> &read = reader.Read();
    std::vector<std::unique_ptr<TTeamData>> created;
    for (JWizardTeam &team : read) {
        if (!JoinJWizardGroup(*this, team))
            return false;
        created.push_back(std::move(team.team));
    }
    AddTeamsWithAnswers<JWizardTeam>(*this, std::move(created), read, [](TWWWTeamData &team, const JWizardTeam &one) {
        for (const quint16 question : one.taken)
            team.SetQuestAll(question, true);
    });
    RebuildGroupTeams();
    RecalcCurTour();
    return true;
}
