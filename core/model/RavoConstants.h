#pragma once

// Fixed values that Ravo's files and its game server must agree on. They are chosen once, here,
// so that every writer and reader (and every test fixture) uses the same ones.

#include <QString>
#include <QtGlobal>

namespace RavoConstants {

// ---------------------------------------------------------------------------------------------
// Team ids in key/value lists of older game files and of the suggestion file
// ---------------------------------------------------------------------------------------------

// Every program's main window sets the game model's id key to this text at start.
inline const QString kIdKey = QStringLiteral("RavoTeamId");


// ---------------------------------------------------------------------------------------------
// Text scrambler shared with the game server
// ---------------------------------------------------------------------------------------------

// The key number K: a number drawn from 1 to kScrambleKeyBound, taken modulo the text length;
// a result of 0 is replaced by kScrambleZeroKey. K stays below 256, so two hex digits hold it.
inline constexpr int kScrambleKeyBound = 251;
inline constexpr int kScrambleZeroKey = 0x3B;

// The key of the i-th character (i from 1); it grows with i. Only its low 16 bits count.
inline constexpr quint32 ScrambleCharKey(quint32 k, quint32 i)
{
    return 0x1F3u + 29u * k + 11u * i;
}

// The partner j of position i (1 ... n) in the exchange pass: forwards when K + i is odd,
// mirrored when it is even; one addition or subtraction of n brings it into 1 ... n.
inline constexpr qint64 ScrambleExchangePartner(qint64 i, qint64 k, qint64 n)
{
    const qint64 d = k % n;
    if ((k + i) % 2 != 0) {
        const qint64 j = i + d + 1;
        return j > n ? j - n : j;
    }
    const qint64 j = n + 1 - i - d;
    return j < 1 ? j + n : j;
}

// Starts a two-digit group (a character below 128); not a hex digit.
inline constexpr char16_t kScrambleMarker = u'G';

// Inner letters (A-F and the marker) move up by this offset plus half the difference of the
// key digits (-7 ... 7) plus the parity of their position: into a ... v, never onto a digit.
inline constexpr int kScrambleShiftOffset = 39;


// ---------------------------------------------------------------------------------------------
// File signature
// ---------------------------------------------------------------------------------------------

// A byte of the signed range is subtracted from the running sum when its absolute position in
// the stream is divisible by either divisor, and added otherwise.
inline constexpr qint64 kSignatureSubtractDivisorA = 3;
inline constexpr qint64 kSignatureSubtractDivisorB = 7;
// Signature byte 0: (sum + length) mod kSignatureSumLengthModulus.
inline constexpr qint64 kSignatureSumLengthModulus = 251;
// Signature byte 1: (length * kSignatureLengthFactor) mod kSignatureLengthModulus
//                   + kSignatureLengthOffset.
inline constexpr qint64 kSignatureLengthFactor = 37;
inline constexpr qint64 kSignatureLengthModulus = 241;
inline constexpr qint64 kSignatureLengthOffset = 13;
// Signature bytes 2 and 3: sum mod the modulus + the offset. A negative sum gives a negative
// remainder; each signature byte is the low eight bits of its expression.
inline constexpr qint64 kSignatureSumModulus2 = 239;
inline constexpr qint64 kSignatureSumOffset2 = 17;
inline constexpr qint64 kSignatureSumModulus3 = 227;
inline constexpr qint64 kSignatureSumOffset3 = 29;


// ---------------------------------------------------------------------------------------------
// Classic game file generations and the rating export
// ---------------------------------------------------------------------------------------------

// The generation tags that begin a classic game file (*.cgk), each stored in a FixedStr(41) field:
// at most 40 ASCII characters, all different. A file's generation is the tag it begins with.
inline constexpr char kNameFile1[] = "Ravo classic game, generation 1";
inline constexpr char kNameFile2[] = "Ravo classic game, generation 2";
inline constexpr char kNameFile3[] = "Ravo classic game, generation 3";
inline constexpr char kNameFile30[] = "Ravo classic game, generation 3.0";
inline constexpr char kNameFileRV[] = "Ravo classic game, RV";
inline constexpr char kNameFileRVLast[] = "Ravo classic game, RV last";
// No layout is known for this tag: a file that begins with it is refused.
inline constexpr char kNameFileRV2007[] = "Ravo classic game, RV 2007";
inline constexpr char kNameFileRV2009[] = "Ravo classic game, RV 2009";
inline constexpr char kNameFileRV2009Last[] = "Ravo classic game, RV 2009 last";
inline constexpr char kNameFileRVonline[] = "Ravo classic game, RV online";
inline constexpr char kNameFileRVonline13[] = "Ravo classic game, RV online 13";

// The first four fields of the rating export's header line (the question-table import skips
// them); the question numbers 1 ... L follow, each after a ";".
inline const QString kRatingCsvHeader = QStringLiteral("ID команды;Название;Город;Тур");


// ---------------------------------------------------------------------------------------------
// Leader game file generations
// ---------------------------------------------------------------------------------------------

// The FixedStr(42) tags that open a leader game file; the reader trims the tag it reads before
// comparing, so the texts have no blanks at either end (and fit the field's 41 text bytes).
inline constexpr char kNameFileRVLeader[] = "Ravo leader game, generation 0";
inline constexpr char kNameFileRVLeader13[] = "Ravo leader game, generation 1";


// ---------------------------------------------------------------------------------------------
// JWizard files
// ---------------------------------------------------------------------------------------------

// Attributes of the root element.
inline const QString kJWizardGameName = QStringLiteral("name");
inline const QString kJWizardDate = QStringLiteral("date");
inline const QString kJWizardQuestionCount = QStringLiteral("questions");
// Children of the root, each found by its name; elements of other names are passed over.
inline const QString kJWizardGroups = QStringLiteral("groups");
inline const QString kJWizardGroup = QStringLiteral("group");
inline const QString kJWizardGroupName = QStringLiteral("name");
inline const QString kJWizardTeams = QStringLiteral("teams");
inline const QString kJWizardTeam = QStringLiteral("team");
inline const QString kJWizardTeamName = QStringLiteral("name");
inline const QString kJWizardTeamTown = QStringLiteral("town");
inline const QString kJWizardTeamCaptain = QStringLiteral("captain");
inline const QString kJWizardTeamNumber = QStringLiteral("number");
// 0 for no group, else the group's position counted from 1.
inline const QString kJWizardTeamGroup = QStringLiteral("group");
// Its text: the numbers (from 1) of the questions the team took, separated by ",".
inline const QString kJWizardAnswers = QStringLiteral("answers");

// Question tables: the tours of an imported table are named by this prefix and their number.
inline const QString kQuestionTableTourPrefix = QStringLiteral("Тур ");


} // namespace RavoConstants
