// Every rebuild of the main window's views only reads the document: the game, the group and tour
// it shows, its count and the last question stay as they were.
#include "tests/ravo/support/MainWindowFixture.h"

#include "core/formats/TByteStream.h"
#include "core/model/RavoWWWUnit.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRibbon.h"
#include "tests/support/core/TestGames.h"

#include <QApplication>
#include <QSpinBox>

using namespace Ravo;

namespace {

using ViewRebuildTest = MainWindowFixture;

// What a rebuild could change: the game's file image, what it shows, its counted places and
// scores.
QString Snapshot(const TRavoDocument &document)
{
    // The file image of the game catches any change to its data. The shown group and tour, the
    // last question, and each team's score and place range catch a change to what was counted.
    const TWWWGameData &game = document.Game();
    QStringList parts{game.GetByteStream()->GetString(), QString::number(game.GetCurGroup()),
                      QString::number(game.GetCurTour()), QString::number(document.LastQuestion())};
    for (quint16 t = 0; t < game.GetQTAll(); ++t) {
        const TTeamData *team = game.GetTeamDataAll(t);
        parts << QStringLiteral("%1:%2-%3").arg(team->Score).arg(team->PlaceMin).arg(team->PlaceMax);
    }
    return parts.join(QLatin1Char('|'));
}

} // namespace

TEST_F(ViewRebuildTest, RebuildingEveryViewLeavesTheGameAsItWas)
{
    struct Case
    {
        const char *what;
        quint16 group;
        quint16 tour;
        quint16 lastQuestion;
    };
    // Group 2 is the empty group added below.
    const Case cases[] = {
        {"all teams, every question", 0, 0, 0},
        {"a group without teams", 2, 0, 0},
        {"the second tour, counted to its first question", 0, 2, 1},
        {"a last question the box cannot show", 1, 1, 60},
    };
    TFormMain &window = Start();
    window.FormShow();
    window.show();
    TMainActions &a = window.Actions();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TWWWGameData> game = MakeGame({3, 2}, {"101|10", "011|11", "000|01"});
        PutInGroup(*game, 0, QStringLiteral("Старшие"));
        game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Пустая")));
        game->SetCurGroup(c.group);
        game->SetCurTour(c.tour);
        window.Document().OpenGame(std::move(game), {.comment = QStringLiteral("Открытие")});
        window.Document().SetLastQuestion(c.lastQuestion);
        const QString before = Snapshot(window.Document());

        // Each rebuild path runs in turn: the table, every view action, every style and a resize.
        // Only after all of them is the snapshot compared.
        window.OutTable();
        for (QAction *view : {a.ActSorting, a.ActOutRating, a.ActOutTeam, a.ActOutNTeam, a.ActOutTown, a.ActOutCapt,
                              a.ActOutCoach, a.ActOutSumRating, a.ActOutPlace, a.ActOutScore, a.ActWideHilight}) {
            // Each action is triggered twice, with events processed in between, so that the first
            // trigger's rebuild runs before the second.
            view->trigger();
            QApplication::processEvents();
            view->trigger();
        }
        for (QAction *style : window.Ribbon().StyleItems())
            style->trigger();
        // A smaller window forces one more relayout before the comparison.
        window.resize(640, 400);
        QApplication::processEvents();
        EXPECT_EQ(Snapshot(window.Document()), before);
    }
}
