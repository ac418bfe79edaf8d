#pragma once

// The main window's online commands: the game-server requests, the update check, the
// connection settings, the game link and the stored-credentials switch. They exist once the
// program has handed the main window its online dialogs.

#include "ravo/shell/TGameServerRequests.h"
#include "ravo/shell/TUpdateCheck.h"

#include <memory>

namespace Ravo {

class IRavoWindow;

class TOnlineCommands
{
public:
    TOnlineCommands(IRavoWindow &main, std::unique_ptr<IOnlineDialogs> dialogs,
                    TUpdateCheck::TConnectivityTest connectivityTest);

    TGameServerRequests &Requests() { return m_requests; }
    TUpdateCheck &UpdateCheck() { return m_update_check; }

private:
    void Bind();
    void ActInternetSettingsExecute();
    // Unticked, the stored login and password go, as they do in the dialogs.
    void ActStoreUserExecute(bool on);

    IRavoWindow &m_main;
    std::unique_ptr<IOnlineDialogs> m_dialogs;
    TGameServerRequests m_requests;
    TUpdateCheck m_update_check;
};

} // namespace Ravo
