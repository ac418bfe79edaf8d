// The imports of the classic game: question tables and JWizard game files.
#include "core/model/RavoWWWUnit.h"

#include "core/formats/RegularFile.h"
#include "core/formats/TextLines.h"
#include "core/model/RangeError.h"
#include "core/model/RavoConstants.h"
#include "core/xml/K_XMLParser.h"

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
    QString name, town, captain;
    qint64 group = 0;
    std::vector<quint16> taken;
};

// The group is checked once the groups are known: the teams are read as the file is.
bool ReadJWizardTeam(const K_XMLNode &element, qint64 questions, JWizardTeam &read)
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
    read.name = element.get_attribute_value(kJWizardTeamName);
    read.town = element.get_attribute_value(kJWizardTeamTown);
    read.captain = element.get_attribute_value(kJWizardTeamCaptain);
    if (!taken || !FitsStringWide(read.name) || !FitsStringWide(read.town) || !FitsStringWide(read.captain))
        return false;
    read.group = *group;
    read.taken = std::move(*taken);
    return true;
}

// A game with groups puts every team into one of them; a game without has no team in any.
bool InJWizardGroup(const JWizardTeam &team, qsizetype groups)
{
    return team.group <= groups && (team.group > 0 || groups == 0);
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
    explicit JWizardTeamReader(const K_XMLNode &document)
        : m_document(document)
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
            m_failed = m_read.size() == size_t(kMaxWord) || !ReadJWizardTeam(element, *m_questions, m_read.emplace_back());
        return false;
    }

    bool Failed() const { return m_failed; }
    std::vector<JWizardTeam> &Read() { return m_read; }

private:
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
        mark(*game.WWWTeamAll(quint16(first + i)), read[i]);
}

// ---------------------------------------------------------------------------------------------
// Both imports read the whole file into an image and check it before the game sees any of it, as
// the game file readers do: a file refused halfway leaves the game as it was.

// A question table as its lines give it.
struct QuestionTable {
    qint64 questions = 0; // of every tour
    qint64 tours = 0;
    TableTeams teams;
};

// False when the lines are no question table or one that no game can hold.
bool ReadQuestionTable(const QList<QStringView> &lines, QuestionTable &table)
{
    if (lines.size() < 3)
        return false;
    qint64 questions = QuestionsPerTourFromHeader(lines[0]);
    qint64 lineTour = 0;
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
        if (tour == 1 && !table.teams.Add(fields))
            return false;
        TableTeam *team = tour == 1 ? &table.teams.Last() : table.teams.Find(fields);
        if (team == nullptr)
            return false;
        const qint64 first = (tour - 1) * questions;
        team->answers.resize(size_t(std::max<qint64>(qint64(team->answers.size()), first + questions)));
        for (qint64 q = 0; q < questions; ++q)
            team->answers[size_t(first + q)] = fields[4 + q] == u"1";
    }
    table.questions = questions;
    table.tours = lineTour;
    return true;
}

void FillFromQuestionTable(TWWWGameData &game, const QuestionTable &table)
{
    game.SetGameName({});
    game.SetGameGroupName({});
    game.SetGamePresenter({});
    game.SetGameCity({});
    std::vector<TWWWGameData::Tour> tours;
    tours.reserve(size_t(table.tours));
    for (qint64 tour = 1; tour <= table.tours; ++tour)
        tours.push_back({TableTourName(tour), quint16(table.questions)});
    game.AddTours(std::move(tours));
    std::vector<std::unique_ptr<TTeamData>> created;
    for (const TableTeam &read : table.teams.All()) {
        created.push_back(game.CreateTeamData());
        created.back()->m_id = read.id;
        created.back()->Team = read.name;
        created.back()->Town = read.town;
    }
    AddTeamsWithAnswers<TableTeam>(game, std::move(created), table.teams.All(), [](TWWWTeamData &team, const TableTeam &read) {
        for (size_t q = 0; q < read.answers.size(); ++q) {
            if (read.answers[q])
                team.SetQuestAll(quint16(q), true);
        }
    });
}

