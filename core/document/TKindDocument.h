#pragma once

// The document of a program that plays one game kind: it lets in games of that kind only, so the
// program reads and edits its game as that kind without checking it at every use.

#include "core/document/TGameDocument.h"
#include "core/model/RangeError.h"

#include <memory>

template <class Kind>
class TKindDocument : public TGameDocument
{
public:
    explicit TKindDocument(std::unique_ptr<Kind> game, QObject *parent = nullptr)
        : TGameDocument(std::move(game), parent)
    {
    }

    const Kind &Game() const { return static_cast<const Kind &>(TGameDocument::Game()); }
    // A copy of the game to change: an edit commits it back.
    std::unique_ptr<Kind> GameCopy() const
    {
        auto copy = std::make_unique<Kind>();
        copy->Copy(Game());
        return copy;
    }

protected:
    Kind &MutableKindGame() { return static_cast<Kind &>(MutableGame()); }

    // The hooks of the program, given the games as the kind.
    virtual void AdoptKindGame(Kind &) {}
    virtual void KeepKindViewChoices(const Kind &, Kind &) {}

    // The one gate of every game but the first: one of another kind is a RangeError and never
    // becomes the document's game.
    void AdoptGame(TGameData &game) final { AdoptKindGame(*CheckedCast<Kind>(&game)); }
    void KeepViewChoices(const TGameData &from, TGameData &to) final
    {
        KeepKindViewChoices(*CheckedCast<const Kind>(&from), *CheckedCast<Kind>(&to));
    }
};
