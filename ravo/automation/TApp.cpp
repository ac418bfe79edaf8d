/*
 * Carries out each automation call against the open document. Reading calls take values straight
 * from the game. Most changing calls go through Change, which refuses while a modal window is open
 * and otherwise hands an edit to the document under a caption naming the call. Team indices are
 * 1-based positions in the view (GetQT), except where deletion and renumbering count all teams
 * (GetQTAll). Many out-of-range arguments are answered with success and leave the game unchanged.
 * The output calls run inside a prompter call, so a message shown during output becomes the call's
 * failure.
 */
#include "ravo/automation/TApp.h"

#include "core/formats/ClassicGameFile.h"
#include "core/formats/FileWriter.h"
#include "core/model/RangeError.h"
#include "core/model/RavoWWWUnit.h"
#include "core/xml/K_XMLNode.h"
#include "ravo/automation/AutomationDate.h"
#include "ravo/automation/IAutomationOutputs.h"
#include "ravo/automation/IAutomationWindow.h"
#include "ravo/automation/TAutomationPrompter.h"
#include "ravo/document/TRavoDocument.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Ravo {

namespace {

const QString OpenCaption = QStringLiteral("Открытие игры (автоматизация)");
const QString AddTeamCaption = QStringLiteral("Добавление команды (автоматизация)");
const QString InsertTeamCaption = QStringLiteral("Вставка команды (автоматизация)");
const QString DeleteTeamCaption = QStringLiteral("Удаление команды (автоматизация)");
const QString NewGameCaption = QStringLiteral("Новая игра (автоматизация)");
const QString AnswerCaption = QStringLiteral("Ответ команды (автоматизация)");
const QString TeamCaption = QStringLiteral("Данные команды (автоматизация)");
const QString NumberCaption = QStringLiteral("Номер команды (автоматизация)");
const QString QuestionsCaption = QStringLiteral("Число вопросов (автоматизация)");
const QString GameCaption = QStringLiteral("Данные игры (автоматизация)");

const QString NotAbsoluteText = QStringLiteral("Имя файла должно быть полным путём: \"%1\".");
const QString BusyText = QStringLiteral("Открыто окно Ravo, которое работает с копией игры: закройте его и повторите вызов.");
const QString UnreadableText = QStringLiteral("Не удалось прочитать игру из файла \"%1\"%2.");
const QString ExistsText = QStringLiteral("Файл \"%1\" уже есть, а перезапись не разрешена.");
const QString NoTeamsText = QStringLiteral("Игра не сохранена: в ней не показано ни одной команды.");
const QString WriteFailedText = QStringLiteral("Не удалось записать игру в файл \"%1\"%2.");
const QString BadDateText = QStringLiteral("Не удалось прочитать дату \"%1\".");

// Taking qint64 lets a qint32 argument be compared with bounds such as GetQTAll() + 1 without
// overflow; a negative index simply falls outside.
bool InRange(qint64 value, qint64 low, qint64 high)
{
    return value >= low && value <= high;
}

bool IsAbsoluteName(const QString &fileName)
{
    // An empty name is rejected explicitly, before QDir is asked.
    return !fileName.isEmpty() && QDir::isAbsolutePath(fileName);
}

bool ModalWindowOpen()
{
    // Any open modal window counts as busy, whatever dialog it is.
    return QApplication::activeModalWidget() != nullptr;
}

TAppStatus Busy()
{
    return TAppStatus::Failure(TAppFault::Busy, BusyText);
}

TAppStatus BadDate(const QString &text)
{
    return TAppStatus::Failure(TAppFault::Unexpected, BadDateText.arg(text));
}

// The first team of the view with the name and, unless town is empty, the town (letters a to z
// in either case); -1 for none.
int FindInView(const TGameData &game, const QString &name, const QString &town)
{
    // The returned index is a 0-based position in the view, not the team's number.
    for (quint16 t = 0; t < game.GetQT(); ++t) {
        const TTeamData *team = game.GetTeamData(t);
        if (SameTextLatin(team->Team, name) && (town.isEmpty() || SameTextLatin(team->Town, town)))
            return t;
    }
    return -1;
}

TWWWTeamData *ViewTeam(const TWWWGameData &game, qint32 nIndex)
{
    // 1 maps to WWWTeam(0); 0, negative values and anything past GetQT() give nullptr.
    return InRange(nIndex, 1, game.GetQT()) ? game.WWWTeam(quint16(nIndex - 1)) : nullptr;
}

// The record of the last team of the view that the test picks; empty when none does.
TeamRec RecordOfLast(const TWWWGameData &game, const std::function<bool(const TTeamData &)> &picked)
{
    // The loop keeps overwriting rec, so when several teams match, the last one's fields are the
    // ones returned. With no match, every string is empty and every number is 0.
    TeamRec rec;
    for (quint16 t = 0; t < game.GetQT(); ++t) {
        const TWWWTeamData *team = game.WWWTeam(t);
        if (!picked(*team))
            continue;
        rec.Name = team->Team;
        rec.Captain = team->Capt;
        rec.Town = team->Town;
        rec.Trainer = team->Trainer;
        rec.Number = team->NTeam;
        rec.PlaceMin = team->PlaceMin;
        rec.PlaceMax = team->PlaceMax;
        rec.Score = team->Score;
        rec.RatScore = team->SumRating;
    }
    return rec;
}

// Appends a registered team to the game; its number comes after the highest one.
quint16 AppendTeam(TWWWGameData &game, const QString &strTeam, const QString &strTown, const QString &strCaptain,
                   const QString &strTrainer, const QString &strId)
{
    std::unique_ptr<TTeamData> team = game.CreateTeamData();
    team->Team = strTeam;
    team->Town = strTown;
    team->Capt = strCaptain;
    team->Trainer = strTrainer;
    team->m_id = strId;
    // AddTeam returns the team's position among all teams, and the new team's number is read back
    // from that position.
    const int position = game.AddTeam(std::move(team));
    return quint16(game.GetTeamDataAll(quint16(position))->NTeam);
}

} // namespace

