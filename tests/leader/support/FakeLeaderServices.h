#pragma once

// A stand-in for what the leader programs' main window lends its dialogs: beyond the dialog
// services a leader game document, a settings store and a suggestion buffer in the temporary
// folder.

#include "FakeDialogServices.h"
#include "HistoryCaptions.h"
#include "RavoFLUnit.h"
#include "TLeaderDocument.h"
#include "TLeaderServices.h"
#include "TSuggestRavoData.h"

#include <QStringList>

#include <memory>

class FakeLeaderServices : public FakeDialogServices
{
public:
    FakeLeaderServices()
    {
        Style = 10;
        Version = QStringLiteral("2.5.0");
        SettingsStore.SetFileName(Folder.filePath(QStringLiteral("settings.xml")));
    }

    Leader::TLeaderServices Services() { return {*this, Document, Suggest}; }
    // Dialogs take the stand-in where they take the window's services.
    operator Leader::TLeaderServices() { return Services(); }
    const TFLGameData &Game() const { return Document.Game(); }
    // The game the dialogs find, with no history.
    void SetGame(std::unique_ptr<TFLGameData> game) { Document.ResetGame(std::move(game)); }
    // Changes the game the dialogs find, as SetGame does.
    template <class Change>
    void EditGame(Change change)
    {
        std::unique_ptr<TFLGameData> game = Document.GameCopy();
        change(*game);
        SetGame(std::move(game));
    }
    // The undo captions of the games committed since.
    QStringList Commits() const { return HistoryCaptions(Document.History()); }

    Leader::TLeaderDocument Document;
    TSuggestRavoData Suggest{Folder.filePath(QStringLiteral("suggest.xml"))};
};
