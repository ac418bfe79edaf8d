/*
 * Builds the online requests and the update check from the main window and the dialogs it is
 * handed, then binds the online actions to them. m_dialogs is declared before m_requests and
 * m_update_check, so it already holds the dialogs when they take *m_dialogs. The update check
 * writes its status to panel 5 of the main window.
 */
#include "ravo/shell/TOnlineCommands.h"

#include "core/settings/TKelSettings.h"
#include "platform/FileVersion.h"
#include "ravo/shell/IRavoWindow.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRavoServices.h"

namespace Ravo {

namespace {

// The status panel of the update check.
constexpr int UpdatePanel = 5;

} // namespace

TOnlineCommands::TOnlineCommands(IRavoWindow &main, std::unique_ptr<IOnlineDialogs> dialogs,
                                 TUpdateCheck::TConnectivityTest connectivityTest)
    : m_main(main)
    , m_dialogs(std::move(dialogs))
    , m_requests(main, *m_dialogs)
    , m_update_check({main.Services().dialogs, *m_dialogs, [&main](const QString &text) { main.SetPanelText(UpdatePanel, text); },
                      std::move(connectivityTest), RavoPlatform::ProgramVersion(), main.IsAutomated()})
{
    Bind();
}

void TOnlineCommands::Bind()
{
    TMainActions &a = m_main.Actions();
    // A successful games-server request opens the games list with the credentials and account it
    // produced.
    m_main.BindCommand(a.ActGamesServer, [this] {
        m_requests.ActGamesServerExecute(
            [this](const TCredentials &credentials, const TLoginInfo &account) { m_dialogs->ShowGamesList(credentials, account); });
    });
    m_main.BindCommand(a.ActSaveOnline, [this] { m_requests.ActSaveOnlineExecute(); });
    m_main.BindCommand(a.ActShowLink, [this] { m_dialogs->ShowGameLink(); });
    m_main.BindCommand(a.ActInternetSettings, [this] { ActInternetSettingsExecute(); });
    m_main.BindCommand(a.ActCheckUpdates, [this] { m_update_check.ActCheckUpdatesExecute(); });
    // ActStoreUser is a Check action, so isChecked already gives the state after the click.
    m_main.BindCommand(a.ActStoreUser, [this, &a] { ActStoreUserExecute(a.ActStoreUser->isChecked()); });
}

void TOnlineCommands::ActInternetSettingsExecute()
{
    // A true result from the settings dialog makes the requests forget the current login, so the
    // next request logs in again.
    if (m_dialogs->EditConnectionSettings())
        m_requests.ForgetLogin();
}

void TOnlineCommands::ActStoreUserExecute(bool on)
{
    TKelSettings &settings = m_main.Services().dialogs.Settings();
    settings.SetBoolParameter(RavoKeys::StoreUser, on);
    if (on)
        return;
    // Unticking clears both the stored name and the stored password. Ticking only sets the switch.
    settings.SetStrParameter(RavoKeys::UserName, QString());
    settings.SetStrParameter(RavoKeys::UserPassword, QString());
}

} // namespace Ravo
