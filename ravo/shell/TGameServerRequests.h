#pragma once

// The main window's requests to the game server: the login that opens the list of server games,
// the save of the current game, and the removal of its online id once the game was deleted
// there. Every request repeats only when the user says so.

#include "core/net/Download.h"
#include "core/net/GameServerReply.h"
#include "ravo/shell/IOnlineDialogs.h"

#include <QString>

#include <functional>
#include <optional>

namespace Ravo {

class IRavoWindow;

class TGameServerRequests
{
public:
    TGameServerRequests(IRavoWindow &main, IOnlineDialogs &dialogs);

    // Opens the list of the user's server games with the credentials the server accepted.
    using TOpenGamesList = std::function<void(const TCredentials &, const TLoginInfo &)>;
    void ActGamesServerExecute(const TOpenGamesList &openList);
    void ActSaveOnlineExecute();
    void GameRemovedFromServer();

    // A request: its path below the server's address, its success root and the wait text.
    struct TRequestKind
    {
        QString path;
        QString successRoot;
        QString waitText;
        // A save's reply that cannot be read may come from other credentials: its repeat asks for
        // the login again.
        bool isSave = false;
        // What the server may have carried out although its reply was lost or the wait was
        // cancelled; empty for a request that changes nothing there.
        QString mayBeDoneText = {};
        // Whether a reply that is no XML document is told with the reason.
        bool tellsParseError = false;
    };
    // The request's own fields after the envelope; none: the user cancelled.
    using TFieldsOf = std::function<std::optional<QString>(const QString &envelope)>;

    // A request of the games list with the credentials the login gave, sent anew (new time
    // stamp and token) on each repeat; none when the user gave up or cancelled.
    std::optional<TServerReply> ListExchange(const TCredentials &credentials, const TRequestKind &kind,
                                             const TFieldsOf &fieldsOf);

    // The stored credentials change: the next request asks or takes the new ones.
    void ForgetLogin() { LoginWasShown = false; }

    // A login or save request succeeded since the start: only then are the stored credentials
    // used without asking.
    bool LoginWasShown = false;

private:
    // Sends the request until the server accepts it; none when the user gave up or cancelled.
    std::optional<TServerReply> Exchange(const TRequestKind &kind, const TFieldsOf &fieldsOf,
                                         const std::function<TCredentials()> &credentialsOf,
                                         TCredentials &accepted);
    TCredentials TakeCredentials();
    // What came of one request.
    struct TSent
    {
        QString reply;
        bool answered = false; // the server answered with success; its reply may still be unusable
        TRequestFailure failure = TRequestFailure::None;
        long httpStatus = 0;
        bool requestSent = false;
        bool cancelled = false; // the user stopped the wait; no reply is taken
    };
    TSent Send(const QString &waitText, const QString &path, const QString &fields);
    // Whether a cancelled request may have been carried out: then the user is asked as for a
    // reply that cannot be read.
    static bool MayBeDone(const TRequestKind &kind, const TSent &sent);
    bool AskRepeat(const TRequestKind &kind, const TServerReply &reply, const TSent &sent);
    void ApplySaved(const TServerReply &reply);
    // The game's place on the server (0 for none), a step of its own when it changes, is what the
    // server now holds.
    void TakeOnlineId(quint16 id, const QString &caption);

    IRavoWindow &m_main;
    IOnlineDialogs &m_dialogs;
};

} // namespace Ravo
