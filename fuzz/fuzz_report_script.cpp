// A report script is typed by the user or read from the reports file: whatever it holds, a run on
// a small game ends with an output or an error, within the run's limits, and never ends the
// program.
#include "core/model/RavoWWWUnit.h"
#include "ravo/output/report/ReportScript.h"

#include <QString>

#include <cstdint>
#include <memory>

using namespace Ravo;

namespace {

std::unique_ptr<TWWWGameData> SmallGame()
{
    auto game = std::make_unique<TWWWGameData>();
    game->AddTour(3, QStringLiteral("Тур 1"));
    game->AddTour(2, QStringLiteral("Тур 2"));
    game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Группа")));
    for (int t = 0; t < 4; ++t) {
        auto team = game->CreateTeamData();
        team->Team = QStringLiteral("Команда %1").arg(t + 1);
        team->Town = t == 2 ? QStringLiteral("Город\\") : QStringLiteral("Город");
        team->m_id = QString::number(100 + t);
        game->AddTeam(std::move(team));
        auto *added = game->WWWTeamAll(quint16(t));
        for (int q = 0; q < 5; ++q)
            added->SetQuestAll(quint16(q), (q + t) % 3 != 0);
    }
    game->GetTeamDataAll(1)->SetGroup(game->GetGroup(0));
    game->RebuildGroupTeams();
    game->CountResult(0, 0, false, false);
    return game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::unique_ptr<TWWWGameData> game = SmallGame();
    const QString script = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString result;
    QString error;
    const bool ok = GenerateReport(*game, script, quint8(size % 3), result, error, quint8(size % 3));
    if (ok == error.isEmpty() && (ok || result.isEmpty()))
        return 0;
    __builtin_trap();
}
