#pragma once

// A stand-in leader main window for dialog tests: it owns a current game and a settings store,
// records every commit, its game and every message, and answers questions with Cancel or No.

#include "ILeaderMainServices.h"
#include "RavoFLUnit.h"
#include "TKelSettings.h"

#include <QStringList>

#include <memory>

class FakeLeaderServices : public Leader::ILeaderMainServices
{
public:
    void OutMessage(const QString &MessageText, const QString &) override { Messages.append(MessageText); }
    int OutDialog(const QString &MessageText, const QString &, int Buttons) override
    {
        Messages.append(MessageText);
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

    std::unique_ptr<TFLGameData> GetDataCopy() const override
    {
        return std::unique_ptr<TFLGameData>(AsFLGameData(Game->GetCopy().release()));
    }
    void ChangeData(const TGameData *Dat, const QString &Comment, bool, bool) override
    {
        if (!Dat)
            return;
        Game.reset(AsFLGameData(Dat->GetCopy().release()));
        Commits.append(Comment);
    }

    std::unique_ptr<TFLGameData> Game = std::make_unique<TFLGameData>();
    TKelSettings SettingsStore;
    QStringList Commits;
    QStringList Messages;
    int Stored = 0;
};
