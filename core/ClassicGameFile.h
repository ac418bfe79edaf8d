#pragma once

// The classic game file (*.cgk): every generation Ravo has ever written is read; the newest one
// (signed) and the "Ravo 2009" one are written. The image is outside input: a file is taken only
// when it is whole and consistent, and a refused file leaves the game untouched.

#include <QString>

#include <memory>

class TByteStream;
class TWWWGameData;

enum class ClassicFileFormat {
    Newest = 0,  // generation 10, signed; also the body of the online string
    Ravo2009 = 1 // generation 7
};

// Reads an image of any accepted generation into a freshly created game. False (the game left as
// it was) for an unknown tag, a wrong signature, a cut or inconsistent file.
bool ReadClassicGame(TWWWGameData &game, TByteStream &stream);

std::unique_ptr<TByteStream> WriteClassicGame(const TWWWGameData &game, ClassicFileFormat format);

// The online string: "g=" and the scrambled text form of the newest image.
QString ClassicGameToOnlineString(const TWWWGameData &game);
// The reverse, from the already unscrambled text (without "g=").
bool ClassicGameFromOnlineText(TWWWGameData &game, const QString &text);
