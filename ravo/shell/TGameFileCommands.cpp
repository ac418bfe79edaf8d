/*
 * Carries out the main window's file commands on one document: it picks files through the chooser,
 * reads each into a game of its own, and gives that game to the document only after the read
 * succeeded. Opening dispatches on the extension to the classic game reader, a leader file whose
 * teams alone are copied, or an importer member function, and every path ends in TakeOrRefuse or
 * TakeOpened, which decide whether the document keeps a file name and format to save to. Saving
 * always goes through Write; Save As maps the dialog's filter to a format and puts the older
 * format behind a question and the rating export behind checks. Joining reads a second game,
 * checks it with CompareGamesForMix and a length check, and commits a joined copy as one edit.
 */
#include "ravo/shell/TGameFileCommands.h"

#include "core/formats/ClassicGameFile.h"
#include "core/formats/FileWriter.h"
#include "core/formats/RatingExport.h"
#include "core/model/RavoFLUnit.h"
#include "core/model/RavoWWWUnit.h"
#include "core/model/StorableTexts.h"
#include "gui/frame/GameFileTexts.h"
#include "platform/FileChooser.h"
#include "platform/MessagePrompter.h"
#include "ravo/document/TRavoDocument.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <set>
#include <utility>

namespace Ravo {

namespace {

using GameFileTexts::FileUnreadableText;
using GameFileTexts::OpenCaption;
using GameFileTexts::SaveCaption;
using GameFileTexts::WriteFailedText;

using RavoPlatform::TFileFilter;
using RavoPlatform::TFileRequest;

const QString JoinTitle = QStringLiteral("Присоединение игры");
const QString DefaultSuffix = QStringLiteral("cgk");

// The caption of the edit step that a join commits, kept apart from JoinTitle, which captions the
// join dialog and its messages.
const QString JoinCaption = QStringLiteral("Присоединение игры");

const QString ImportFailedText = QStringLiteral("Не удалось импортировать игру из файла:");
const QString UnknownFormatText = QStringLiteral("Игра не сохранена: не удалось определить выбранный тип файла:");
const QString Ravo2009Question = QStringLiteral(
    "Игра будет сохранена в формате \"Ravo 2009\" для старых версий программы.\n"
    "Данные, которых в этом формате нет, в файл не попадут.\n"
    "Сохранить игру в этом формате?");
const QString NoTeamIdText = QStringLiteral("Экспорт невозможен: не указан ID команды \"");
const QString UnequalToursText = QStringLiteral("Экспорт невозможен: разное число вопросов в турах ");
const QString UnequalToursJoint = QStringLiteral(" и ");
const QString RatingExportSecondLine = QStringLiteral("Для экспорта для рейтинга МАК нужны ID всех команд и туры одной длины.");
const QString JoinUnreadableText = QStringLiteral("Не удалось прочитать присоединяемую игру.");
const QString JoinRefusedLine = QStringLiteral("Игра не присоединена.");
// Indexed by TMixCheck, so the order must follow the enum; entry 0 stays empty because a
// compatible check is never shown as a refusal.
const QString MixRefusals[] = {
    QString(),
    QStringLiteral("В играх разное число вопросов."),
    QStringLiteral("В играх разные туры."),
    QStringLiteral("Одна и та же команда есть в обеих играх."),
};

// The open dialog's filters: the first shows every file the program opens.
const QList<TFileFilter> &OpenFilters()
{
    // A function-local static, built on the first call and shared by the open and join dialogs.
    static const QList<TFileFilter> filters{
        {QStringLiteral("Все файлы (*.cgk, *.cgkl, *.w3w, *.csv)"),
         {QStringLiteral("cgk"), QStringLiteral("cgkl"), QStringLiteral("w3w"), QStringLiteral("csv")}},
        {QStringLiteral("Игровые файлы \"Ravo\" (*.cgk)"), {QStringLiteral("cgk")}},
        {QStringLiteral("Файлы JWizard (*.w3w)"), {QStringLiteral("w3w")}},
        {QStringLiteral("Файлы вопросных таблиц турниров с сайта \"ОР МАК\" (*.csv)"), {QStringLiteral("csv")}},
        {QStringLiteral("Файлы \"Ravo Лидер\" [только команды!](*.cgkl)"), {QStringLiteral("cgkl")}},
    };
    return filters;
}

// The save dialog's filters; filter n writes save format n - 1.
const QList<TFileFilter> &SaveFilters()
{
    static const QList<TFileFilter> filters{
        {QStringLiteral("Игровые файлы \"Ravo\" (*.cgk)"), {QStringLiteral("cgk")}},
        {QStringLiteral("Игровые файлы \"Ravo 2009\" (*.cgk)"), {QStringLiteral("cgk")}},
        {QStringLiteral("Экспорт для рейтинга МАК (*.csv)"), {QStringLiteral("csv")}},
    };
    return filters;
}

// Joins two message lines with a newline, e.g. Lines("a", "b") gives "a\nb".
QString Lines(const QString &first, const QString &second)
{
    return first + QLatin1Char('\n') + second;
}

} // namespace

// The checks run in order and the first that fails decides, so two games differing in both
// question count and teams report only the question count. Per-tour counts are compared only once
// the tour counts match, so GetTourQQ is never asked for a tour one game lacks.
TMixCheck CompareGamesForMix(const TWWWGameData &current, const TWWWGameData &other)
{
    if (current.GetQQAll() != other.GetQQAll())
        return MixQuestionCountDiffers;
    if (current.GetToursCount() != other.GetToursCount())
        return MixToursDiffer;
    for (quint16 t = 0; t < current.GetToursCount(); ++t) {
        if (current.GetTourQQ(t) != other.GetTourQQ(t))
            return MixToursDiffer;
    }
    // Teams are keyed by upper-cased name and town, so "Team"/"Town" and "TEAM"/"town" count as
    // the same team; duplicates inside the current game only collapse in the set and never refuse.
    std::set<std::pair<QString, QString>> teams;
    for (quint16 t = 0; t < current.GetQTAll(); ++t) {
        const TTeamData *team = current.GetTeamDataAll(t);
        teams.emplace(team->Team.toUpper(), team->Town.toUpper());
    }
    for (quint16 t = 0; t < other.GetQTAll(); ++t) {
        const TTeamData *team = other.GetTeamDataAll(t);
        if (teams.count({team->Team.toUpper(), team->Town.toUpper()}) != 0)
            return MixTeamInBoth;
    }
    return MixCompatible;
}

// Expects CompareGamesForMix to have passed: the answers are copied over other's question count,
// which the check made equal to game's.
void JoinGames(TWWWGameData &game, const TWWWGameData &other)
{
    game.SetGameName(JoinedText(game.GetGameName(), other.GetGameName()));
    game.SetGamePresenter(JoinedText(game.GetGamePresenter(), other.GetGamePresenter()));
    for (quint16 t = 0; t < other.GetQTAll(); ++t) {
        const TWWWTeamData *org = other.WWWTeamAll(t);
        // AddTeam returns where the new team landed; the answers are written to the team game now
        // holds at that position, fetched back through WWWTeamAll.
        const int position = game.AddTeam(org->GetCopy(&game));
        TWWWTeamData *copy = game.WWWTeamAll(quint16(position));
        for (quint16 q = 0; q < other.GetQQAll(); ++q)
            copy->SetQuestAll(q, org->GetQuestAll(q));
    }
}

// Holds references only, so the document, window and chooser must outlive these commands; the
// reader may be empty, and then every classic file read fails.
TGameFileCommands::TGameFileCommands(TRavoDocument &document, IGameFileWindow &window,
                                     RavoPlatform::IFileChooser &chooser, TGameReader reader)
    : m_document(document)
    , m_window(window)
    , m_chooser(chooser)
    , m_reader(std::move(reader))
{
}

// Shared by Open and Join, which differ only in the dialog title.
TFileRequest TGameFileCommands::OpenRequest(const QString &title) const
{
    TFileRequest request;
    request.title = title;
    request.filters = OpenFilters();
    request.defaultSuffix = DefaultSuffix;
    return request;
}

void TGameFileCommands::ActNewExecute()
{
    // A refusal at the save questions leaves the current game untouched.
    if (!m_window.AskSaveQuestions())
        return;
    m_window.StartNewGame();
}

void TGameFileCommands::ActOpenFileExecute()
{
    // A click that brought the command may still have a repaint pending under the dialog.
    QCoreApplication::processEvents();
    if (!m_window.AskSaveQuestions())
        return;
    // A cancelled dialog gives no choice and the command ends quietly.
    if (const std::optional<RavoPlatform::TFileChoice> choice = m_chooser.ChooseOpenFile(m_window.DialogOwner(), OpenRequest(OpenCaption)))
        OpenFile(choice->fileName);
}

void TGameFileCommands::OpenFile(const QString &fileName)
{
    // Upper-casing makes the match case-blind, so "game.Cgk" opens as a game file; a name without
    // one of the four suffixes opens nothing and shows no message.
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == QLatin1String("CGK"))
        OpenGameFile(fileName);
    else if (extension == QLatin1String("CGKL"))
        OpenLeaderTeams(fileName);
    else if (extension == QLatin1String("W3W"))
        Import(fileName, &TWWWGameData::ImportFileW3W);
    else if (extension == QLatin1String("CSV"))
        Import(fileName, &TWWWGameData::ImportFileCSV);
}

