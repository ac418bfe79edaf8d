#pragma once

// A stand-in leader main window for dialog tests: it owns a current game, a settings store and a
// suggestion buffer in a temporary folder, records every commit, its game and every message, and
// answers questions with Cancel or No; with RealBoxes, messages and questions are shown in Qt's
// own message boxes for the test to answer as a person does.

#include "ILeaderMainServices.h"
#include "MainWindowParts.h"
#include "MessagePrompter.h"
#include "RavoFLUnit.h"
#include "TKelSettings.h"
#include "TSuggestRavoData.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class FakeLeaderServices : public Leader::ILeaderMainServices
{
public:
    FakeLeaderServices() { SettingsStore.SetFileName(Folder.filePath(QStringLiteral("settings.xml"))); }

    void OutMessage(const QString &MessageText, const QString &TopicText) override
    {
        Messages.append(MessageText);
        if (RealBoxes)
            Boxes.Message(nullptr, MessageText, TopicText);
    }
    int OutDialog(const QString &MessageText, const QString &TopicText, int Buttons) override
    {
        Messages.append(MessageText);
        if (RealBoxes)
            return Boxes.Dialog(nullptr, MessageText, TopicText, Buttons);
        return Buttons == 3 ? 2 : 7;
    }
    void StoreWindowDimensions(QWidget *) override { ++Stored; }
    void RestoreWindowDimensions(QWidget *) override {}
    QString GetFileVersion(const QString &FName) const override { return QStringLiteral("2.5.0 ") + FName; }
    TKelSettings &Settings() override { return SettingsStore; }
    int StyleIndex() const override { return 10; }
    void ShowHelpTopic(const QString &) override {}
    QAction *TimerStartAction() const override { return nullptr; }
    QAction *TimerStopAction() const override { return nullptr; }

    std::unique_ptr<TFLGameData> GetDataCopy() const override { return TakeFLGameData(Game->GetCopy()); }
    void ChangeData(const TGameData *Dat, const QString &Comment, bool, bool) override
    {
        if (!Dat)
            return;
        Game = TakeFLGameData(Dat->GetCopy());
        Commits.append(Comment);
    }
    void SaveDataInBuffer(const TGameData &data) override
    {
        MainWindowParts::FeedSuggestions(Suggest, data);
    }
    TSuggestRavoData &Suggestions() override { return Suggest; }

    QTemporaryDir Folder;
    TKelSettings SettingsStore;
    TSuggestRavoData Suggest{Folder.filePath(QStringLiteral("suggest.xml"))};
    bool RealBoxes = false;
    RavoPlatform::TMessageBoxPrompter Boxes;
    std::unique_ptr<TFLGameData> Game = std::make_unique<TFLGameData>();
    QStringList Commits;
    QStringList Messages;
    int Stored = 0;
};
