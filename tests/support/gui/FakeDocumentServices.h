#pragma once

// What both programs' stand-ins for the main window hold beyond the dialog services: a real game
// document that the dialogs take their copy from and commit to, and a suggestion buffer in the
// temporary folder.

#include "core/document/TUndoRedo.h"
#include "core/settings/TSuggestRavoData.h"
#include "tests/support/gui/FakeDialogServices.h"

#include <QStringList>

#include <memory>

template <class TDocument, class TGame>
class TFakeDocumentServicesOf : public FakeDialogServices
{
public:
    const TGame &Game() const { return Document.Game(); }
    // The game the dialogs find, with no history and no last question counted.
    void SetGame(std::unique_ptr<TGame> game) { Document.ResetGame(std::move(game)); }
    // Changes the game the dialogs find, as SetGame does.
    template <class Change>
    void EditGame(Change change)
    {
        std::unique_ptr<TGame> game = Document.GameCopy();
        change(*game);
        SetGame(std::move(game));
    }
    // The undo captions of the games committed since, oldest first.
    QStringList Commits() const
    {
        QStringList captions;
        for (int entry = 0; entry < Document.History().GetStepCount(); ++entry)
            captions.append(Document.History().GetStepComment(entry));
        return captions;
    }

    TDocument Document;
    TSuggestRavoData Suggest{Folder.filePath(QStringLiteral("suggest.xml"))};
};
