// Writes what the count transcript starts from into the folder it is given: two games of three
// grouped teams ("Высшая": the first two, "Первая": the third, "Пустая": none), one saved with
// "Пустая" chosen (empty-group.cgk), one with "Первая" (one-team-group.cgk); and the program's
// settings with the automatic count off (manual-count.xml).

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "tests/support/core/TestGames.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

bool SaveGrouped(const QString &fileName, quint16 group)
{
    // After question 2 the first team leads; after all six, the third.
    const auto game = MakeGame({6}, {"110000", "100000", "001111"});
    PutInGroup(*game, 0, QStringLiteral("Высшая"));
    PutInGroup(*game, 1, QStringLiteral("Высшая"));
    PutInGroup(*game, 2, QStringLiteral("Первая"));
    game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Пустая")));
    game->SetCurGroup(group);
    return game->SaveFile(fileName, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    const QString folder = arguments.at(1) + QLatin1Char('/');
    TKelSettings settings;
    settings.SetFileName(folder + QStringLiteral("manual-count.xml"));
    settings.AddBoolParameter(QStringLiteral("AutoCount"), false);
    const bool written = SaveGrouped(folder + QStringLiteral("empty-group.cgk"), 3)
                         && SaveGrouped(folder + QStringLiteral("one-team-group.cgk"), 2)
                         && settings.WriteParametersList();
    return written ? 0 : 1;
}
