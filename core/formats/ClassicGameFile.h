#pragma once

// The classic game file (*.cgk): every generation Ravo has ever written is read; the newest one
// (signed) and the "Ravo 2009" one are written (TWWWGameData::OpenFile, SaveFile, WriteToStream,
// ReadFromStream and the online string). The image is outside input: a file is taken only when
// it is whole and consistent, and a refused file leaves the game untouched.

// The formats of TWWWGameData::SaveFile and WriteToStream.
enum ClassicFileFormat : int {
    kFormatNewest = 0,   // generation 10, signed; also the body of the online string
    kFormatRavo2009 = 1, // generation 7
    kFormatRatingCsv = 2 // the rating export (SaveFile only)
};