bool TGameFileCommands::OpenGameFile(const QString &fileName)
{
    // Read into a game of its own, so that a file that cannot be read leaves the current one.
    auto game = std::make_unique<TWWWGameData>();
    QString reason;
    // An empty reader is handled like a failed read, with no reason filled in.
    if (!m_reader || !m_reader(*game, fileName, &reason)) {
        m_window.ShowMessage(Lines(FileUnreadableText, fileName) + ReasonLine(reason), OpenCaption);
        return false;
    }
    TakeOpened(std::move(game), fileName);
    return true;
}

void TGameFileCommands::OpenLeaderTeams(const QString &fileName)
{
    QString reason;
    // A null game carries the failure into TakeOrRefuse together with the reason OpenFile set.
    std::unique_ptr<TWWWGameData> game = ReadLeaderTeams(fileName, reason);
    TakeOrRefuse(std::move(game), FileUnreadableText, fileName, reason);
}

std::unique_ptr<TWWWGameData> TGameFileCommands::ReadLeaderTeams(const QString &fileName, QString &reason) const
{
    // Only the teams of the leader file reach the new game, through CopyTeamsData.
    TFLGameData leader;
    if (!leader.OpenFile(fileName, &reason))
        return nullptr;
    auto game = std::make_unique<TWWWGameData>();
    game->CopyTeamsData(&leader);
    return game;
}

