/*
 * Reads a game server's XML reply into a TServerReply and takes the login details, the saved
 * game's number and the notice flag out of an accepted reply. ClassifyServerReply sorts a reply by
 * its root element: the error root makes it Refused with the server's message, the root the caller
 * expects makes it Accepted with the attributes of the root and of each child, and any other root
 * makes it Unexpected with the start of the raw text.
 */
#include "core/net/GameServerReply.h"

#include "core/net/GameServerWire.h"
#include "core/xml/K_XMLParser.h"

#include <optional>

namespace W = GameServerWire;

std::optional<int> ServerDecimal(const QString &text)
{
    bool ok = false;
    // Base 10, so "0x10" is no number. A missing attribute comes in as empty text and gives
    // nullopt.
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

namespace {

QMap<QString, QString> AttributesOf(const K_XMLNode &node)
{
    QMap<QString, QString> attributes;
    for (int i = 0; i < node.get_attributes_count(); ++i)
        attributes.insert(node.get_attribute_name(i), node.get_attribute_value(i));
    return attributes;
}

} // namespace

TServerReply ClassifyServerReply(const QString &reply, const QString &successRoot)
{
    TServerReply result;
    K_XMLParser document;
    // A reply that does not parse, or parses to no root name, keeps its default kind and carries
    // the parser's error as its text.
    if (!document.parse_string(reply) || document.get_name().isEmpty()) {
        result.Text = document.get_last_error().left(kMaxShownServerText);
        return result;
    }
    const QString root = document.get_name();
    if (root == W::kErrorRoot) {
        result.Kind = TServerReplyKind::Refused;
        result.Text = document.get_attribute_value(W::kErrorMessage).left(kMaxShownServerText);
    } else if (root == successRoot) {
        result.Kind = TServerReplyKind::Accepted;
        result.Attributes = AttributesOf(document);
        for (const K_XMLNode *child : document.get_child_nodes())
            result.Children.append(AttributesOf(*child));
    } else {
        result.Kind = TServerReplyKind::Unexpected;
        result.Text = reply.left(kMaxShownServerText);
    }
    return result;
}

TLoginInfo LoginInfoOf(const TServerReply &reply)
{
    TLoginInfo info;
    info.City = reply.Attributes.value(W::kLoginCity);
    info.FullName = reply.Attributes.value(W::kLoginFullName);
    const auto loaded = ServerDecimal(reply.Attributes.value(W::kLoginGamesLoaded));
    const auto allowed = ServerDecimal(reply.Attributes.value(W::kLoginGamesAllowed));
    // The counts are taken only as a pair: if either one is missing or not a number, both keep
    // their defaults.
    if (loaded && allowed) {
        info.GamesLoaded = *loaded;
        info.GamesAllowed = *allowed;
    }
    return info;
}

std::optional<int> SavedGameIdOf(const TServerReply &reply)
{
    const auto id = ServerDecimal(reply.Attributes.value(W::kSaveId));
    // An id outside 0 to 65535 counts as no id.
    if (id && *id >= 0 && *id <= 65535)
        return id;
    return std::nullopt;
}

bool SaveAsksForNotice(const TServerReply &reply)
{
    // Only the exact text "1" asks for a notice.
    return reply.Attributes.value(W::kSaveNotice) == u"1";
}
