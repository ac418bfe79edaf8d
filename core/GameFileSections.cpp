/*
 * Writes the group, flag and id sections of a game image, and adds or checks its trailing
 * signature. The group section holds the count, each group name, one group index for every team
 * counted by GetQTAll, and the current group; it is only the count when there are no groups. Next
 * come one byte per team for Official, then one per team for Author, then each team's id.
 * AppendSignature has to run last, because it signs every byte already in the stream, and
 * CheckAndRemoveSignature checks and strips those same trailing bytes.
 */
#include "GameFileSections.h"

#include "RangeError.h"
#include "RavoBaseUnit.h"
#include "TByteStream.h"

namespace {

constexpr qint32 kSignatureSize = 4;

void WriteWord(TByteStream &stream, qint64 value)
{
    stream.AppendValue(CheckedWord(value));
}

quint16 GroupIndex(const TGameData &game, const TTeamData &team)
{
    // The format cannot say "no group": an ungrouped team is written into the first group.
    const TGroupData *group = team.GetGroup();
    if (!group)
        return 0;
    // Groups are matched by name, so the first group with an equal name gets the team.
    for (quint16 g = 0; g < game.GetGroupsCount(); ++g) {
        if (game.GetGroup(g)->GetName() == group->GetName())
            return g;
    }
    return 0;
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
    for (quint16 i = 0; i < game.GetQTAll(); ++i)
        WriteWord(stream, GroupIndex(game, *game.GetTeamDataAll(i)));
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

bool CheckAndRemoveSignature(TByteStream &stream)
{
    // The signature must start at or after the read position. A stream shorter than the signature
    // gives a negative value and is refused.
    const qint32 content = stream.GetSize() - kSignatureSize;
    if (content < stream.GetPosition())
        return false;
    QByteArray stored(kSignatureSize, '\0');
    stream.ReadDataPos(stored.data(), content, kSignatureSize);
    // Because of the short circuit, the bytes are removed only when they match.
    return stored == stream.GetCRC(0, content) && stream.RemoveData(content, kSignatureSize);
}
