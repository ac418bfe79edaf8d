#pragma once

// A stand-in for the dialog services a main window lends its dialogs: a settings store with the
// team-id service's keys, a temporary folder and the two timer actions; it records every message,
// question, help topic and stored window, and answers questions from a script (none left: the
// answer of Esc). With RealBoxes, messages and questions are shown in Qt's own message boxes for
// the test to answer as a person does. The programs' own stand-ins build on it.

#include "core/settings/TKelSettings.h"
#include "gui/frame/IDialogServices.h"
#include "gui/frame/ITimerActionSource.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "platform/MessagePrompter.h"

#include <QAction>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

class FakeDialogServices : public IDialogServices
{
public:
    FakeDialogServices()
    {
        using namespace RavoKeys;
        AddMissingKeys(SettingsStore, {{TeamIdLookupUrl, DefaultTeamIdLookupUrl},
                                       {TeamIdUploadField, DefaultTeamIdUploadField},
                                       {TeamIdFormValue, DefaultTeamIdFormValue}});
    }

    void OutMessage(const QString &MessageText, const QString &TopicText) override
    {
        Messages.append(MessageText);
        if (RealBoxes)
            Boxes.Message(nullptr, MessageText, TopicText);
    }
    RavoPlatform::TAnswer OutDialog(const QString &MessageText, const QString &TopicText,
                                    RavoPlatform::TButtons Buttons) override
    {
        Questions.append(MessageText);
        if (RealBoxes)
            return Boxes.Dialog(nullptr, MessageText, TopicText, Buttons);
        if (Answers.empty())
            return RavoPlatform::EscapeAnswer(Buttons);
        const RavoPlatform::TAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void StoreWindowDimensions(QWidget *) override { ++Stored; }
    void RestoreWindowDimensions(QWidget *) override {}
    QString GetFileVersion(const QString &FName) const override { return Version + QLatin1Char(' ') + FName; }
    TKelSettings &Settings() override { return SettingsStore; }
    int StyleIndex() const override { return Style; }
    void ShowHelpTopic(const QString &topic) override { HelpTopics.append(topic); }
    const ITimerActionSource *TimerActions() const override { return &Timer; }

    // The two actions of a game timer, without a shortcut.
    struct TTimerActions : ITimerActionSource
    {
        QAction *TimerStartAction() const override { return start.get(); }
        QAction *TimerStopAction() const override { return stop.get(); }
        std::unique_ptr<QAction> start = std::make_unique<QAction>();
        std::unique_ptr<QAction> stop = std::make_unique<QAction>();
    };

    QTemporaryDir Folder;
    TKelSettings SettingsStore;
    TTimerActions Timer;
    std::deque<RavoPlatform::TAnswer> Answers;
    QStringList Messages;
    QStringList Questions;
    QStringList HelpTopics;
    int Stored = 0; // windows whose size and place were stored
    int Style = 0;
    QString Version = QStringLiteral("0.1.0");
    bool RealBoxes = false;
    RavoPlatform::TMessageBoxPrompter Boxes;
};
