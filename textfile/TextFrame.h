#pragma once

// The frame of every result text file: an opening line, the name centred on 80 columns, the
// table and a closing line, each line ended by CR LF; and the file written in Windows-1251, all
// or nothing.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <utility>

inline constexpr int TextLineWidth = 80;

// The opening line of a game's results, whichever program writes them.
extern const QString GameTextOpening;

// Appends the first two characters of the town, each on the line.
void AppendTown2(QString &out, const QString &town);

void EndLine(QString &out);
void AppendLine(QString &out, QStringView line);
// text centred on the line; a longer one starts at the left edge.
void AppendCentred(QString &out, const QString &text);
// The opening line, an empty line, the name centred and an empty line.
void AppendTextOpening(QString &out, const QString &opening, const QString &name);
// An empty line and the closing line.
void AppendTextClosing(QString &out, const QString &closing);

struct TEncodedText
{
    QByteArray bytes;
    // Some character has no Windows-1251 byte and became "?".
    bool replaced = false;
};

TEncodedText EncodeText(const QString &text);

struct TTextWriteResult
{
    enum Kind { Written, WrittenWithReplacements, Failed };
    TTextWriteResult(Kind k, QString why = {}) : kind(k), reason(std::move(why)) {}
    bool operator==(Kind other) const { return kind == other; }

    Kind kind;
    // Why a write failed, as the system said it; empty for a missing table.
    QString reason;
};

// An empty text is a missing table and writes nothing; a failed write leaves an existing file as
// it was.
TTextWriteResult WriteTextFile(const QString &fileName, const QString &text);
