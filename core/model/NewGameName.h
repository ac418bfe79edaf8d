#pragma once

// What every program's new game is called before the user names it.

class TGameData;

// The name of a new game and no presenter.
void NameAsNewGame(TGameData &game);