TApp::TApp(TRavoDocument &document, IAutomationWindow &window, TAutomationPrompter &prompter,
           IAutomationOutputs &outputs)
    : m_document(document)
    , m_window(window)
    , m_prompter(prompter)
    , m_outputs(outputs)
{
}

TAppStatus TApp::Change(const QString &caption, const std::function<bool(TWWWGameData &game)> &edit)
{
    // Changes are refused while a modal window is open. The caller gets success whatever edit
    // returns, so an edit that declines (returns false) is still reported as success.
    if (ModalWindowOpen())
        return Busy();
    m_document.Edit(caption, edit);
    return TAppStatus::Success();
}

TAppStatus TApp::OpenFile(const QString &strFileName)
{
    // The name is checked before the modal window, so a bad name is reported as InvalidArgs even
    // while busy.
    if (!IsAbsoluteName(strFileName))
        return TAppStatus::Failure(TAppFault::InvalidArgs, NotAbsoluteText.arg(strFileName));
    if (ModalWindowOpen())
        return Busy();
    auto game = std::make_unique<TWWWGameData>();
    // reason is filled by the failed read and appended to the message through ReasonAfterColon.
    if (QString reason; !game->OpenFile(strFileName, &reason))
        return TAppStatus::Failure(TAppFault::FileUnreadable, UnreadableText.arg(strFileName, ReasonAfterColon(reason)));
    // One more step of the history, which the scorer may undo; a plain save after this writes a
    // game file into the client's file, whatever the last save wrote.
    TGameDocument::TOrigin origin;
    origin.comment = OpenCaption;
    origin.fileName = strFileName;
    origin.fileFormat = kFormatNewest;
    origin.asStep = true;
    m_document.OpenGame(std::move(game), origin);
    return TAppStatus::Success();
}

TAppStatus TApp::SaveFile(const QString &strFileName, bool bOverwrite)
{
    if (!IsAbsoluteName(strFileName))
        return TAppStatus::Failure(TAppFault::InvalidArgs, NotAbsoluteText.arg(strFileName));
    // With bOverwrite false, an existing file is refused before the game is copied.
    if (!bOverwrite && QFileInfo::exists(strFileName))
        return TAppStatus::Failure(TAppFault::FileExists, ExistsText.arg(strFileName));
    const std::unique_ptr<TWWWGameData> copy = m_document.GameCopy();
    // The check counts the copy's view, so a game whose teams are all outside the view is not
    // saved.
    if (copy->GetQT() == 0)
        return TAppStatus::Failure(TAppFault::NotSaved, NoTeamsText);
    QString reason;
    if (!copy->SaveFile(strFileName, kFormatNewest, &reason))
        return TAppStatus::Failure(TAppFault::NotSaved, WriteFailedText.arg(strFileName, ReasonAfterColon(reason)));
    // A copy in the client's file leaves the game's own file and its saved mark as they were, so
    // the save command stays as the history has it: "Да" at close must still save the game.
    return TAppStatus::Success();
}

