#pragma once

// What the dialogs and the automation object may ask of Ravo32's main window. Tests give dialogs
// a fake implementation.

#include "TFormTransmitter.h"

#include <QString>

#include <memory>

class QWidget;

namespace RavoPlatform {
class IFileChooser;
}
class TGameData;
class TKelSettings;
class TSuggestRavoData;
class TWWWGameData;

class IRavoMainServices : public ITimerActionSource
{
public:
    virtual void OutMessage(const QString &MessageText, const QString &TopicText) = 0;
    // Buttons: 3 Yes/No/Cancel, 4 Yes/No; returns 6 Yes, 7 No, 2 Cancel.
    virtual int OutDialog(const QString &MessageText, const QString &TopicText, int Buttons) = 0;
    virtual void StoreWindowDimensions(QWidget *wnd) = 0;
    virtual void RestoreWindowDimensions(QWidget *wnd) = 0;
    virtual QString GetFileVersion(const QString &FName) const = 0;
    virtual TKelSettings &Settings() = 0;
    virtual int StyleIndex() const = 0;
    // Opens the help page of a topic (a page name in the help folder).
    virtual void ShowHelpTopic(const QString &topic) = 0;

    // The edit road: a dialog works on a deep copy of the current game and hands it back, changed,
    // as one undo step. The game handed back stays the caller's.
    virtual std::unique_ptr<TWWWGameData> GetDataCopy() const = 0;
    virtual void ChangeData(const TGameData *Dat, const QString &Comment, bool StepSaved, bool StepSaved2) = 0;
    // As ChangeData, for a game that comes from elsewhere: it starts a new history and has no file.
    virtual void StartNewData(const TGameData *Dat, const QString &Comment, bool StepSaved, bool StepSaved2) = 0;
    // Recounts the current game with the counting settings.
    virtual void CountResult() = 0;
    // Runs the count command: the last question from its box, a recount and a rebuilt grid.
    virtual void RunCountAction() = 0;
    // The last question counted.
    virtual quint16 GetQRes() const = 0;
    // The open and save dialogs.
    virtual RavoPlatform::IFileChooser &FileChooser() = 0;
    // Rebuilds the results grid and its boxes from the current game.
    virtual void OutTable() = 0;
    // Remembers every team of the game for the completion of later registrations.
    virtual void SaveDataInBuffer(const TGameData &data) = 0;
    virtual TSuggestRavoData &Suggestions() = 0;
};