void TGameFileCommands::Import(const QString &fileName, bool (TWWWGameData::*import)(const QString &, QString *))
{
    auto game = std::make_unique<TWWWGameData>();
    QString reason;
    // Calls the chosen importer as a member of the fresh game; on failure the game is dropped so
    // that TakeOrRefuse shows the message.
    if (!((*game).*import)(fileName, &reason))
        game.reset();
    TakeOrRefuse(std::move(game), ImportFailedText, fileName, reason);
}

void TGameFileCommands::TakeOrRefuse(std::unique_ptr<TWWWGameData> game, const QString &failure,
                                     const QString &fileName, const QString &reason)
{
    // A null game means the read or import failed; the message names the file and adds the reason.
    if (!game) {
        m_window.ShowMessage(Lines(failure, fileName) + ReasonLine(reason), OpenCaption);
        return;
    }
    // The empty file name makes the game one with no file to save to, so a later plain save asks
    // for one through Save As.
    TakeOpened(std::move(game), QString());
}

void TGameFileCommands::TakeOpened(std::unique_ptr<TWWWGameData> game, const QString &fileName)
{
    // A game file opened is saved there, and a plain save writes it again in the newest format;
    // an import is saved nowhere yet.
    const bool gameFile = !fileName.isEmpty();
    // An import keeps the document's current format, while a game file is reset to the newest
    // format.
    m_document.OpenGame(std::move(game), {.comment = OpenCaption,
                                          .savedToFile = gameFile,
                                          .fileName = fileName,
                                          .fileFormat = gameFile ? kFormatNewest : m_document.FileFormat()});
}

void TGameFileCommands::ActSaveFileExecute()
{
    // A game with no teams is not saved at all, and no message says so.
    if (m_document.Game().GetQTAll() == 0)
        return;
    if (m_document.FileName().isEmpty()) {
        // A game with no file yet behaves as Save As.
        ActSaveAsFileExecute();
        return;
    }
    if (!Write(m_document.FileName(), m_document.FileFormat()))
        return;
    // Teams feed the suggestions and the game counts as saved only after the write succeeded; a
    // failed write leaves both as they were.
    m_window.RememberTeams(m_document.Game());
    m_document.MarkSaved(TGameDocument::TSaveTarget::File);
}

