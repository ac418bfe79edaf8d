#pragma once

// The file commands of the leader programs' main window: a new game, opening a leader game file
// (or the teams of a classic or JWizard file), saving, saving under another name and adding the
// results of a copy of the game filled elsewhere. The game, its file and its saved marks are the
// document's; the window asks the questions and shows the messages.

#include <QString>

#include <functional>

#include <memory>

class TGameData;
class QAction;
class QWidget;
class TFLGameData;

namespace RavoPlatform {
class IFileChooser;
} // namespace RavoPlatform

namespace Leader {

class TLeaderDocument;

class TLeaderFileCommands
{
public:
    // What the commands ask of their window.
    struct TWindow
    {
        // The file dialogs' parent.
        QWidget *owner = nullptr;
        std::function<void(const QString &text, const QString &caption)> message;
        // A Yes/No question: true for Yes.
        std::function<bool(const QString &question, const QString &caption)> confirm;
        // The save question: true when the command may go on.
        std::function<bool()> askSave;
        // After a new, empty game: of the game commands only Save As stays open.
        std::function<void()> emptied;
        // After a game was opened: the game commands open.
        std::function<void()> opened;
        // Team registration, which a new game starts with.
        QAction *registration = nullptr;
        // The team suggestions remember every game saved to its file; none: the program keeps no
        // suggestions.
        std::function<void(const TGameData &game)> rememberTeams;
        // Open takes the teams of classic and JWizard files too.
        bool teamsOfOtherFiles = true;
    };

    TLeaderFileCommands(TWindow window, TLeaderDocument &document, RavoPlatform::IFileChooser &chooser);

    void ActNewExecute();
    void ActOpenFileExecute();
    void ActSaveFileExecute();
    void ActSaveAsFileExecute();
    // "Добавить результаты": the answers of a copy of the game, as one recounted undo step.
    void ActMixExecute();

    // Opens a game file by its extension, as the Open command and the command line do; false,
    // after a message naming the file, when it cannot be read.
    bool OpenFile(const QString &fileName);

private:
    // An opened game replaces the current one with a new history; fileName is the file a plain
    // save writes ('' for none).
    void TakeOpened(std::unique_ptr<TFLGameData> game, const QString &fileName);
    std::unique_ptr<TFLGameData> ReadTeamsOfOtherFile(const QString &fileName, const QString &extension);
    bool Write(const QString &fileName);

    TWindow m_window;
    TLeaderDocument &m_document;
    RavoPlatform::IFileChooser &m_chooser;
};

} // namespace Leader
