#pragma once

// A stand-in for what Ravo32's main window lends its dialogs: beyond the dialog services a game
// document, the program's settings defaults, a suggestion buffer in the temporary folder, a
// scripted file chooser and a recording opener.

#include "core/model/RavoWWWUnit.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TRavoServices.h"
#include "tests/support/gui/FakeDocumentServices.h"
#include "tests/support/gui/ScriptedFileChooser.h"
#include "tests/support/gui/ScriptedServices.h"

#include <QStringList>

#include <memory>

using namespace Ravo;

class FakeRavoServices : public TFakeDocumentServicesOf<TRavoDocument, TWWWGameData>
{
public:
    FakeRavoServices()
    {
        for (const RavoKeys::TBoundKey &bound : RavoKeys::BoundKeys())
            SettingsStore.AddBoolParameter(bound.key, bound.defaultValue);
        RavoKeys::AddMissingDefaults(SettingsStore, Folder.path() + QLatin1Char('/'));
        // The document counts as the settings say, as in the main window.
        Document.SetCountSettings(RavoKeys::CountSettingsOf(SettingsStore));
        SetGame(std::make_unique<TWWWGameData>());
        QObject::connect(&Document, &TGameDocument::Changed, [this] { ++DocumentChanges; });
    }

    TRavoServices Services() { return {*this, Document, Chooser, Opener}; }
    // Dialogs take the stand-in where they take the window's services.
    operator TRavoServices() { return Services(); }

    TScriptedFileChooser Chooser;
    TRecordingOpener Opener;
    int DocumentChanges = 0; // a count of the game is one
};
