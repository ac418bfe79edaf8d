/*
 * Sets a fixed default game name and clears the presenter, leaving everything else as it was.
 */
#include "core/model/NewGameName.h"

#include "core/model/RavoBaseUnit.h"

void NameAsNewGame(TGameData &game)
{
    game.SetGameName(QStringLiteral("Новая игра"));
    game.SetGamePresenter(QString());
}
