/*
 * Holds team records in memory. They are loaded from an XML file of "team" elements at
 * construction and written back at destruction, but only when AddTeam changed something. A hash
 * from the name and town pair to the first record with that pair serves exact-pair look-ups.
 * Prefix and name-only look-ups scan the records in order and return the first match. The parser
 * member holds a document only during a load or a store and is emptied after each. A file that
 * exists but fails to load blocks every store, so the file is not overwritten.
 */
#include "core/settings/TSuggestRavoData.h"

#include "core/model/RavoConstants.h"

#include <QFileInfo>

namespace {

const QString kTeamsRootName = QStringLiteral("teams");
const QString kTeamName = QStringLiteral("team");
const QString kIdName = QStringLiteral("id");
const QString kTeamNameAttribute = QStringLiteral("name");
const QString kTownAttribute = QStringLiteral("town");
const QString kCaptainAttribute = QStringLiteral("captain");
const QString kTrainerAttribute = QStringLiteral("trainer");
const QString kIdAttribute = QStringLiteral("id");

TTeamStoredData TeamFromNode(const K_XMLNode &node)
{
    TTeamStoredData team{node.get_attribute_value(kTeamNameAttribute),
                         node.get_attribute_value(kTownAttribute),
                         node.get_attribute_value(kCaptainAttribute),
                         node.get_attribute_value(kTrainerAttribute),
                         node.get_attribute_value(kIdAttribute)};
    // Older files keep the id in key/value children; the last one under the id key wins.
    for (const K_XMLNode *child : node.get_child_nodes()) {
        // Only an "id" child whose name attribute equals kIdKey counts. It overrides the id
        // attribute read above.
        if (child->get_name() == kIdName
            && child->get_attribute_value(kTeamNameAttribute) == RavoConstants::kIdKey)
            team.m_id = child->get_attribute_value(kIdAttribute);
    }
    return team;
}

void AddTeamNode(K_XMLNode &root, const TTeamStoredData &team)
{
    K_XMLNode *node = root.add_child_node(kTeamName);
    node->add_attribute(kTeamNameAttribute, team.m_name);
    node->add_attribute(kTownAttribute, team.m_town);
    node->add_attribute(kCaptainAttribute, team.m_captain);
    node->add_attribute(kTrainerAttribute, team.m_trainer);
    node->add_attribute(kIdAttribute, team.m_id);
}

} // namespace

TSuggestRavoData::TSuggestRavoData(const QString &file_path)
    : m_file_path(file_path)
{
    LoadData();
}

TSuggestRavoData::~TSuggestRavoData()
{
    StoreData();
}

void TSuggestRavoData::LoadData()
{
    // Everything is reset so LoadData can run again. A missing file leaves an empty buffer that a
    // later store writes out.
    m_teams.clear();
    m_index.clear();
    m_changed = false;
    m_load_failed = false;
    if (!QFileInfo::exists(m_file_path))
        return;
    m_load_failed = !m_parser.load_from_file(m_file_path);
    if (!m_load_failed)
        ReadTeams();
    // The records hold everything; the document is not kept for the program's life.
    m_parser.clear_data();
}

void TSuggestRavoData::ReadTeams()
{
    const QList<K_XMLNode *> nodes = m_parser.get_child_nodes();
    m_teams.reserve(nodes.size());
    for (const K_XMLNode *node : nodes) {
        // Elements other than "team" are skipped.
        if (node->get_name() == kTeamName)
            Append(TeamFromNode(*node));
    }
}

bool TSuggestRavoData::StoreData()
{
    if (m_load_failed)
        return false;
    if (!m_changed)
        return true;
    m_parser.clear_data();
    m_parser.set_name(kTeamsRootName);
    for (const TTeamStoredData &team : std::as_const(m_teams))
        AddTeamNode(m_parser, team);
    const bool saved = m_parser.save_to_file(m_file_path, true);
    m_parser.clear_data();
    // A failed save keeps m_changed set, so the next call, including the one in the destructor,
    // tries again.
    m_changed = !saved;
    return saved;
}

void TSuggestRavoData::Append(const TTeamStoredData &team)
{
    const std::pair<QString, QString> key{team.m_name, team.m_town};
    // Duplicate pairs from the file all stay in the list, and the index keeps the first. With
    // "Lions"/"Kyiv" at positions 0 and 3, the index holds 0, and AddTeam updates record 0.
    if (!m_index.contains(key))
        m_index.insert(key, int(m_teams.size()));
    m_teams.append(team);
}

void TSuggestRavoData::AddTeam(const QString &name, const QString &town, const QString &capt,
                               const QString &trainer, const QString &id)
{
    // A team without a name or a town is ignored.
    if (name.isEmpty() || town.isEmpty())
        return;
    const TTeamStoredData team{name, town, capt, trainer, id};
    const int index = IndexOfTeam(name, town);
    // An identical record sets no change flag, so no write follows.
    if (index >= 0 && m_teams[index] == team)
        return;
    // Replacing in place keeps the position, so the index entry stays correct.
    if (index >= 0)
        m_teams[index] = team;
    else
        Append(team);
    m_changed = true;
}

int TSuggestRavoData::IndexOfTeam(const QString &name, const QString &town) const
{
    // The match is exact and case-sensitive, and -1 means the pair is absent.
    return m_index.value({name, town}, -1);
}

QString TSuggestRavoData::FindByStart(Field field, const QString &start) const
{
    // An empty prefix returns nothing rather than the first record.
    if (start.isEmpty())
        return QString();
    for (const TTeamStoredData &team : m_teams) {
        // The match is case-sensitive, and the whole field of the first record in list order is
        // returned. With towns "Kyiv" and "Kyivka" in that order, "Ky" gives "Kyiv".
        if ((team.*field).startsWith(start))
            return team.*field;
    }
    return QString();
}

QString TSuggestRavoData::FindTeamName(const QString &start) const
{
    return FindByStart(&TTeamStoredData::m_name, start);
}

QString TSuggestRavoData::FindTown(const QString &start) const
{
    return FindByStart(&TTeamStoredData::m_town, start);
}

QString TSuggestRavoData::FindCaptain(const QString &start) const
{
    return FindByStart(&TTeamStoredData::m_captain, start);
}

QString TSuggestRavoData::FindTrainer(const QString &start) const
{
    return FindByStart(&TTeamStoredData::m_trainer, start);
}

QString TSuggestRavoData::FindTeamTown(const QString &name) const
{
    for (const TTeamStoredData &team : m_teams) {
        if (team.m_name == name)
            return team.m_town;
    }
    return QString();
}

QString TSuggestRavoData::FindTeamId(const QString &name, const QString &town) const
{
    const int index = IndexOfTeam(name, town);
    return index >= 0 ? m_teams[index].m_id : QString();
}

QString TSuggestRavoData::FindTeamCaptain(const QString &name, const QString &town) const
{
    const int index = IndexOfTeam(name, town);
    return index >= 0 ? m_teams[index].m_captain : QString();
}

QString TSuggestRavoData::FindTeamTrainer(const QString &name, const QString &town,
                                          const QString &capt) const
{
    // The index keys only name and town, so matching the captain as well needs a scan.
    for (const TTeamStoredData &team : m_teams) {
        if (team.m_name == name && team.m_town == town && team.m_captain == capt)
            return team.m_trainer;
    }
    return QString();
}
