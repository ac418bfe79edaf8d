/*
 * Runs LookupAllTeamIds and LookupTeamId against a loopback HTTP server, with FakeDialogServices
 * holding the messages, questions and scripted answers. It checks the multipart request sent,
 * where the found ids land, what the user is told or asked, and that the team list file at
 * TeamListPath is gone afterwards. Before each test the fixture starts the server and writes the
 * lookup URL and both form field names into a settings file in the services' temporary folder. The
 * default game has two teams, T1/C1 and T2/C2.
 */
#include "gui/registration/TeamIdRequest.h"

#include "core/text/Cp1251.h"
#include "gui/dialogs/TFormWait.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "tests/support/core/LoopbackHttpServer.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/FakeDialogServices.h"
#include "tests/support/gui/ModalScript.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The service on the loopback server, with its own field names in the settings.
class TeamIdRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Start());
        TKelSettings &settings = services.Settings();
        settings.SetFileName(services.Folder.filePath(QStringLiteral("settings.xml")));
        // The field names are read from settings, which is why the request parts below are named
        // "mode" and "upload".
        settings.SetStrParameter(RavoKeys::TeamIdLookupUrl, server.Url(QStringLiteral("/ids")));
        settings.SetStrParameter(RavoKeys::TeamIdUploadField, QStringLiteral("upload"));
        settings.SetStrParameter(RavoKeys::TeamIdFormValue, QStringLiteral("mode"));
    }

    QStringList Ids() const
    {
        QStringList ids;
        for (quint16 i = 0; i < game->GetQTAll(); ++i)
            ids.append(game->GetTeamDataAll(i)->m_id);
        return ids;
    }

    LoopbackHttpServer server;
    FakeDialogServices services;
    std::unique_ptr<TWWWGameData> game = MakeGame({1}, {"0", "0"});
};

} // namespace

TEST_F(TeamIdRequestTest, SendsTheFieldThenTheTeamListAndStoresTheIdsFound)
{
    // The reply gives 123 for the first team and 0 for the second, so the second keeps "old". The
    // call still succeeds, and the message counts one team not found.
    game->GetTeamDataAll(1)->m_id = QStringLiteral("old");
    server.QueueReply(PlainReply("123;A;B\r\n0;C;D\r\n"));
    EXPECT_TRUE(LookupAllTeamIds(nullptr, services, *game));
    EXPECT_EQ(Ids(), (QStringList{"123", "old"}));
    EXPECT_EQ(services.Messages, QStringList{"Не найдены ID команд: 1\nПроверьте название и город команды."});

    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, QByteArray("/ids"));
    // First comes the form value field with no file name, then the upload field carrying
    // teamlist.txt with every team's line.
    const auto parts = LoopbackHttpServer::MultipartParts(server.Requests()[0]);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].name, QByteArray("mode"));
    EXPECT_TRUE(parts[0].fileName.isEmpty());
    EXPECT_EQ(parts[1].name, QByteArray("upload"));
    EXPECT_EQ(parts[1].fileName, QByteArray("teamlist.txt"));
    EXPECT_EQ(parts[1].data, QByteArray(";T1;C1\r\n;T2;C2\r\n"));
    EXPECT_FALSE(QFile::exists(TeamListPath(services)));
}

