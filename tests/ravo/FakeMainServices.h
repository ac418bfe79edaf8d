#pragma once

// A stand-in main window for Ravo32's dialog tests: beyond the dialog services it owns a current
// game, the program's settings defaults and a suggestion buffer in the temporary folder, and
// records every commit.

#include "IRavoMainServices.h"
#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "TSuggestRavoData.h"
// Relative, for the benchmarks that borrow this stand-in without the tests' include folders.
#include "../support/FakeDialogServices.h"
#include "../support/ScriptedFileChooser.h"
#include "../support/ScriptedServices.h"

#include <QAction>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <vector>

class FakeMainServices : public TFakeDialogServicesOf<IRavoMainServices>
{
public:
    FakeMainServices()
        : Suggest(Folder.filePath(QStringLiteral("suggest.xml"))), Game(std::make_unique<TWWWGameData>())
    {
        for (const RavoKeys::TBoundKey &bound : RavoKeys::BoundKeys())
            SettingsStore.AddBoolParameter(bound.key, bound.defaultValue);
        RavoKeys::AddMissingDefaults(SettingsStore, Folder.path() + QLatin1Char('/'));
    }

    std::unique_ptr<TWWWGameData> GetDataCopy() const override { return TakeWWWGameData(Game->GetCopy()); }
    void ChangeData(const TGameData *Dat, const QString &Comment, bool, bool) override
    {
        if (!Dat)
            return;
        Game = TakeWWWGameData(Dat->GetCopy());
        Commits.append(Comment);
    }
    void StartNewData(const TGameData *Dat, const QString &Comment, bool StepSaved, bool StepSaved2) override
    {
        ChangeData(Dat, Comment, StepSaved, StepSaved2);
    }
    void CountResult() override { ++Counts; }
    void RunCountAction() override { ++CountActions; }
    quint16 GetQRes() const override { return QRes; }
    RavoPlatform::IFileChooser &FileChooser() override { return Chooser; }
    RavoPlatform::IUrlOpener &UrlOpener() const override { return Opener; }
    void OutTable() override { ++Tables; }
    void SaveDataInBuffer(const TGameData &data) override
    {
        for (quint16 t = 0; t < data.GetQTAll(); ++t) {
            const TTeamData *team = data.GetTeamDataAll(t);
            Suggest.AddTeam(team->Team, team->Town, team->Capt, team->Trainer, team->m_id);
        }
    }
    TSuggestRavoData &Suggestions() override { return Suggest; }

    TSuggestRavoData Suggest;
    std::unique_ptr<TWWWGameData> Game;
    QStringList Commits; // the undo captions of the games handed back
    TScriptedFileChooser Chooser;
    mutable TRecordingOpener Opener;
    quint16 QRes = 0;
    int Counts = 0;
    int CountActions = 0;
    int Tables = 0;
};
