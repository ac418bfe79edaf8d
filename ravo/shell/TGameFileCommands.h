#pragma once

// The file commands of Ravo32's main window: a new game, opening a game file (or the teams of a
// leader game, or an import), saving, saving in another format and joining a second game.

#include "platform/MessagePrompter.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TGameData;
class TWWWGameData;

namespace RavoPlatform {
class IFileChooser;
struct TFileRequest;
} // namespace RavoPlatform

namespace Ravo {

class TRavoDocument;

// How a second game fits the current one for a join.
enum TMixCheck : int {
    MixCompatible = 0,
    MixQuestionCountDiffers = 1,
    MixToursDiffer = 2,
    MixTeamInBoth = 3,
};

// Looks at every team of both games, not their views: a team filtered out of one view is still in
// that game.
TMixCheck CompareGamesForMix(const TWWWGameData &current, const TWWWGameData &other);

// Appends every team of other, numbered after the highest team number of game, with its answers;
// names and presenters that differ are joined with " / ".
void JoinGames(TWWWGameData &game, const TWWWGameData &other);

// What the file commands ask of the main window beyond the document.
class IGameFileWindow
{
public:
    virtual ~IGameFileWindow() = default;
    // The owner of the file dialogs and the messages.
    virtual QWidget *DialogOwner() = 0;
    virtual void ShowMessage(const QString &text, const QString &caption) = 0;
    // Buttons and answers as the dialog services have them.
    virtual RavoPlatform::TAnswer AskQuestion(const QString &text, const QString &caption,
                                              RavoPlatform::TButtons buttons) = 0;
    // The save questions of the game shown: true when the command may go on.
    virtual bool AskSaveQuestions() = 0;
    // An empty game, then the registration of its teams.
    virtual void StartNewGame() = 0;
    // A saved game's teams feed the suggestions.
    virtual void RememberTeams(const TGameData &game) = 0;
};

class TGameFileCommands
{
public:
    // Reads a classic game file into an empty game; false, with why in reason, when it cannot be
    // read.
    using TGameReader = std::function<bool(TWWWGameData &game, const QString &fileName, QString *reason)>;

    TGameFileCommands(TRavoDocument &document, IGameFileWindow &window, RavoPlatform::IFileChooser &chooser,
                      TGameReader reader);

    void ActNewExecute();
    void ActOpenFileExecute();
    void ActSaveFileExecute();
    void ActSaveAsFileExecute();
    void ActMixExecute();

    // Opens a file by its extension; another extension opens nothing.
    void OpenFile(const QString &fileName);
    // Makes a classic game file the current, saved game; false, after a message, when it cannot
    // be read.
    bool OpenGameFile(const QString &fileName);

private:
    RavoPlatform::TFileRequest OpenRequest(const QString &title) const;
    void OpenLeaderTeams(const QString &fileName);
    std::unique_ptr<TWWWGameData> ReadLeaderTeams(const QString &fileName, QString &reason) const;
    void Import(const QString &fileName, bool (TWWWGameData::*import)(const QString &, QString *));
    // An opened game replaces the current one with a new history; fileName is the file a plain
    // save writes ('' for one that did not come from a game file).
    void TakeOpened(std::unique_ptr<TWWWGameData> game, const QString &fileName);
    void TakeOrRefuse(std::unique_ptr<TWWWGameData> game, const QString &failure, const QString &fileName,
                      const QString &reason = QString());
    bool Write(const QString &fileName, int format);
    bool RatingExportAllowed();

    TRavoDocument &m_document;
    IGameFileWindow &m_window;
    RavoPlatform::IFileChooser &m_chooser;
    TGameReader m_reader;
};

} // namespace Ravo
