/*
 * Runs the main window's game server requests: each command builds a TRequestKind and lets
 * Exchange loop through credentials, envelope, request fields, a wait dialog and the
 * classification of the reply until the server accepts or the user stops. Send shows a modal
 * TFormWait that carries out the request and reports the outcome as a TSent, and AskRepeat turns
 * any reply that was not accepted into a yes/no question. LoginWasShown is state shared across
 * requests: an accepted request sets it, an unreadable save reply clears it, and it decides
 * whether TakeCredentials reuses the stored settings. An accepted save and a removal both write
 * the online id through TakeOnlineId as an edit and mark the document saved to the server.
 */
#include "ravo/shell/TGameServerRequests.h"

#include "core/model/RavoWWWUnit.h"
#include "core/net/GameServerRequest.h"
#include "core/net/GameServerWire.h"
#include "core/settings/TKelSettings.h"
#include "gui/dialogs/TFormWait.h"
#include "gui/frame/StyleColours.h"
#include "platform/MessagePrompter.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/shell/IRavoWindow.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/RequestFailureTexts.h"
#include "ravo/shell/TRavoServices.h"

#include <QLabel>

namespace Ravo {

namespace W = GameServerWire;

namespace {

const QString RepeatQuestion = QStringLiteral("Повторить запрос?");
const QString UnreadableText = QStringLiteral("Не удалось прочитать ответ сервера.");
const QString CancelledText = QStringLiteral("Запрос остановлен, ответ сервера не получен.");
const QString MayBeStoredText = QStringLiteral("Игра могла уже сохраниться на сервере.");
const QString UnexpectedText = QStringLiteral("Сервер ответил неожиданно:");
const QString LoginWaitText = QStringLiteral("Идет подключение к серверу игр...");
const QString SaveWaitText = QStringLiteral("Идет сохранение игры на сервере...");
const QString NoValidIdText = QStringLiteral(
    "В ответе сервера нет верного номера игры, поэтому он не записан в игру.\n"
    "Игра могла сохраниться на сервере: проверьте список ваших игр.");
const QString NoticeText = QStringLiteral(
    "Игра сохранена на сервере. Ссылку на ее страницу показывает команда «Показать ссылку».");
const QString SavedStepCaption = QStringLiteral("Сохранение игры на сервере");
const QString RemovedStepCaption = QStringLiteral("Удаление игры с сервера");

} // namespace

TGameServerRequests::TGameServerRequests(IRavoWindow &main, IOnlineDialogs &dialogs)
    : m_main(main), m_dialogs(dialogs)
{
}

// Stored credentials are used only after a request was accepted in this run, with StoreUser on and
// both login and hash present; otherwise the dialog asks, and an empty login from it ends the
// request.
TCredentials TGameServerRequests::TakeCredentials()
{
    const TKelSettings &settings = m_main.Services().dialogs.Settings();
    TCredentials stored{settings.GetStrParameter(RavoKeys::UserName),
                        settings.GetStrParameter(RavoKeys::UserPassword)};
    if (LoginWasShown && settings.GetBoolParameter(RavoKeys::StoreUser) && !stored.Login.isEmpty()
        && !stored.PswHash.isEmpty())
        return stored;
    return m_dialogs.AskCredentials();
}

// exec blocks until the wait dialog has finished the request or been cancelled.
TGameServerRequests::TSent TGameServerRequests::Send(const QString &waitText, const QString &path,
                                                     const QString &fields)
{
    TFormWait wait(m_main.DialogOwner(), m_main.Services().dialogs.TimerActions(), StyleGradient(m_main.Services().dialogs.StyleIndex()));
    wait.InfoText->setText(waitText);
    wait.m_url = JoinServerUrl(m_main.Services().dialogs.Settings().GetStrParameter(RavoKeys::GamesServerUrl), path);
    wait.m_headers = fields;
    wait.exec();
    if (wait.m_cancelled)
        return TSent{{}, false, wait.m_failure, wait.m_http_status, wait.m_request_sent, true};
    return TSent{wait.m_result, wait.m_request_ok, wait.m_failure, wait.m_http_status, wait.m_request_sent, false};
}

bool TGameServerRequests::MayBeDone(const TRequestKind &kind, const TSent &sent)
{
    // A kind without mayBeDoneText, such as the login, can never have been done: a cancelled login
    // simply ends.
    return !kind.mayBeDoneText.isEmpty() && (sent.answered || sent.requestSent);
}

bool TGameServerRequests::AskRepeat(const TRequestKind &kind, const TServerReply &reply, const TSent &sent)
{
    QString text;
    switch (reply.Kind) {
    case TServerReplyKind::Unreadable:
        // The texts go from the most specific cause to the least: a cancel, a transport failure,
        // then a reply that could not be parsed, with the parse reason only for kinds that ask for
        // it.
        if (sent.cancelled)
            text = CancelledText;
        else if (!sent.answered)
            text = RequestFailureText(sent.failure, sent.httpStatus);
        else if (kind.tellsParseError && !reply.Text.isEmpty())
            text = UnreadableText + u'\n' + reply.Text;
        else
            text = UnreadableText;
        // Only a request that reached the server may have been carried out there.
        if (MayBeDone(kind, sent))
            text += u'\n' + kind.mayBeDoneText;
        break;
    case TServerReplyKind::Refused:
        text = reply.Text;
        break;
    case TServerReplyKind::Unexpected:
    case TServerReplyKind::Accepted:
        text = UnexpectedText + u'\n' + reply.Text;
        break;
    }
    return m_main.Services().dialogs.OutDialog(text + u'\n' + RepeatQuestion, OnlineCaption, RavoPlatform::TButtons::YesNo)
           == RavoPlatform::TAnswer::Yes;
}

std::optional<TServerReply> TGameServerRequests::Exchange(const TRequestKind &kind, const TFieldsOf &fieldsOf,
                                                          const std::function<TCredentials()> &credentialsOf,
                                                          TCredentials &accepted)
{
    for (;;) {
        const TCredentials credentials = credentialsOf();
        if (credentials.Login.isEmpty())
            return std::nullopt;
        // Each pass builds a fresh token and time stamp, so a repeat never resends an old
        // envelope.
        const QString token = GenerateLoginPw(credentials.Login, credentials.PswHash, DrawFromSystemRandom);
        const QString envelope = RequestEnvelope(ServerTimeStampNow(), token);
        // A field builder returning nothing is taken as a cancel by the user and ends the request.
        const std::optional<QString> fields = fieldsOf(envelope);
        if (!fields)
            return std::nullopt;
        const TSent sent = Send(kind.waitText, kind.path, *fields);
        // A wait cancelled before anything reached the server ends the request as the user
        // wished; after that the server may have acted, and the user is asked as for a reply that
        // cannot be read.
        if (sent.cancelled && !MayBeDone(kind, sent))
            return std::nullopt;
        // No reply is classified after a cancel; an empty reply goes to AskRepeat with
        // sent.cancelled set.
        const TServerReply reply = sent.cancelled ? TServerReply{} : ClassifyServerReply(sent.reply, kind.successRoot);
        if (reply.Kind == TServerReplyKind::Accepted) {
            LoginWasShown = true;
            accepted = credentials;
            return reply;
        }
        if (!AskRepeat(kind, reply, sent))
            return std::nullopt;
        // Reached only after the user chose to repeat; clearing the flag makes TakeCredentials
        // show the login dialog on the next pass. The fixed credentials of ListExchange ignore it.
        if (reply.Kind == TServerReplyKind::Unreadable && kind.isSave)
            LoginWasShown = false;
    }
}

std::optional<TServerReply> TGameServerRequests::ListExchange(const TCredentials &credentials,
                                                              const TRequestKind &kind, const TFieldsOf &fieldsOf)
{
    TCredentials accepted;
    // The credentials stay the same on every repeat, and the accepted copy is discarded.
    return Exchange(kind, fieldsOf, [&credentials] { return credentials; }, accepted);
}

void TGameServerRequests::ActGamesServerExecute(const TOpenGamesList &openList)
{
    const TRequestKind kind{W::kLoginPath, W::kLoginRoot, LoginWaitText, false};
    TCredentials accepted;
    const std::optional<TServerReply> reply
        = Exchange(kind, [](const QString &envelope) { return std::optional<QString>(envelope); },
                   [this] { return TakeCredentials(); }, accepted);
    if (reply)
        openList(accepted, LoginInfoOf(*reply));
}

void TGameServerRequests::ActSaveOnlineExecute()
{
    const TRequestKind kind{W::kSavePath, W::kSaveRoot, SaveWaitText, true, MayBeStoredText};
    // Asked once per command: a repeat keeps the mode chosen.
    int accessMode = -1;
    const auto fieldsOf = [this, &accessMode](const QString &envelope) -> std::optional<QString> {
        if (accessMode < 0)
            accessMode = m_main.Document().Game().GetOnlineId() != 0 ? 0 : m_dialogs.AskAccessMode();
        // Mode 0 for a game with no online id stops the request as a cancel.
        if (accessMode == 0 && m_main.Document().Game().GetOnlineId() == 0)
            return std::nullopt;
        // The game's save text is taken anew on each pass, so a repeat sends the game as it is at
        // that time.
        return SaveRequestFields(envelope, m_main.Document().Game().GetSaveOnlineString(), accessMode);
    };
    TCredentials accepted;
    const std::optional<TServerReply> reply
        = Exchange(kind, fieldsOf, [this] { return TakeCredentials(); }, accepted);
    if (reply)
        ApplySaved(*reply);
}

void TGameServerRequests::ApplySaved(const TServerReply &reply)
{
    const std::optional<int> id = SavedGameIdOf(reply);
    // Without a valid id the game is not changed and not marked saved to the server.
    if (!id) {
        m_main.Services().dialogs.OutMessage(NoValidIdText, OnlineCaption);
        return;
    }
    TakeOnlineId(quint16(*id), SavedStepCaption);
    if (SaveAsksForNotice(reply))
        m_main.Services().dialogs.OutMessage(NoticeText, OnlineCaption);
}

void TGameServerRequests::GameRemovedFromServer()
{
    TakeOnlineId(0, RemovedStepCaption);
}

void TGameServerRequests::TakeOnlineId(quint16 id, const QString &caption)
{
    TRavoDocument &document = m_main.Document();
    document.Edit(caption, [id](TWWWGameData &game) {
        // Returning false when the id is unchanged lets the edit add no step, yet the document is
        // still marked saved to the server below.
        if (game.GetOnlineId() == id)
            return false;
        game.SetOnlineId(id);
        return true;
    });
    document.MarkSaved(TGameDocument::TSaveTarget::Server);
}

} // namespace Ravo
