#pragma once

// A stand-in for what Ravo32's main window lends its dialogs: beyond the dialog services a game
// document, the program's settings defaults, a suggestion buffer in the temporary folder, a
// scripted file chooser, a recording opener and a count command.

#include "FakeDocumentServices.h"
#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "ScriptedFileChooser.h"
#include "ScriptedServices.h"
#include "TRavoDocument.h"
#include "TRavoServices.h"

#include <QAction>
#include <QStringList>

#include <memory>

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

    TRavoServices Services() { return {*this, Document, Suggest, Chooser, Opener, Count}; }
    // Dialogs take the stand-in where they take the window's services.
    operator TRavoServices() { return Services(); }

    TScriptedFileChooser Chooser;
    TRecordingOpener Opener;
    QAction Count;
    int CountActions = 0; // runs of the count command
};
