/*
 * Sets a game's name to a fixed text and clears its presenter.
 */
#include "NewGameName.h"

#include "RavoBaseUnit.h"

void NameAsNewGame(TGameData &game)
{
    game.SetGameName(QStringLiteral("Новая игра"));
    game.SetGamePresenter(QString());
}