TAppStatus TApp::GetTeamCount(qint32 &result)
{
    result = m_document.Game().GetQT();
    return TAppStatus::Success();
}

TAppStatus TApp::GetQuestionCount(qint32 &result)
{
    result = m_document.Game().GetQQ();
    return TAppStatus::Success();
}

TAppStatus TApp::ShowWindow()
{
    // m_window_shown is set only here; HideWindow leaves it as it is.
    m_window_shown = true;
    m_window.ShowWindow();
    return TAppStatus::Success();
}

TAppStatus TApp::HideWindow()
{
    m_window.HideWindow();
    return TAppStatus::Success();
}

TAppStatus TApp::GetGameName(QString &result)
{
    result = m_document.Game().GetGameName();
    return TAppStatus::Success();
}

TAppStatus TApp::GetGameDate(QString &result)
{
    result = AutomationDateText(m_document.Game().GetDate());
    return TAppStatus::Success();
}

TAppStatus TApp::GetTeamAtNumber(qint32 nNumber, TeamRec &result)
{
    // Matches the team number (NTeam), not a position in the view.
    result = RecordOfLast(m_document.Game(), [nNumber](const TTeamData &team) { return team.NTeam == nNumber; });
    return TAppStatus::Success();
}

TAppStatus TApp::GetTeamAtPlace(qint32 nPlace, TeamRec &result)
{
    // SIndex is the 0-based place index, so place 1 matches SIndex 0. qint64 keeps nPlace - 1 from
    // overflowing when nPlace is at the qint32 minimum.
    result = RecordOfLast(m_document.Game(), [nPlace](const TTeamData &team) { return qint64(team.SIndex) == qint64(nPlace) - 1; });
    return TAppStatus::Success();
}

TAppStatus TApp::SetLastQuestion(qint32 nLastQuestion)
{
    if (ModalWindowOpen())
        return Busy();
    const qint32 questions = m_document.Game().GetQQ();
    // Only the last-question box follows; the places stay those of the last count.
    m_document.SetLastQuestion(quint16(questions == 0 ? 0 : std::clamp(nLastQuestion, 1, questions)));
    return TAppStatus::Success();
}

TAppStatus TApp::GetLastQuestion(qint32 &result)
{
    result = m_document.LastQuestion();
    return TAppStatus::Success();
}

TAppStatus TApp::CountResult()
{
    if (ModalWindowOpen())
        return Busy();
    m_document.Count();
    return TAppStatus::Success();
}

TAppStatus TApp::AddTeam(const QString &strTeam, const QString &strTown, const QString &strCaptain,
                         const QString &strTrainer, const QString &strId)
{
    return Change(AddTeamCaption, [&](TWWWGameData &game) {
        // Refused when the name or town is empty, or when a team with the same name and town is
        // already in the view.
        if (strTeam.isEmpty() || strTown.isEmpty() || FindInView(game, strTeam, strTown) >= 0)
            return false;
        AppendTeam(game, strTeam, strTown, strCaptain, strTrainer, strId);
        return true;
    });
}

TAppStatus TApp::InsertTeam(qint32 nIndex, const QString &strTeam, const QString &strTown, const QString &strCaptain,
                            const QString &strTrainer, const QString &strId)
{
    return Change(InsertTeamCaption, [&](TWWWGameData &game) {
        if (strTeam.isEmpty() || strTown.isEmpty())
            return false;
        // The bound is taken before the append, so with 3 teams any nIndex of 4 or more gives 4,
        // which is where the new team already is.
        const qint32 number = std::clamp<qint32>(nIndex, 1, game.GetQTAll() + 1);
        const quint16 added = AppendTeam(game, strTeam, strTown, strCaptain, strTrainer, strId);
        // The appended team is moved from its number after the highest to the clamped number.
        game.ChangeTeamNumber(added, quint16(number));
        return true;
    });
}

TAppStatus TApp::DeleteTeam(qint32 nIndex)
{
    return Change(DeleteTeamCaption, [nIndex](TWWWGameData &game) {
        // RemoveTeam is called only for 1..GetQTAll(), that is, among all teams, with the index
        // made 0-based; its result is the edit's result.
        return InRange(nIndex, 1, game.GetQTAll()) && game.RemoveTeam(quint16(nIndex - 1));
    });
}

TAppStatus TApp::GetCountParam(CountParam &result)
{
    const TRavoDocument::TCountSettings &settings = m_document.CountSettings();
    result.HiRating = settings.hiRating;
    result.RatingMode = settings.ratingKind;
    result.SortByRating = settings.sortByRating;
    return TAppStatus::Success();
}

