#pragma once

// The online dialogs the main window opens, each modal with the main window as owner.

#include "ravo/shell/IOnlineDialogs.h"

namespace Ravo {

class IRavoWindow;

class TOnlineDialogs : public IOnlineDialogs
{
public:
    explicit TOnlineDialogs(IRavoWindow &main) : m_main(main) {}

    TCredentials AskCredentials() override;
    int AskAccessMode() override;
    bool EditConnectionSettings() override;
    void ShowGameLink() override;
    void ShowUpdateReminder(const TUpdateReport &report) override;
    void ShowGamesList(const TCredentials &credentials, const TLoginInfo &account) override;

private:
    IRavoWindow &m_main;
};

} // namespace Ravo
