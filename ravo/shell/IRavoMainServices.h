#pragma once

// What Ravo32's dialogs and the automation object may ask of its main window beyond the dialog
// services: the edit road of the classic game. Tests give dialogs a fake implementation.

#include "IGameEditServices.h"

#include <QString>

#include <memory>

class QWidget;

namespace RavoPlatform {
class IFileChooser;
class IUrlOpener;
}
class TGameData;
class TWWWGameData;

class IRavoMainServices : public virtual IGameEditServices
{
public:
    // The edit road: a dialog works on a deep copy of the current game and hands it back, changed,
    // as one undo step. The game handed back stays the caller's.
    virtual std::unique_ptr<TWWWGameData> GetDataCopy() const = 0;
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
    // Opens web pages and files in the desktop's programs.
    virtual RavoPlatform::IUrlOpener &UrlOpener() const = 0;
    // Rebuilds the results grid and its boxes from the current game.
    virtual void OutTable() = 0;
};