// A JWizard file as its document gives it.
struct JWizardGame {
    QString name;
    double date = 0;
    qint64 questions = 0;
    QStringList groups;
    std::vector<JWizardTeam> teams;
};

// False when the file is no JWizard game or one that no game can hold.
bool ReadJWizardGame(const QString &fileName, JWizardGame &game, TFileRead &why)
{
    using namespace RavoConstants;
    K_XMLParser document;
    JWizardTeamReader reader(document);
    // Another program's file: without a declared encoding it may be UTF-8, as question tables may.
    const auto keep = [&reader](const K_XMLNode &element) { return reader.Keep(element); };
    if (!document.load_from_file(fileName, keep, K_XMLUndeclared::Utf8WhenValid, &why))
        return false;
    game.name = document.get_attribute_value(kJWizardGameName);
    const std::optional<double> date = JWizardDate(document.get_attribute_value(kJWizardDate));
    const std::optional<qint64> questions = JWizardQuestions(document);
    if (!date || !questions || !FitsStringWide(game.name))
        return false;
    game.date = *date;
    game.questions = *questions;

    const K_XMLNode *groups = document.get_first_child_node_by_name(kJWizardGroups);
    if (groups == nullptr)
        return false;
    for (const K_XMLNode *group : groups->get_child_nodes()) {
        if (group->get_name() != kJWizardGroup)
            continue;
        const QString name = group->get_attribute_value(kJWizardGroupName);
        if (!FitsStringWide(name) || game.groups.size() == kMaxWord)
            return false;
        game.groups.append(name);
    }
    if (document.get_first_child_node_by_name(kJWizardTeams) == nullptr || reader.Failed())
        return false;
    game.teams = std::move(reader.Read());
    return std::all_of(game.teams.begin(), game.teams.end(),
                       [&game](const JWizardTeam &team) { return InJWizardGroup(team, game.groups.size()); });
}

void FillFromJWizard(TWWWGameData &game, const JWizardGame &read)
{
    game.SetGameName(read.name);
    game.SetGameGroupName({});
    game.SetGamePresenter({});
    game.SetGameCity({});
    game.SetDate(read.date);
    // A file of registered teams only has no questions and so no tour.
    if (read.questions > 0)
        game.AddTour(quint16(read.questions), read.name);
    const quint16 firstGroup = game.GetGroupsCount();
    for (const QString &name : read.groups)
        game.AddGroup(std::make_unique<TGroupData>(name));
    std::vector<std::unique_ptr<TTeamData>> created;
    for (const JWizardTeam &team : read.teams) {
        created.push_back(game.CreateTeamData());
        created.back()->Team = team.name;
        created.back()->Town = team.town;
        created.back()->Capt = team.captain;
        if (team.group > 0)
            created.back()->SetGroup(game.GetGroup(quint16(firstGroup + team.group - 1)));
    }
    AddTeamsWithAnswers<JWizardTeam>(game, std::move(created), read.teams, [](TWWWTeamData &team, const JWizardTeam &one) {
        for (const quint16 question : one.taken)
            team.SetQuestAll(question, true);
    });
}

} // namespace

bool TWWWGameData::ImportFileCSV(const QString &FName, QString *reason)
{
    QString text;
    QuestionTable table;
    TFileRead why = TFileRead::Read;
    if (!LoadTextFile(FName, text, &why) || !ReadQuestionTable(SplitTextLines(text), table)) {
        if (reason)
            *reason = FileRefusedReason(why);
        return false;
    }
    FillFromQuestionTable(*this, table);
    RebuildGroupTeams();
    RecalcCurTour();
    return true;
}

bool TWWWGameData::ImportFileW3W(const QString &FName, QString *reason)
{
    JWizardGame read;
    TFileRead why = TFileRead::Read;
    if (!ReadJWizardGame(FName, read, why)) {
        if (reason)
            *reason = FileRefusedReason(why);
        return false;
    }
    FillFromJWizard(*this, read);
    RebuildGroupTeams();
    RecalcCurTour();
    return true;
}