void TGameFileCommands::ActSaveAsFileExecute()
{
    TFileRequest request;
    request.title = SaveCaption;
    request.filters = SaveFilters();
    request.defaultSuffix = DefaultSuffix;
    const std::optional<RavoPlatform::TFileChoice> choice = m_chooser.ChooseSaveFile(m_window.DialogOwner(), request);
    if (!choice)
        return;
    // The dialog's filter index is turned into a format through the one-off shift given with
    // SaveFilters; any index that lands outside the range of known formats is refused with a
    // message rather than written.
    const int format = choice->filterIndex - 1;
    if (format < kFormatNewest || format > kFormatRatingCsv) {
        m_window.ShowMessage(Lines(UnknownFormatText, choice->fileName), SaveCaption);
        return;
    }
    // Any answer but Yes to the older-format question stops the save before anything is written.
    if (format == kFormatRavo2009
        && m_window.AskQuestion(Ravo2009Question, SaveCaption, RavoPlatform::TButtons::YesNo) != RavoPlatform::TAnswer::Yes)
        return;
    if (format == kFormatRatingCsv && !RatingExportAllowed())
        return;
    if (!Write(choice->fileName, format))
        return;
    // The rating export lacks most of the game: it is no file a later save may write to, and
    // writing it does not keep the game.
    if (format == kFormatRatingCsv)
        return;
    m_document.MarkSaved(TGameDocument::TSaveTarget::File);
    // The chosen file and format become the target of later plain saves.
    m_document.SetFile(choice->fileName, format);
}

// True only when SaveFile succeeded; otherwise the user has already been shown the file and the
// reason.
bool TGameFileCommands::Write(const QString &fileName, int format)
{
    QString reason;
    if (m_document.Game().SaveFile(fileName, format, &reason))
        return true;
    m_window.ShowMessage(Lines(WriteFailedText, fileName) + ReasonLine(reason), SaveCaption);
    return false;
}

bool TGameFileCommands::RatingExportAllowed()
{
    const TWWWGameData &game = m_document.Game();
    QString refusal;
    // Both loops stop at the first refusal, so only one problem is reported even when several
    // teams lack an ID.
    for (quint16 t = 0; t < game.GetQTAll() && refusal.isEmpty(); ++t) {
        const TTeamData *team = game.GetTeamDataAll(t);
        if (team->m_id.isEmpty())
            refusal = NoTeamIdText + team->Team + QStringLiteral("\"(") + team->Town + QStringLiteral(").");
    }
    // Adjacent tours are compared and named 1-based: for tours of 12, 12 and 15 questions, t = 2
    // differs and the message names tours 2 and 3.
    for (quint16 t = 1; t < game.GetToursCount() && refusal.isEmpty(); ++t) {
        if (game.GetTourQQ(quint16(t - 1)) != game.GetTourQQ(t))
            refusal = UnequalToursText + QString::number(t) + UnequalToursJoint + QString::number(t + 1) + QLatin1Char('.');
    }
    if (!refusal.isEmpty()) {
        // A refusal from these two checks is followed by the line naming the rating export's
        // needs.
        m_window.ShowMessage(Lines(refusal, RatingExportSecondLine), SaveCaption);
        return false;
    }
    // Fields that would shift the file's columns are refused as well.
    const QString problem = RatingExportProblem(game);
    if (!problem.isEmpty())
        m_window.ShowMessage(problem, SaveCaption);
    return problem.isEmpty();
}

void TGameFileCommands::ActMixExecute()
{
    // Unlike Open, a join asks no save questions, since it changes the current game as an edit
    // rather than replacing it.
    const std::optional<RavoPlatform::TFileChoice> choice = m_chooser.ChooseOpenFile(m_window.DialogOwner(), OpenRequest(JoinTitle));
    if (!choice)
        return;
    TWWWGameData other;
    QString reason;
    // The second game is read with the same reader as a classic game file, into a local game that
    // is dropped when the join is refused.
    if (!m_reader || !m_reader(other, choice->fileName, &reason)) {
        m_window.ShowMessage(Lines(JoinUnreadableText + ReasonLine(reason), JoinRefusedLine), JoinTitle);
        return;
    }
    const TMixCheck check = CompareGamesForMix(m_document.Game(), other);
    if (check != MixCompatible) {
        // check is a compatible-check value other than MixCompatible here, so the index is one of
        // the three texts.
        m_window.ShowMessage(Lines(MixRefusals[check], JoinRefusedLine), JoinTitle);
        return;
    }
    // A non-empty text from JoinTooLongText refuses the join before any copy is made.
    if (const QString tooLong = JoinTooLongText(m_document.Game(), other); !tooLong.isEmpty()) {
        m_window.ShowMessage(Lines(tooLong, JoinRefusedLine), JoinTitle);
        return;
    }
    // Joined on a copy: a join that runs past the team or group limit leaves the game as it was.
    std::unique_ptr<TWWWGameData> joined = m_document.GameCopy();
    JoinGames(*joined, other);
    // The joined teams take their places at once, whatever the automatic count says.
    m_document.CommitEdit(*joined, JoinCaption, TGameDocument::TEditCount::Always);
}

} // namespace Ravo
