#include "TOnlineDialogs.h"

#include "IRavoWindow.h"
#include "TFormAccess.h"
#include "TFormConnectionSett.h"
#include "TFormGameLink.h"
#include "TFormLogin.h"
#include "TFormOnline.h"
#include "TLinkLabel.h"
#include "TRavoDocument.h"
#include "TRavoServices.h"
#include "TRemindForm.h"

#include <QLabel>

namespace {

const QString UnknownVersion = QStringLiteral("неизвестна");

} // namespace

TCredentials TOnlineDialogs::AskCredentials()
{
    TFormLogin form(m_main.DialogOwner(), m_main.Services().dialogs, m_main.Services().urls);
    form.exec();
    return {form.m_login, form.m_psw_hash};
}

int TOnlineDialogs::AskAccessMode()
{
    TFormAccess form(m_main.DialogOwner(), m_main.Services().dialogs);
    form.exec();
    return form.GetModeSelected();
}

bool TOnlineDialogs::EditConnectionSettings()
{
    TFormConnectionSett form(m_main.DialogOwner(), m_main.Services().dialogs);
    form.exec();
    return form.m_credentials_changed;
}

void TOnlineDialogs::ShowGameLink()
{
    TFormGameLink form(m_main.DialogOwner(), m_main.Services(), m_main.Services().urls, m_main.Document().LastQuestion());
    form.exec();
}

void TOnlineDialogs::ShowUpdateReminder(const TUpdateReport &report)
{
    TRemindForm form(m_main.DialogOwner(), m_main.Services().dialogs, m_main.Services().urls);
    form.VerLabel->setText(report.OwnVersion);
    form.ServerLabel->setText(report.Comparison != 0 ? report.ServerVersion : UnknownVersion);
    form.DownloadLabel->setVisible(report.Comparison == 1);
    form.UptodateLabel->setVisible(report.Comparison == 2);
    form.ErrorLabel->setVisible(report.Comparison == 0);
    form.UpdateLink = report.DownloadPage;
    form.exec();
}

void TOnlineDialogs::ShowGamesList(const TCredentials &credentials, const TLoginInfo &account)
{
    TFormOnline form(m_main, credentials, account);
    form.exec();
}
