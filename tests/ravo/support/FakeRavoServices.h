#pragma once

// A stand-in for what Ravo32's main window lends its dialogs: beyond the dialog services a game
// document, the program's settings defaults, a suggestion buffer in the temporary folder, a
// scripted file chooser, a recording opener and a count command.

#include "core/model/RavoWWWUnit.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TRavoServices.h"
#include "tests/support/gui/FakeDocumentServices.h"
#include "tests/support/gui/ScriptedFileChooser.h"
#include "tests/support/gui/ScriptedServices.h"

#include <QAction>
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
        SetGame(std::make_unique<TWWWGameData>());
        QObject::connect(&Count, &QAction::triggered, [this] { ++CountActions; });
    }

    TRavoServices Services() { return {*this, Document, Chooser, Opener, Count}; }
    // Dialogs take the stand-in where they take the window's services.
    operator TRavoServices() { return Services(); }

    TScriptedFileChooser Chooser;
    TRecordingOpener Opener;
    QAction Count;
    int CountActions = 0; // runs of the count command
};
