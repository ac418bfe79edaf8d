// The group editor and the team-id lookup need of their owner only the dialog services, so the
// leader program's registration can open them on its game as Ravo32's does on a classic one.

#include "core/settings/TKelSettings.h"
#include "gui/dialogs/TFormGroups.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "gui/registration/TeamIdRequest.h"
#include "tests/support/core/LoopbackHttpServer.h"
#include "tests/support/core/TestLeaderGames.h"
#include "tests/support/gui/FakeDialogServices.h"
#include "tests/support/gui/TypeText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Themes with their coefficients and minus flags, then every team's and leader's answers.
QStringList ThemesAndAnswers(const TFLGameData &game)
{
    // Lists each theme's name, coefficient and minus flag, then every team's and leader's answers
    // for each theme, so that one list comparison covers both.
    QStringList rows;
    for (quint16 t = 0; t < game.GetThemeCount(); ++t) {
        const TFLThemeData &theme = *game.GetThemeByIndex(t);
        rows << theme.Name + QString::number(theme.Coeff) + (theme.WithMinus ? "-" : "+");
    }
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        const TFLTeamData &team = LeaderTeamAt(game, i);
        for (quint16 t = 0; t < game.GetThemeCount(); ++t)
            rows << team.GetTeamTheme(t)->GetString() + "/" + team.GetLeaderTheme(t)->GetString();
    }
    return rows;
}

} // namespace

TEST(LeaderGameDialogServicesTest, GroupsAndIdsChangeWhileThemesAndAnswersStay)
{
    // Nothing of the classic edit road.
    FakeDialogServices services;
    // The settings file and the lookup URL point to the test folder and a local server, so the id
    // lookup stays on this machine.
    services.Settings().SetFileName(services.Folder.filePath(QStringLiteral("settings.xml")));
    LoopbackHttpServer server;
    ASSERT_TRUE(server.Start());
    services.Settings().SetStrParameter(RavoKeys::TeamIdLookupUrl, server.Url(QStringLiteral("/ids")));
    auto game = MakeLeaderGame({{QStringLiteral("Кино"), 2, true}, {QStringLiteral("Спорт")}},
                               {{QStringLiteral("Альфа"), {QStringLiteral("+-000"), QStringLiteral("00+00")},
                                 {QStringLiteral("0+000")}},
                                {QStringLiteral("Бета"), {QStringLiteral("00000"), QStringLiteral("+++++")}}});
    game->SetLeaderOn(true);
    // The snapshot is taken before either dialog runs, so that both steps can be compared with it.
    const QStringList before = ThemesAndAnswers(*game);

    TFormGroups editor(nullptr, services);
    editor.SetData(*game);
    editor.show();
    // Opens row 1, column 0; typing a name and pressing Return commits it, and OK sets
    // OKButtonClicked.
    editor.OpenCell(1, 0);
    TypeText(editor.EnterValue, QStringLiteral("Высшая лига"));
    QTest::keyClick(editor.EnterValue, Qt::Key_Return);
    editor.OKButton->click();
    ASSERT_TRUE(editor.OKButtonClicked);
    // The editor works on its own DataTemp, and its changes reach the game only through this Copy.
    game->Copy(*editor.DataTemp);
    ASSERT_EQ(game->GetGroupsCount(), 1);
    EXPECT_EQ(game->GetGroup(0)->GetName(), QStringLiteral("Высшая лига"));
    EXPECT_EQ(ThemesAndAnswers(*game), before);

    LoopbackHttpServer::Reply reply;
    // Each reply line holds an id, a name and a town, ending in CRLF. The test expects 501 for
    // Альфа, at index 0, and 502 for Бета.
    reply.body = "501;Альфа;Альфа town\r\n502;Бета;Бета town\r\n";
    server.QueueReply(reply);
    ASSERT_TRUE(LookupAllTeamIds(nullptr, services, *game));
    EXPECT_EQ(game->GetTeamDataAll(0)->m_id, QStringLiteral("501"));
    EXPECT_EQ(game->GetTeamDataAll(1)->m_id, QStringLiteral("502"));
    EXPECT_EQ(ThemesAndAnswers(*game), before);
    // The leader flag survives both the editor's copy and the id lookup.
    EXPECT_TRUE(game->IsLeaderOn());
}
