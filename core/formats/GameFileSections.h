#pragma once

// What classic and leader game files both end with: the groups with each team's group, the two
// team flags, the team ids, and the signature over all that comes before it.

#include <QByteArray>

class TByteStream;
class TGameData;

void WriteGroupSection(TByteStream &stream, const TGameData &game);
void WriteFlagAndIdSections(TByteStream &stream, const TGameData &game);
void AppendSignature(TByteStream &stream);

// The signature at the end of an image: taken off before the content is read and checked once
// it was, so that content a reader refuses costs no pass over all the bytes, which a tag followed
// by a gigabyte of junk would otherwise cost.
class TImageSignature
{
public:
    // False when the image cannot hold one after what was already read.
    bool Take(TByteStream &stream);
    // Whether it is the signature of everything before it.
    bool Matches(const TByteStream &stream) const;

private:
    QByteArray m_stored;
};
