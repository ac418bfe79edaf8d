#include "core/formats/GameFileSections.h"

#include "core/formats/TByteStream.h"
#include "core/model/RangeError.h"
#include "core/model/RavoBaseUnit.h"

#include <QHash>

#include <vector>

namespace {

constexpr qint32 kSignatureSize = 4;

void WriteWord(TByteStream &stream, qint64 value)
{
    stream.AppendValue(CheckedWord(value));
}

// Each team's group by its position among the game's groups. Two groups may share a name: a
// lookup by name would put the teams of the second into the first.
std::vector<quint16> GroupIndices(const TGameData &game)
{
    QHash<const TGroupData *, quint16> positions;
    for (quint16 g = game.GetGroupsCount(); g-- > 0;)
        positions.insert(game.GetGroup(g), g);
    std::vector<quint16> indices(game.GetQTAll());
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        // The format cannot say "no group": an ungrouped team is written into the first group.
        // A group the game does not hold itself is found by its name.
        const TGroupData *group = game.GetTeamDataAll(i)->GetGroup();
        if (group && !positions.contains(group))
            group = game.FindGroup(group->GetName());
        indices[i] = positions.value(group, 0);
    }
    return indices;
}

} // namespace

void WriteGroupSection(TByteStream &stream, const TGameData &game)
{
    const quint16 count = game.GetGroupsCount();
    WriteWord(stream, count);
    if (count == 0)
        return;
    for (quint16 g = 0; g < count; ++g)
        stream.AppendStringWide(game.GetGroup(g)->GetName());
    for (const quint16 index : GroupIndices(game))
        WriteWord(stream, index);
    WriteWord(stream, game.GetCurGroup());
}

void WriteFlagAndIdSections(TByteStream &stream, const TGameData &game)
{
    for (bool TTeamData::*flag : {&TTeamData::Official, &TTeamData::Author}) {
        for (quint16 i = 0; i < game.GetQTAll(); ++i)
            stream.AppendValue(quint8(game.GetTeamDataAll(i)->*flag ? 1 : 0));
    }
    for (quint16 i = 0; i < game.GetQTAll(); ++i)
        stream.AppendStringWide(game.GetTeamDataAll(i)->m_id);
}

void AppendSignature(TByteStream &stream)
{
    const QByteArray signature = stream.GetCRC(0, stream.GetSize());
    stream.AppendData(signature.constData(), static_cast<qint32>(signature.size()));
}

bool TImageSignature::Take(TByteStream &stream)
{
    const qint32 content = stream.GetSize() - kSignatureSize;
    if (content < stream.GetPosition())
        return false;
    m_stored = QByteArray(kSignatureSize, '\0');
    return stream.ReadDataPos(m_stored.data(), content, kSignatureSize) && stream.RemoveData(content, kSignatureSize);
}

bool TImageSignature::Matches(const TByteStream &stream) const
{
    return m_stored == stream.GetCRC(0, stream.GetSize());
}
