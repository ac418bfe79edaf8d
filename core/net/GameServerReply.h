#pragma once

// What a reply of the game server means. The reply is outside input: anything that is not one
// XML element with the expected root is told apart, and server texts are cut before they are
// shown.

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

enum class TServerReplyKind
{
    Unreadable, // empty, or no XML
    Refused,    // the error root; Text is the server's message
    Unexpected, // another root; Text is the whole reply
    Accepted,   // the success root asked for; Attributes are its attributes
};

struct TServerReply
{
    TServerReplyKind Kind = TServerReplyKind::Unreadable;
    // Unreadable: why the reply is no XML document; Refused: the server's message; Unexpected:
    // the whole reply.
    QString Text;
    QMap<QString, QString> Attributes;
    // The attributes of each child element of the root, in document order.
    QList<QMap<QString, QString>> Children;
};

// Server texts shown to the user are cut to this many characters.
inline constexpr qsizetype kMaxShownServerText = 1000;

// A decimal number of a reply; none when the text is no 32-bit decimal number.
std::optional<int> ServerDecimal(const QString &text);

TServerReply ClassifyServerReply(const QString &reply, const QString &successRoot);

struct TLoginInfo
{
    QString City;
    QString FullName;
    int GamesLoaded = 0; // both 0 when either count is missing or no number
    int GamesAllowed = 0;
};

TLoginInfo LoginInfoOf(const TServerReply &reply);

// The online id of a stored game, 0 to 65535 (0: the server keeps the game without an id); none
// when it is missing, no decimal number or beyond.
std::optional<int> SavedGameIdOf(const TServerReply &reply);

// Whether a stored game's reply asks for the notice about saved games.
bool SaveAsksForNotice(const TServerReply &reply);
