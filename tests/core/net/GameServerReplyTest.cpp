/*
 * Tests how a raw server reply is sorted into one of four kinds against the root element the
 * request expects, and how accepted save and login replies are read for their values.
 * ClassifyServerReply runs first, and SavedGameIdOf, SaveAsksForNotice and LoginInfoOf take its
 * result.
 */
#include "core/net/GameServerReply.h"
#include "core/net/GameServerWire.h"

#include <gtest/gtest.h>

namespace W = GameServerWire;

// Each reply is classified against the save root. The shown text is the reader's reason for
// unreadable text, the message attribute for an error root, the reply itself for any other root,
// and empty when accepted.
TEST(GameServerReplyTest, RootsAreToldApart)
{
    // The long cases build their expected text with the same prefix and then cut it to
    // kMaxShownServerText. So a reason's prefix counts toward the limit.
    const QString longText(3000, u'x');
    const struct
    {
        QString reply;
        TServerReplyKind kind;
        QString text;
    } cases[] = {
        // A reply that cannot be read carries the reader's reason.
        {QString(), TServerReplyKind::Unreadable, QStringLiteral("Текст не содержит XML-документа")},
        {QStringLiteral("  \r\n"), TServerReplyKind::Unreadable, QStringLiteral("Текст не содержит XML-документа")},
        {QStringLiteral("502 Bad Gateway"), TServerReplyKind::Unreadable,
         QStringLiteral("Текст вне элемента: 502 Bad Gateway")},
        {QStringLiteral("<saved id=\"5\""), TServerReplyKind::Unreadable,
         QStringLiteral("Элемент не закрыт:\rsaved id=\"5\"")},
        {longText, TServerReplyKind::Unreadable, (QStringLiteral("Текст вне элемента: ") + longText).left(kMaxShownServerText)},
        {QStringLiteral("<error message=\"Неверный пароль\"/>"), TServerReplyKind::Refused,
         QStringLiteral("Неверный пароль")},
        {QStringLiteral("<error message=\"") + longText + QStringLiteral("\"/>"),
         TServerReplyKind::Refused, longText.left(kMaxShownServerText)},
        {QStringLiteral("<login city=\"Минск\"/>"), TServerReplyKind::Unexpected,
         QStringLiteral("<login city=\"Минск\"/>")},
        {QStringLiteral("<other>") + longText + QStringLiteral("</other>"),
         TServerReplyKind::Unexpected, (QStringLiteral("<other>") + longText).left(kMaxShownServerText)},
        {QStringLiteral("<saved id=\"5\"/>"), TServerReplyKind::Accepted, QString()},
    };
    for (const auto &c : cases) {
        const TServerReply reply = ClassifyServerReply(c.reply, W::kSaveRoot);
        // Failure messages show only the first 40 characters, since some replies are thousands
        // long.
        EXPECT_EQ(reply.Kind, c.kind) << c.reply.left(40).toStdString();
        EXPECT_EQ(reply.Text, c.text) << c.reply.left(40).toStdString();
    }
}

// Only plain digits from 0 to 65535 give an id; a larger, negative, partly numeric or missing id
// gives none. The notice flag is true only for 1, and its absence reads as false whatever the id.
TEST(GameServerReplyTest, SavedIdMustBeAnIdOfAGame)
{
    const struct
    {
        QString reply;
        std::optional<int> id;
        bool notice;
    } cases[] = {
        {QStringLiteral("<saved id=\"321\" notice=\"1\"/>"), 321, true},
        {QStringLiteral("<saved id=\"65535\" notice=\"0\"/>"), 65535, false},
        {QStringLiteral("<saved id=\"0\"/>"), 0, false},
        {QStringLiteral("<saved id=\"65536\"/>"), std::nullopt, false},
        {QStringLiteral("<saved id=\"-4\"/>"), std::nullopt, false},
        {QStringLiteral("<saved id=\"12a\"/>"), std::nullopt, false},
        {QStringLiteral("<saved notice=\"1\"/>"), std::nullopt, true},
    };
    for (const auto &c : cases) {
        const TServerReply reply = ClassifyServerReply(c.reply, W::kSaveRoot);
        // Every case has the save root, so an unusable id must not change the kind.
        ASSERT_EQ(reply.Kind, TServerReplyKind::Accepted);
        EXPECT_EQ(SavedGameIdOf(reply), c.id) << c.reply.toStdString();
        EXPECT_EQ(SaveAsksForNotice(reply), c.notice) << c.reply.toStdString();
    }
}

// When either count is missing or is no number, both come back 0. City and name are read
// regardless.
TEST(GameServerReplyTest, LoginCountsAreBothZeroWhenEitherIsNoNumber)
{
    const struct
    {
        QString reply;
        int loaded;
        int allowed;
    } cases[] = {
        {QStringLiteral("<login city=\"Минск\" name=\"Иван Петров\" loaded=\"3\" allowed=\"10\"/>"), 3, 10},
        {QStringLiteral("<login city=\"Минск\" name=\"Иван Петров\" loaded=\"3\"/>"), 0, 0},
        {QStringLiteral("<login city=\"Минск\" name=\"Иван Петров\" loaded=\"x\" allowed=\"10\"/>"), 0, 0},
    };
    for (const auto &c : cases) {
        const TLoginInfo info = LoginInfoOf(ClassifyServerReply(c.reply, W::kLoginRoot));
        EXPECT_EQ(info.City, QStringLiteral("Минск"));
        EXPECT_EQ(info.FullName, QStringLiteral("Иван Петров"));
        EXPECT_EQ(info.GamesLoaded, c.loaded) << c.reply.toStdString();
        EXPECT_EQ(info.GamesAllowed, c.allowed) << c.reply.toStdString();
    }
}
