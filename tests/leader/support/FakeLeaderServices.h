#pragma once

// A stand-in for what the leader programs' main window lends its dialogs: beyond the dialog
// services a leader game document, a settings store and a suggestion buffer in the temporary
// folder.

#include "core/model/RavoFLUnit.h"
#include "leader/document/TLeaderDocument.h"
#include "leader/entry/TLeaderServices.h"
#include "tests/support/gui/FakeDocumentServices.h"

#include <QStringList>

#include <memory>

class FakeLeaderServices : public TFakeDocumentServicesOf<Leader::TLeaderDocument, TFLGameData>
{
public:
    FakeLeaderServices()
    {
        Style = 10;
        Version = QStringLiteral("2.5.0");
        SettingsStore.SetFileName(Folder.filePath(QStringLiteral("settings.xml")));
    }

    Leader::TLeaderServices Services() { return {*this, Document}; }
    // Dialogs take the stand-in where they take the window's services.
    operator Leader::TLeaderServices() { return Services(); }
};
