/*
 * Reads the team-id section into a list the caller sized to the team count. The text form fills
 * each entry from one wide string in turn. The key/value form skips one string, then scans each
 * team's pairs for the id key.
 */
#include "core/formats/TeamIdSection.h"

#include "core/formats/FileStrings.h"
#include "core/formats/TByteStream.h"
#include "core/model/RavoBaseUnit.h"

namespace {

bool ReadIdTexts(TByteStream &stream, std::vector<QString> &ids)
{
    for (QString &id : ids) {
        if (!ReadWideString16(stream, id))
            return false;
    }
    return true;
}

bool ReadKeyValueLists(TByteStream &stream, std::vector<QString> &ids)
{
    const QString idKey = GetIdKey();
    for (QString &id : ids) {
        quint16 pairs = 0;
        // Each pair needs at least two strings of kMinStringWideSize bytes, so a count that cannot
        // fit in the bytes left fails before any pair is read.
        if (!stream.ReadValue(pairs) || qint64(pairs) * 2 * kMinStringWideSize > stream.BytesLeft())
            return false;
        for (quint16 i = 0; i < pairs; ++i) {
            QString key, value;
            if (!ReadWideString16(stream, key) || !ReadWideString16(stream, value))
                return false;
            if (key == idKey)
                id = value;
        }
    }
    return true;
}

} // namespace

bool ReadTeamIds(TByteStream &stream, TeamIdForm form, std::vector<QString> &ids)
{
    if (form == TeamIdForm::Texts)
        return ReadIdTexts(stream, ids);
    QString skipped;
    if (!ReadWideString16(stream, skipped))
        return false;
    // A stream that ends right after the skipped text is a success, with every id left empty.
    return stream.Eof() || ReadKeyValueLists(stream, ids);
}