TAppStatus TApp::SetCountParam(bool HiRating, qint32 nRatingMode, bool SortByRating)
{
    if (ModalWindowOpen())
        return Busy();
    // A mode outside 0..2 changes nothing and still answers success.
    if (!InRange(nRatingMode, 0, 2))
        return TAppStatus::Success();
    TRavoDocument::TCountSettings settings = m_document.CountSettings();
    settings.hiRating = HiRating;
    settings.ratingKind = quint8(nRatingMode);
    settings.sortByRating = SortByRating;
    // The places stay those of the last count.
    m_document.SetCountSettings(settings);
    return TAppStatus::Success();
}

TAppStatus TApp::NewGame(const QString &strTourName, qint32 nQuestCount, const QString &strDate,
                         const QString &strPresenter)
{
    if (ModalWindowOpen())
        return Busy();
    // A question count outside 1..kMaxWord changes nothing and answers success. The date is only
    // read once the count is valid.
    if (!InRange(nQuestCount, 1, kMaxWord))
        return TAppStatus::Success();
    const std::optional<QDate> date = ReadAutomationDate(strDate);
    if (!date)
        return BadDate(strDate);
    TWWWGameData game;
    game.SetGameName(strTourName);
    game.SetGamePresenter(strPresenter);
    // The game gets a single tour named after the game, with every question in it.
    game.AddTour(quint16(nQuestCount), strTourName);
    game.SetDate(DateToOleDay(*date));
    // The last-question box is set to the full question count, ahead of the commit.
    m_document.SetLastQuestion(quint16(nQuestCount));
    // The new game has no file yet, nor a place on the game server.
    m_document.SetFile(QString(), m_document.FileFormat());
    // CommitEdit comes last, after the file name has been cleared while keeping the current
    // format.
    m_document.CommitEdit(game, NewGameCaption);
    return TAppStatus::Success();
}

TAppStatus TApp::GetPresenter(QString &result)
{
    result = m_document.Game().GetGamePresenter();
    return TAppStatus::Success();
}

TAppStatus TApp::SetQuestSign(qint32 nTeam, qint32 nQuest, bool bSign)
{
    return Change(AnswerCaption, [=](TWWWGameData &game) {
        TWWWTeamData *team = ViewTeam(game, nTeam);
        // nQuest is 1-based and is passed to SetQuest 0-based. A missing team or out-of-range
        // question declines the edit.
        return team && InRange(nQuest, 1, game.GetQQ()) && team->SetQuest(quint16(nQuest - 1), bSign);
    });
}

TAppStatus TApp::GetQuestSign(qint32 nTeam, qint32 nQuest, bool &result)
{
    const TWWWTeamData *team = ViewTeam(m_document.Game(), nTeam);
    // False also when the team or question is out of range, so the caller cannot tell "no answer"
    // from "no such cell".
    result = team && InRange(nQuest, 1, m_document.Game().GetQQ()) && team->GetQuest(quint16(nQuest - 1));
    return TAppStatus::Success();
}

TAppStatus TApp::FindTeam(const QString &strName, const QString &strTown, qint32 &result)
{
    // 0 for an empty name or when no team matches, because FindInView's -1 plus 1 is 0; otherwise
    // the team's 1-based position in the view.
    result = strName.isEmpty() ? 0 : FindInView(m_document.Game(), strName, strTown) + 1;
    return TAppStatus::Success();
}

TAppStatus TApp::SetTeamText(qint32 nIndex, const QString &text, const QString &caption, bool name)
{
    return Change(caption, [&](TWWWGameData &game) {
        TWWWTeamData *team = ViewTeam(game, nIndex);
        if (!team || text.isEmpty())
            return false;
        QString &field = name ? team->Team : team->Town;
        // The pair that would result is checked: the new name with the current town, or the
        // current name with the new town. Setting a field to the value it already has finds the
        // team itself and is refused.
        if (FindInView(game, name ? text : team->Team, name ? team->Town : text) >= 0)
            return false;
        field = text;
        return true;
    });
}

TAppStatus TApp::SetTeamName(qint32 nIndex, const QString &strName)
{
    return SetTeamText(nIndex, strName, TeamCaption, true);
}

TAppStatus TApp::SetTeamTown(qint32 nIndex, const QString &strTown)
{
    return SetTeamText(nIndex, strTown, TeamCaption, false);
}

