#pragma once

// What classic and leader game files both end with: the groups with each team's group, the two
// team flags, the team ids, and the signature over all that comes before it.

class TByteStream;
class TGameData;

void WriteGroupSection(TByteStream &stream, const TGameData &game);
void WriteFlagAndIdSections(TByteStream &stream, const TGameData &game);
void AppendSignature(TByteStream &stream);
// Checks the signature at the end of the image against everything before it and takes it off;
// false when it does not match or would overlap what was already read.
bool CheckAndRemoveSignature(TByteStream &stream);
