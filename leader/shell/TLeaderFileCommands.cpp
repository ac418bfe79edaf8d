/*
 * Carries out the file commands on a leader document. The window supplies dialogs' parent,
 * messages, the save question and state callbacks; the chooser supplies file names. Opening
 * dispatches on the upper-cased extension: leader files load whole, the two other formats load
 * into a classic game whose teams are copied over, and anything else is refused. Merging reads
 * another leader file, asks about name differences, merges into a copy and commits it as one
 * recounted edit. Saving writes to the document's file or falls back to Save As.
 */
#include "leader/shell/TLeaderFileCommands.h"

#include "core/formats/FileWriter.h"
#include "core/model/RavoFLUnit.h"
#include "core/model/RavoWWWUnit.h"
#include "gui/frame/GameFileTexts.h"
#include "leader/document/TLeaderDocument.h"
#include "leader/shell/LeaderMergeCheck.h"
#include "platform/FileChooser.h"

#include <QAction>

#include <QFileInfo>

namespace Leader {

namespace {

using GameFileTexts::FileUnreadableText;
using GameFileTexts::OpenCaption;
using GameFileTexts::SaveCaption;
using GameFileTexts::WriteFailedText;

using RavoPlatform::TFileFilter;
using RavoPlatform::TFileRequest;

// The file dialog of the merge; the open command's dialog and messages are titled as Ravo32's.
const QString MixTitle = QStringLiteral("Загрузка игры");
const QString TeamsNotTakenText = QStringLiteral("Не удалось взять команды из файла:");
const QString OnlyLeaderFilesText = QStringLiteral("Открыть можно только игру \"Ravo Лидер\" (*.cgkl):");
const QString MixCaption = QStringLiteral("Добавление результатов");
const QString MixDoneText = QStringLiteral("Добавлено ответов: %1.\nОставлено своих ответов, которые отличаются от добавляемых: %2.");
// Extensions are compared upper-case, so "Game.cgkl" and "GAME.CGKL" both match.
const QString ExtLeader = QStringLiteral("CGKL");
const QString ExtClassic = QStringLiteral("CGK");
const QString ExtJWizard = QStringLiteral("W3W");

const QList<TFileFilter> &OpenFilters()
{
    // The first filter combines all three extensions; the others offer each alone.
    static const QList<TFileFilter> filters{
        {QStringLiteral("Все файлы (*.cgkl, *.cgk, *.w3w)"),
         {QStringLiteral("cgkl"), QStringLiteral("cgk"), QStringLiteral("w3w")}},
        {QStringLiteral("Игровые файлы \"Ravo Лидер\" (*.cgkl)"), {QStringLiteral("cgkl")}},
        {QStringLiteral("Игровые файлы \"Ravo\" [только команды!] (*.cgk)"), {QStringLiteral("cgk")}},
        {QStringLiteral("Файлы JWizard [только команды!] (*.w3w)"), {QStringLiteral("w3w")}},
    };
    return filters;
}

const QList<TFileFilter> &LeaderFilters()
{
    static const QList<TFileFilter> filters{{QStringLiteral("Игровые файлы \"Ravo Лидер\" (*.cgkl)"), {QStringLiteral("cgkl")}}};
    return filters;
}

// Every request suggests the cgkl suffix; filters default to leader files only, and Open passes
// the wider list when other files are allowed.
TFileRequest LeaderRequest(const QString &title, const QList<TFileFilter> &filters = LeaderFilters())
{
    TFileRequest request;
    request.title = title;
    request.filters = filters;
    request.defaultSuffix = QStringLiteral("cgkl");
    return request;
}

// Joins two message parts on separate lines, typically a text and the file name.
QString Lines(const QString &first, const QString &second)
{
    return first + QLatin1Char('\n') + second;
}

} // namespace

TLeaderFileCommands::TLeaderFileCommands(TWindow window, TLeaderDocument &document,
                                         RavoPlatform::IFileChooser &chooser)
    : m_window(std::move(window))
    , m_document(document)
    , m_chooser(chooser)
{
}

void TLeaderFileCommands::ActNewExecute()
{
    // A game without teams is as good as new: the registration starts at once.
    if (m_document.Game().GetQT() != 0) {
        if (!m_window.askSave())
            return;
        m_document.StartNewGame();
        m_window.emptied();
    }
    m_window.registration->trigger();
}

void TLeaderFileCommands::ActOpenFileExecute()
{
    if (!m_window.askSave())
        return;
    // The dialog offers other formats only when the window accepts their teams.
    const QList<TFileFilter> &filters = m_window.teamsOfOtherFiles ? OpenFilters() : LeaderFilters();
    if (const auto choice = m_chooser.ChooseOpenFile(m_window.owner, LeaderRequest(OpenCaption, filters)))
        OpenFile(choice->fileName);
}

bool TLeaderFileCommands::OpenFile(const QString &fileName)
{
    // suffix() takes the part after the last dot, so "a.b.cgk" gives "CGK".
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == ExtLeader) {
        auto game = std::make_unique<TFLGameData>();
        // The failure reason is passed on to the message as an extra line.
        if (QString reason; !game->OpenFile(fileName, &reason)) {
            m_window.message(Lines(FileUnreadableText, fileName) + ReasonLine(reason), OpenCaption);
            return false;
        }
        TakeOpened(std::move(game), fileName);
        return true;
    }
    if (!m_window.teamsOfOtherFiles) {
        m_window.message(Lines(OnlyLeaderFilesText, fileName), OpenCaption);
        return false;
    }
    std::unique_ptr<TFLGameData> game = ReadTeamsOfOtherFile(fileName, extension);
    if (!game)
        return false;
    // Only a leader game file is one a plain save may write back to.
    TakeOpened(std::move(game), QString());
    return true;
}

