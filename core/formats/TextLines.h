#pragma once

#include <QByteArray>
#include <QString>
#include <QList>
#include <QStringView>

#include <optional>

enum class TFileRead;

// Text files from other programs (question tables and the like): a byte-order mark selects
// UTF-8, UTF-16LE or UTF-16BE; without one the bytes are UTF-8 when they are valid UTF-8 with
// at least one character beyond ASCII, else Windows-1251.
QString DecodeTextFile(const QByteArray &bytes);

// Lines end at CR LF, LF or CR; a line end at the very end of the text adds no line, so an
// empty text has no lines. The lines are views into the text.
QList<QStringView> SplitTextLines(QStringView text);

// The text of a text file; False when it cannot be read (missing, unreadable, or too large
// to be a text file of this kind), with the reason in why when given.
bool LoadTextFile(const QString &fileName, QString &text, TFileRead *why = nullptr);

// Fields of a ";"-separated line, each trimmed: every ";" ends a field, so inner empty fields
// count; after the last ";" the rest is a field only when it is not empty. The fields are views
// into the line.
QList<QStringView> SplitSemicolons(QStringView line);
// The same into a list kept from line to line, so that a long table is split without a list made
// and dropped for every line.
void SplitSemicolons(QStringView line, QList<QStringView> &fields);

// An optional sign followed by decimal digits and nothing else; nothing for any other text or
// a number beyond 64 bits.
std::optional<qint64> ParseDecimal(QStringView text);