TAppStatus TApp::SetTeamField(qint32 nIndex, QString TTeamData::*field, const QString &text)
{
    return Change(TeamCaption, [&](TWWWGameData &game) {
        TWWWTeamData *team = ViewTeam(game, nIndex);
        if (!team)
            return false;
        // Unlike the name and town, captain, trainer and id may be set to empty text.
        team->*field = text;
        return true;
    });
}

TAppStatus TApp::SetTeamCaptain(qint32 nIndex, const QString &strCaptain)
{
    return SetTeamField(nIndex, &TTeamData::Capt, strCaptain);
}

TAppStatus TApp::SetTeamTrainer(qint32 nIndex, const QString &strTrainer)
{
    return SetTeamField(nIndex, &TTeamData::Trainer, strTrainer);
}

TAppStatus TApp::SetTeamId(qint32 nIndex, const QString &strId)
{
    return SetTeamField(nIndex, &TTeamData::m_id, strId);
}

TAppStatus TApp::SetTeamNumber(qint32 nIndex, qint32 nNumber)
{
    return Change(NumberCaption, [=](TWWWGameData &game) {
        const TWWWTeamData *team = ViewTeam(game, nIndex);
        // The team is picked by its position in the view, but the new number is bounded by all
        // teams, and the team's current number is passed to ChangeTeamNumber.
        return team && InRange(nNumber, 1, game.GetQTAll())
               && game.ChangeTeamNumber(quint16(team->NTeam), quint16(nNumber));
    });
}

TAppStatus TApp::SetQuestionCount(qint32 nCount)
{
    return Change(QuestionsCaption, [nCount](TWWWGameData &game) {
        if (!InRange(nCount, 1, kMaxWord))
            return false;
        // A game without tours gets one tour named after the game.
        if (game.GetToursCount() == 0)
            return game.AddTour(quint16(nCount), game.GetGameName());
        if (game.GetToursCount() > 1)
            game.UniteTours(0, game.GetToursCount());
        game.SetCurTour(0);
        return game.SetTourQQ(0, quint16(nCount));
    });
}

TAppStatus TApp::Output(qint32 nResultType, const std::function<TAppStatus(int type)> &out)
{
    // Types 1..4 map to TResultTableType 0..3. Any other type produces no output and still answers
    // success.
    if (!InRange(nResultType, 1, 4))
        return TAppStatus::Success();
    // call lives until the output returns, so its Message holds what the prompter was asked during
    // this output only.
    const TAutomationPrompter::TCall call(m_prompter);
    const TAppStatus status = out(nResultType - 1);
    // A message from the prompter turns an otherwise successful output into a failure carrying
    // that text; a failure from the output itself is returned as it is.
    if (status.Ok() && !call.Message().isEmpty())
        return TAppStatus::Failure(TAppFault::Unexpected, call.Message());
    return status;
}

TAppStatus TApp::OutResultExcel(qint32 nResultType)
{
    return Output(nResultType, [this](int type) { return m_outputs.OutResultExcel(TResultTableType(type)); });
}

TAppStatus TApp::OutResultPrinter(qint32 nResultType, bool bOrientation)
{
    return Output(nResultType, [this, bOrientation](int type) {
        // landscape is the opposite of bOrientation, so true asks for portrait.
        return m_outputs.OutResultPrinter(TResultTableType(type), !bOrientation);
    });
}

TAppStatus TApp::OutResultFile(qint32 nResultType, const QString &strFileName)
{
    return Output(nResultType, [this, &strFileName](int type) {
        // The name is checked inside the callback, so a valid type is needed before the name is
        // even looked at.
        if (!IsAbsoluteName(strFileName))
            return TAppStatus::Failure(TAppFault::InvalidArgs, NotAbsoluteText.arg(strFileName));
        return m_outputs.OutResultFile(TResultTableType(type), strFileName);
    });
}

TAppStatus TApp::SetPresenter(const QString &strPresenter)
{
    return Change(GameCaption, [&](TWWWGameData &game) {
        game.SetGamePresenter(strPresenter);
        return true;
    });
}

TAppStatus TApp::SetGameDate(const QString &strDate)
{
    const std::optional<QDate> date = ReadAutomationDate(strDate);
    if (!date)
        return ModalWindowOpen() ? Busy() : BadDate(strDate);
    return Change(GameCaption, [&date](TWWWGameData &game) {
        game.SetDate(DateToOleDay(*date));
        return true;
    });
}

TAppStatus TApp::SetGameName(const QString &strGameName)
{
    return Change(GameCaption, [&](TWWWGameData &game) {
        game.SetGameName(strGameName);
        return true;
    });
}

} // namespace Ravo
