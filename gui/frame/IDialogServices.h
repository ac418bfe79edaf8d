#pragma once

// What a dialog of any of the programs may ask of its main window, whatever kind of game the
// program keeps: messages and questions, its stored size and place, versions, settings, the
// style, help pages and the game-timer actions its keys reach. Tests give dialogs a fake
// implementation.

#include "platform/MessagePrompter.h"

#include <QString>

class ITimerActionSource;
class QWidget;
class TKelSettings;

class IDialogServices
{
public:
    virtual ~IDialogServices() = default;
    virtual void OutMessage(const QString &MessageText, const QString &TopicText) = 0;
    virtual RavoPlatform::TAnswer OutDialog(const QString &MessageText, const QString &TopicText,
                                            RavoPlatform::TButtons Buttons) = 0;
    virtual void StoreWindowDimensions(QWidget *wnd) = 0;
    virtual void RestoreWindowDimensions(QWidget *wnd) = 0;
    virtual QString GetFileVersion(const QString &FName) const = 0;
    virtual TKelSettings &Settings() = 0;
    virtual int StyleIndex() const = 0;
    // Shows the help of a topic (a page name in the help folder).
    virtual void ShowHelpTopic(const QString &topic) = 0;
    // The game timer's actions; none in a program without a game timer.
    virtual const ITimerActionSource *TimerActions() const = 0;
};