void TLeaderFileCommands::TakeOpened(std::unique_ptr<TFLGameData> game, const QString &fileName)
{
    // The step counts as saved only when it came from a leader file.
    m_document.OpenGame(std::move(game), {OpenCaption, !fileName.isEmpty(), false, fileName, 0});
    m_window.opened();
}

std::unique_ptr<TFLGameData> TLeaderFileCommands::ReadTeamsOfOtherFile(const QString &fileName,
                                                                       const QString &extension)
{
    TWWWGameData classic;
    QString reason;
    // An unknown extension counts as unreadable and reaches the same message.
    const bool read = extension == ExtClassic   ? classic.OpenFile(fileName, &reason)
                      : extension == ExtJWizard ? classic.ImportFileW3W(fileName, &reason)
                                                : false;
    if (!read) {
        m_window.message(Lines(FileUnreadableText, fileName) + ReasonLine(reason), OpenCaption);
        return nullptr;
    }
    auto game = std::make_unique<TFLGameData>();
    // Only the teams are taken; a refusal gets its own message.
    if (!game->CopyTeamsData(&classic)) {
        m_window.message(Lines(TeamsNotTakenText, fileName), OpenCaption);
        return nullptr;
    }
    return game;
}

void TLeaderFileCommands::ActMixExecute()
{
    // Only leader files can be merged; cancelling the dialog does nothing.
    const auto choice = m_chooser.ChooseOpenFile(m_window.owner, LeaderRequest(MixTitle));
    if (!choice)
        return;
    TFLGameData other;
    if (QString reason; !other.OpenFile(choice->fileName, &reason)) {
        m_window.message(Lines(FileUnreadableText, choice->fileName) + ReasonLine(reason), MixCaption);
        return;
    }
    // An empty question means the names agree and the merge goes on without asking.
    const QString question = MergeNamesQuestion(m_document.Game(), other);
    if (!question.isEmpty() && !m_window.confirm(question, MixCaption))
        return;
    // The merge runs on a copy, so a refused merge leaves the current game untouched.
    std::unique_ptr<TFLGameData> merged = m_document.GameCopy();
    const std::optional<TFLMergeCounts> counts = merged->AddData(&other);
    if (!counts) {
        m_window.message(MergeCountsRefusal(m_document.Game(), other), MixCaption);
        return;
    }
    // The merged game becomes one undo step and is always recounted.
    m_document.CommitEdit(*merged, MixCaption, TGameDocument::TEditCount::Always);
    // Example: 12 answers taken and 3 differing own answers kept show as 12 and 3.
    m_window.message(MixDoneText.arg(counts->taken).arg(counts->kept), MixCaption);
}

void TLeaderFileCommands::ActSaveFileExecute()
{
    const TFLGameData &game = m_document.Game();
    // A game with neither teams nor themes is not written.
    if (game.GetQTAll() == 0 && game.GetThemeCount() == 0)
        return;
    if (m_document.FileName().isEmpty()) {
        ActSaveAsFileExecute();
        return;
    }
    if (!Write(m_document.FileName()))
        return;
    // Teams are offered to the suggestions only when the window supplies that callback.
    if (m_window.rememberTeams)
        m_window.rememberTeams(game);
    m_document.MarkSaved(TGameDocument::TSaveTarget::File);
}

void TLeaderFileCommands::ActSaveAsFileExecute()
{
    const auto choice = m_chooser.ChooseSaveFile(m_window.owner, LeaderRequest(SaveCaption));
    if (!choice || !Write(choice->fileName))
        return;
    // The document takes the new name only after a successful write, so a failed save keeps the
    // old file.
    m_document.SetFile(choice->fileName, 0);
    m_document.MarkSaved(TGameDocument::TSaveTarget::File);
}

bool TLeaderFileCommands::Write(const QString &fileName)
{
    QString reason;
    if (m_document.Game().SaveFile(fileName, &reason))
        return true;
    m_window.message(Lines(WriteFailedText, fileName) + ReasonLine(reason), SaveCaption);
    return false;
}

} // namespace Leader
