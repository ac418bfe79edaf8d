#pragma once

// The file commands of the leader programs' main window: a new game, opening a leader game file
// (or the teams of a classic or JWizard file), saving, saving under another name and adding the
// results of a copy of the game filled elsewhere. The game, its file and its saved marks are the
// document's; the window asks the questions and shows the messages.

#include <QString>

#include <memory>

class TFLGameData;

namespace RavoPlatform {
class IFileChooser;
} // namespace RavoPlatform

namespace Leader {

class TFormMain;
class TLeaderDocument;

class TLeaderFileCommands
{
public:
    TLeaderFileCommands(TFormMain &window, TLeaderDocument &document, RavoPlatform::IFileChooser &chooser);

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
    std::unique_ptr<TFLGameData> ReadTeamsOfOtherFile(const QString &fileName, const QString &extension);
    bool Write(const QString &fileName);

    TFormMain &m_window;
    TLeaderDocument &m_document;
    RavoPlatform::IFileChooser &m_chooser;
};

} // namespace Leader
