/*
 * Checks the pure text helpers of TeamIdLookup. They build the team list sent to the id service,
 * split and vet its reply, and take an id from one reply line.
 */
#include "gui/registration/TeamIdLookup.h"

#include "core/text/Cp1251.h"
#include "tests/support/core/TestGames.h"

#include <gtest/gtest.h>

using namespace TeamIdLookup;

TEST(TeamIdLookupTest, TeamListLinesKeepEveryTeamOnOneLine)
{
    auto game = MakeGame({1}, {"0", "0", "0"});
    game->GetTeamDataAll(0)->Team = QStringLiteral("Знатоки");
    game->GetTeamDataAll(0)->Town = QStringLiteral("Минск");
    game->GetTeamDataAll(1)->Team = QStringLiteral("А;Б");
    game->GetTeamDataAll(1)->Town = QStringLiteral("Москва\r\nЦентр");
    game->GetTeamDataAll(2)->Team = QString();
    game->GetTeamDataAll(2)->Town = QStringLiteral("Київ");
    const QByteArray bytes = TeamListBytes({game->GetTeamDataAll(0), game->GetTeamDataAll(1), game->GetTeamDataAll(2)});
    // Each team becomes ";team;town\r\n", with the id field left empty. A ';' inside a text
    // becomes a space, the CR and the LF each become a space, and an empty name leaves an empty
    // field.
    EXPECT_EQ(Cp1251ToUnicode(bytes), QStringLiteral(";Знатоки;Минск\r\n;А Б;Москва  Центр\r\n;;Київ\r\n"));
    EXPECT_EQ(bytes.left(3), QByteArray(";\xC7\xED")); // Windows-1251, no byte-order mark
}

TEST(TeamIdLookupTest, ReplyLinesSplitAtCrLfOnly)
{
    struct Case
    {
        QString reply;
        QStringList lines;
    };
    // Only CRLF splits. A final CRLF adds no empty line, but an empty line inside the reply is
    // kept. LF-only text stays one line.
    const Case cases[] = {
        {"123;A;B\r\n0;C;D", {"123;A;B", "0;C;D"}},
        {"123;A;B\r\n0;C;D\r\n", {"123;A;B", "0;C;D"}},
        {"123;A;B\n0;C;D\n", {"123;A;B\n0;C;D\n"}},
        {"1;\r\n\r\n", {"1;", ""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReplyLines(c.reply), c.lines) << c.reply.toStdString();
    // "0;" is usable even though it holds no id, while an empty reply or an HTML page is not.
    EXPECT_TRUE(IsUsableReply(QStringLiteral("0;")));
    EXPECT_FALSE(IsUsableReply(QString()));
    EXPECT_FALSE(IsUsableReply(QStringLiteral("<html><body>502 Bad Gateway</body></html>")));
}

TEST(TeamIdLookupTest, OnlyIdLikeTextsAreTaken)
{
    struct Case
    {
        QString line;
        std::optional<QString> id;
    };
    // The id is the text before the first ';', trimmed. "0" and empty mean none. At most 64
    // characters are allowed, and markup, control characters and line breaks reject the line.
    const Case cases[] = {
        {"123;A;B", "123"},
        {"  77 ;Знатоки;Минск  ", "77"},
        {"0;C;D", std::nullopt},
        {";C;D", std::nullopt},
        {"", std::nullopt},
        {"abc-12", "abc-12"},
        {QString(64, 'x') + ";A", QString(64, 'x')},
        {QString(65, 'x') + ";A", std::nullopt},
        {"<html><head>;</head>", std::nullopt},
        {"12\x01" "3;A", std::nullopt},
        {"12\n34;A", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IdOfLine(c.line), c.id) << c.line.toStdString();
}
