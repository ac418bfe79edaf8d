#pragma once

// A stand-in main window for dialog tests: it owns a current game, a settings store with the
// program's defaults, a suggestion buffer in a temporary folder and the two timer actions; it
// records every commit and message and answers questions from a script.

#include "IRavoMainServices.h"
#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "TKelSettings.h"
#include "TSuggestRavoData.h"
// Relative, for the benchmarks that borrow this stand-in without the tests' include folders.
#include "../support/ScriptedFileChooser.h"
#include "../support/ScriptedServices.h"

#include <QAction>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <vector>

class FakeMainServices : public IRavoMainServices
{
public:
    FakeMainServices()
        : Suggest(Folder.filePath(QStringLiteral("suggest.xml"))), Game(std::make_unique<TWWWGameData>())
    {
        for (const RavoKeys::TBoundKey &bound : RavoKeys::BoundKeys())
            SettingsStore.AddBoolParameter(bound.key, bound.defaultValue);
        RavoKeys::AddMissingDefaults(SettingsStore, Folder.path() + QLatin1Char('/'));
    }

    void OutMessage(const QString &MessageText, const QString &) override { Messages.append(MessageText); }
    int OutDialog(const QString &MessageText, const QString &, int Buttons) override
    {
        Questions.append(MessageText);
        if (Answers.empty())
            return Buttons == 3 ? 2 : 7;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void StoreWindowDimensions(QWidget *) override {}
    void RestoreWindowDimensions(QWidget *) override {}
    QString GetFileVersion(const QString &) const override { return QStringLiteral("0.1.0"); }
    TKelSettings &Settings() override { return SettingsStore; }
    int StyleIndex() const override { return 0; }
    void ShowHelpTopic(const QString &topic) override { HelpTopics.append(topic); }
    QAction *TimerStartAction() const override { return TimerStart.get(); }
    QAction *TimerStopAction() const override { return TimerStop.get(); }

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

    QTemporaryDir Folder;
    TKelSettings SettingsStore;
    TSuggestRavoData Suggest;
    std::unique_ptr<TWWWGameData> Game;
    std::unique_ptr<QAction> TimerStart = std::make_unique<QAction>();
    std::unique_ptr<QAction> TimerStop = std::make_unique<QAction>();
    std::deque<int> Answers; // 6 Yes, 7 No, 2 Cancel; none left: the Esc answer
    QStringList Messages;
    QStringList Questions;
    QStringList Commits; // the undo captions of the games handed back
    QStringList HelpTopics;
    TScriptedFileChooser Chooser;
    mutable TRecordingOpener Opener;
    quint16 QRes = 0;
    int Counts = 0;
    int CountActions = 0;
    int Tables = 0;
};
