#pragma once

// The leader game file (*.cgkl): generations 0 and 1 are read, generation 1 is written; both end
// with the file signature. The image is outside input: a file is taken only when it is whole and
// consistent, and a refused file leaves the game untouched.

#include <QString>

#include <memory>

class TByteStream;
class TFLGameData;
struct TFileHeader;

// A leader game file begins with its generation's tag.
const TFileHeader &LeaderGameHeader();

// Reads an image of either generation into a freshly created game. False (the game left as it
// was) for an unknown tag, a wrong signature, a cut or inconsistent file.
bool ReadLeaderGame(TFLGameData &game, TByteStream &stream);

// The generation-1 image of the game, signed.
std::unique_ptr<TByteStream> WriteLeaderGame(const TFLGameData &game);

// The online string: "g=" and the scrambled text form of the generation-1 image.
QString LeaderGameToOnlineString(const TFLGameData &game);
// The reverse, from the already unscrambled text (without "g=").
bool LeaderGameFromOnlineText(TFLGameData &game, const QString &text);
