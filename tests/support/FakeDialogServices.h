#pragma once

// A stand-in main window for the dialogs that take only the dialog services: a settings store
// with the team-id service's keys, a temporary folder and the two timer actions; it records every
// message, question and help topic and answers questions from a script. A program's own stand-in
// builds on it with its services interface as the base.

#include "IDialogServices.h"
#include "SharedSettingsKeys.h"
#include "TKelSettings.h"

#include <QAction>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

template <class Services>
class TFakeDialogServicesOf : public Services
{
public:
    TFakeDialogServicesOf()
    {
        using namespace RavoKeys;
        AddMissingKeys(SettingsStore, {{TeamIdLookupUrl, DefaultTeamIdLookupUrl},
                                       {TeamIdUploadField, DefaultTeamIdUploadField},
                                       {TeamIdFormValue, DefaultTeamIdFormValue}});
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

    QTemporaryDir Folder;
    TKelSettings SettingsStore;
    std::unique_ptr<QAction> TimerStart = std::make_unique<QAction>();
    std::unique_ptr<QAction> TimerStop = std::make_unique<QAction>();
    std::deque<int> Answers; // 6 Yes, 7 No, 2 Cancel; none left: the Esc answer
    QStringList Messages;
    QStringList Questions;
    QStringList HelpTopics;
};

using FakeDialogServices = TFakeDialogServicesOf<IDialogServices>;