TEST_F(TeamIdRequestTest, AnUnusableReplyOffersToAskAgain)
{
    struct Case
    {
        const char *what;
        QByteArray first;
        std::deque<RavoPlatform::TAnswer> answers;
        QStringList ids;
        size_t requests;
    };
    // An unusable reply leads to exactly one question. Yes repeats the request, which gets the
    // default reply with ids 5 and 6; No leaves the ids empty. An LF-only reply and a reply with
    // more lines than teams are both unusable, and none of these questions speaks of a lost
    // connection.
    const Case cases[] = {
        {"an HTML page, no repeat", "<html>Service unavailable</html>", {RavoPlatform::TAnswer::No}, {"", ""}, 1},
        {"an HTML page, repeated", "<html>Service unavailable</html>", {RavoPlatform::TAnswer::Yes}, {"5", "6"}, 2},
        {"LF line ends make one line", "5;A;B\n6;C;D\n", {RavoPlatform::TAnswer::No}, {"", ""}, 1},
        {"more lines than teams, repeated", "5;A\r\n6;B\r\n7;C\r\n", {RavoPlatform::TAnswer::Yes}, {"5", "6"}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own server and a fresh game, so request counts and ids from an
        // earlier case do not carry over.
        LoopbackHttpServer service;
        ASSERT_TRUE(service.Start());
        services.Settings().SetStrParameter(RavoKeys::TeamIdLookupUrl, service.Url());
        services.Questions.clear();
        service.QueueReply(PlainReply(c.first));
        service.SetDefaultReply(PlainReply("5;A;B\r\n6;C;D"));
        services.Answers = c.answers;
        auto fresh = MakeGame({1}, {"0", "0"});
        game = std::move(fresh);
        // Success is expected exactly when the ids were filled.
        EXPECT_EQ(LookupAllTeamIds(nullptr, services, *game), c.ids[0] == "5");
        EXPECT_EQ(Ids(), c.ids);
        EXPECT_EQ(service.Requests().size(), c.requests);
        ASSERT_EQ(services.Questions.size(), 1);
        EXPECT_FALSE(services.Questions.first().contains(QStringLiteral("Нет связи")));
        EXPECT_FALSE(QFile::exists(TeamListPath(services)));
    }
}

TEST_F(TeamIdRequestTest, NothingIsSentForAGameWithoutTeams)
{
    TWWWGameData empty;
    // An empty game and row index 2, the empty row past the two teams, both return false without
    // any request.
    EXPECT_FALSE(LookupAllTeamIds(nullptr, services, empty));
    EXPECT_FALSE(LookupTeamId(nullptr, services, *game, 2)); // the empty row
    EXPECT_TRUE(server.Requests().empty());
}

// The ids land on the teams sent even when the game shows one group only.
TEST_F(TeamIdRequestTest, IdsFollowTheWholeTeamListWhateverTheView)
{
    // With the third team in group "Б" and the view on one group, all three lines are still sent,
    // and the ids are taken by position in the whole list.
    game = MakeGame({1}, {"0", "0", "0"});
    PutInGroup(*game, 2, QStringLiteral("Б"));
    game->SetCurGroup(1);
    server.QueueReply(PlainReply("1;T1\r\n2;T2\r\n3;T3"));
    EXPECT_TRUE(LookupAllTeamIds(nullptr, services, *game));
    EXPECT_EQ(Ids(), (QStringList{"1", "2", "3"}));
}

TEST_F(TeamIdRequestTest, OneTeamTakesTheTextBeforeTheFirstSemicolon)
{
    struct Case
    {
        QByteArray reply;
        QString id;
        QStringList messages;
    };
    // Only the chosen team's line is sent. "0" or a markup line keeps its old id and shows the
    // not-found message, and the other team is never touched.
    const Case cases[] = {
        {"42;T2;C2\r\n", "42", {}},
        {"0;T2;C2", "old", {"ID команды не найден.\nПроверьте название и город команды."}},
        {"<b>;</b>", "old", {"ID команды не найден.\nПроверьте название и город команды."}},
    };
    for (const Case &c : cases) {
        server.QueueReply(PlainReply(c.reply));
        services.Messages.clear();
        game->GetTeamDataAll(1)->m_id = QStringLiteral("old");
        EXPECT_EQ(LookupTeamId(nullptr, services, *game, 1), c.messages.isEmpty());
        EXPECT_EQ(game->GetTeamDataAll(1)->m_id, c.id);
        EXPECT_EQ(game->GetTeamDataAll(0)->m_id, QString());
        EXPECT_EQ(services.Messages, c.messages);
        const auto parts = LoopbackHttpServer::MultipartParts(server.Requests().back());
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[1].data, QByteArray(";T2;C2\r\n"));
    }
}

// No connection is told apart from a reply that cannot be read.
TEST_F(TeamIdRequestTest, ARefusedConnectionSaysThereIsNoConnection)
{
    // The closed port refuses the connection. Both lookups then ask a question about the lost
    // connection, rather than one about a wrong reply, and each is answered No.
    services.Settings().SetStrParameter(RavoKeys::TeamIdLookupUrl,
                                        QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackHttpServer::ClosedPort()));
    services.Answers = {RavoPlatform::TAnswer::No, RavoPlatform::TAnswer::No};
    EXPECT_FALSE(LookupTeamId(nullptr, services, *game, 0));
    EXPECT_FALSE(LookupAllTeamIds(nullptr, services, *game));
    ASSERT_EQ(services.Questions.size(), 2);
    for (const QString &question : services.Questions) {
        EXPECT_TRUE(question.contains(QStringLiteral("Нет связи"))) << question.toStdString();
        EXPECT_FALSE(question.contains(QStringLiteral("неверен")));
    }
    EXPECT_EQ(Ids(), (QStringList{"", ""}));
    EXPECT_FALSE(QFile::exists(TeamListPath(services)));
}

// Cancel in the wait dialog ends the request; declining to ask again changes nothing.
TEST_F(TeamIdRequestTest, CancelledRequestOffersToAskAgain)
{
    // The stalled reply keeps the request open until Cancel is clicked in the wait dialog. The
    // question that follows speaks of the request being interrupted.
    LoopbackHttpServer::Reply stall = PlainReply(QByteArray(1000, 'x'));
    stall.kind = LoopbackHttpServer::Reply::Kind::Stall;
    server.QueueReply(stall);
    services.Answers = {RavoPlatform::TAnswer::No};
    WhenModal<TFormWait>([](TFormWait &wait) { wait.CancelButton->click(); });
    EXPECT_FALSE(LookupAllTeamIds(nullptr, services, *game));
    ASSERT_EQ(services.Questions.size(), 1);
    EXPECT_TRUE(services.Questions.first().contains(QStringLiteral("прерван")));
    EXPECT_EQ(Ids(), (QStringList{"", ""}));
    EXPECT_FALSE(QFile::exists(TeamListPath(services)));
}
