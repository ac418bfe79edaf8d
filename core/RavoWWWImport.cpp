// The imports of the classic game: question tables and JWizard game files.
#include "RavoWWWUnit.h"

#include "K_XMLParser.h"
#include "RangeError.h"
#include "RavoConstants.h"
#include "TextLines.h"

#include <QDate>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The question count of every tour: the largest question number among the header's fields
// after the four leading ones; 0 when there is none.
qint64 QuestionsPerTourFromHeader(const QString &header)
{
    const QStringList fields = SplitSemicolons(header);
    qint64 largest = 0;
    for (qsizetype i = 4; i < fields.size(); ++i)
        largest = std::max(largest, ParseDecimal(fields[i]).value_or(0));
    return largest;
}

TWWWTeamData *AddTeamFromTableLine(TWWWGameData &game, const QStringList &fields)
{
    if (game.GetQTAll() == kMaxWord)
        return nullptr;
    std::unique_ptr<TTeamData> team = game.CreateTeamData();
    team->m_id = fields[0];
    team->Team = fields[1];
    team->Town = fields[2];
    return AsWWWTeamData(game.GetTeamDataAll(quint16(game.AddTeam(std::move(team)))));
}

// The team a line of a later tour continues: the last one of the line's name and town. Where
// several teams share name and town, the last of them with the line's id: otherwise their later
// tours would all go to one of them, and the answers of the others would be lost.
TWWWTeamData *TeamOfLaterTour(const TWWWGameData &game, const QStringList &fields)
{
    TTeamData *named = nullptr;
    for (int i = game.GetQTAll() - 1; i >= 0; --i) {
        TTeamData *team = game.GetTeamDataAll(quint16(i));
        if (team->Team != fields[1] || team->Town != fields[2])
            continue;
        if (team->m_id == fields[0])
            return AsWWWTeamData(team);
        if (named == nullptr)
            named = team;
    }
    return AsWWWTeamData(named);
}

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
    if (!date.isValid())
        return std::nullopt;
    return DateToOleDay(date);
}

// The questions (from 0) of an answer list such as "3, 5 ,12"; nothing when a part is not a
// question number from 1 to questions. An empty list is a team that took nothing.
std::optional<std::vector<quint16>> JWizardAnswers(const QString &text, qint64 questions)
{
    std::vector<quint16> taken;
    if (text.trimmed().isEmpty())
        return taken;
    for (const QString &part : text.split(u',')) {
        const std::optional<qint64> number = ParseDecimal(part.trimmed());
        if (!number || *number < 1 || *number > questions)
            return std::nullopt;
        taken.push_back(quint16(*number - 1));
    }
    return taken;
}

// Everything is checked before the team is added, so a refused team leaves no trace.
bool AddJWizardTeam(TWWWGameData &game, const K_XMLNode &element, qint64 questions)
{
    using namespace RavoConstants;
    const std::optional<qint64> number = ParseDecimal(element.get_attribute_value(kJWizardTeamNumber));
    const std::optional<qint64> group = ParseDecimal(element.get_attribute_value(kJWizardTeamGroup));
    const qint64 groups = game.GetGroupsCount();
    if (game.GetQTAll() == kMaxWord || !number || !group || *group < 0 || *group > groups
        || (*group == 0 && groups > 0))
        return false;
    const K_XMLNode *answers = element.get_first_child_node_by_name(kJWizardAnswers);
    if (answers == nullptr)
        return false;
    const std::optional<std::vector<quint16>> taken = JWizardAnswers(answers->get_child_text(0), questions);
    if (!taken)
        return false;

    std::unique_ptr<TTeamData> team = game.CreateTeamData();
    team->Team = element.get_attribute_value(kJWizardTeamName);
    team->Town = element.get_attribute_value(kJWizardTeamTown);
    team->Capt = element.get_attribute_value(kJWizardTeamCaptain);
    if (*group > 0)
        team->SetGroup(game.GetGroup(quint16(*group - 1)));
    TWWWTeamData *added = AsWWWTeamData(game.GetTeamDataAll(quint16(game.AddTeam(std::move(team)))));
    for (const quint16 question : *taken)
        added->SetQuestAll(question, true);
    return true;
}

} // namespace

bool TWWWGameData::ImportFileCSV(const QString &FName)
{
    QStringList lines;
    if (!LoadTextLines(FName, lines) || lines.size() < 3)
        return false;
    SetGameName({});
    SetGameGroupName({});
    SetGamePresenter({});
    SetGameCity({});
    qint64 questions = QuestionsPerTourFromHeader(lines[0]);
    qint64 lineTour = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = SplitSemicolons(lines[i]);
        if (fields.isEmpty())
            continue; // as the empty second line of a rating export
        if (questions == 0)
            questions = fields.size() - 4;
        if (questions <= 0 || questions > kMaxWord || fields.size() < questions + 4)
            return false;
        // Tours run 1, 2, 3, ...: a line of any other tour than the current or the next one
        // would have no team or no questions to go to.
        const qint64 tour = ParseDecimal(fields[3]).value_or(0);
        if (tour < std::max<qint64>(lineTour, 1) || tour > lineTour + 1)
            return false;
        if (tour > lineTour) {
            if (tour * questions > kMaxWord)
                return false;
            AddTour(quint16(questions), RavoConstants::kQuestionTableTourPrefix + QString::number(tour));
            lineTour = tour;
        }
        TWWWTeamData *team = tour == 1 ? AddTeamFromTableLine(*this, fields) : TeamOfLaterTour(*this, fields);
        if (team == nullptr)
            return false;
        const qint64 first = (tour - 1) * questions;
        for (qint64 q = 0; q < questions; ++q)
            team->SetQuestAll(quint16(first + q), fields[4 + q] == u"1");
    }
    RebuildGroupTeams();
    RecalcCurTour();
    return true;
}

bool TWWWGameData::ImportFileW3W(const QString &FName)
{
    using namespace RavoConstants;
    K_XMLParser document;
    if (!document.load_from_file(FName))
        return false;
    SetGameName(document.get_attribute_value(kJWizardGameName));
    SetGameGroupName({});
    SetGamePresenter({});
    SetGameCity({});
    const std::optional<double> date = JWizardDate(document.get_attribute_value(kJWizardDate));
    const std::optional<qint64> questions = ParseDecimal(document.get_attribute_value(kJWizardQuestionCount));
    if (!date || !questions || *questions < 0 || *questions > kMaxWord)
        return false;
    SetDate(*date);
    // A file of registered teams only has no questions and so no tour.
    if (*questions > 0)
        AddTour(quint16(*questions), GetGameName());

    const K_XMLNode *groups = document.get_first_child_node_by_name(kJWizardGroups);
    if (groups == nullptr)
        return false;
    for (const K_XMLNode *group : groups->get_child_nodes()) {
        if (group->get_name() == kJWizardGroup
            && !AddGroup(std::make_unique<TGroupData>(group->get_attribute_value(kJWizardGroupName))))
            return false;
    }
    const K_XMLNode *teams = document.get_first_child_node_by_name(kJWizardTeams);
    if (teams == nullptr)
        return false;
    for (const K_XMLNode *team : teams->get_child_nodes()) {
        if (team->get_name() == kJWizardTeam && !AddJWizardTeam(*this, *team, *questions))
            return false;
    }
    RebuildGroupTeams();
    RecalcCurTour();
    return true;
}
