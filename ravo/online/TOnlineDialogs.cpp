/*
 * Opens each online dialog modally over the main window and turns its result into a plain value
 * for the caller. Each method makes the form on the stack, runs exec, which blocks until the form
 * closes, and then reads the form's fields. The main window supplies the owner widget and the
 * services the forms need.
 */
#include "ravo/online/TOnlineDialogs.h"

#include "ravo/document/TRavoDocument.h"
#include "ravo/online/TFormAccess.h"
#include "ravo/online/TFormConnectionSett.h"
#include "ravo/online/TFormGameLink.h"
#include "ravo/online/TFormLogin.h"
#include "ravo/online/TFormOnline.h"
#include "ravo/online/TLinkLabel.h"
#include "ravo/online/TRemindForm.h"
#include "ravo/shell/IRavoWindow.h"
#include "ravo/shell/TRavoServices.h"

#include <QLabel>

namespace Ravo {

namespace {

const QString UnknownVersion = QStringLiteral("неизвестна");

} // namespace

TCredentials TOnlineDialogs::AskCredentials()
{
    TFormLogin form(m_main.DialogOwner(), m_main.Services().dialogs, m_main.Services().urls);
    form.exec();
    // Login and password hash are returned as the form holds them after exec, whatever way the
    // form was closed.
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
    const TRavoServices services = m_main.Services();
    TFormGameLink form(m_main.DialogOwner(), services.dialogs, services.document, services.urls, services.document.LastQuestion());
    form.exec();
}

void TOnlineDialogs::ShowUpdateReminder(const TUpdateReport &report)
{
    TRemindForm form(m_main.DialogOwner(), m_main.Services().dialogs, m_main.Services().urls);
    form.VerLabel->setText(report.OwnVersion);
    // Comparison 0 shows the error line and the unknown-version text, 1 shows the download link,
    // and 2 shows the up-to-date line. Any other value shows the server's version with none of the
    // three lines.
    form.ServerLabel->setText(report.Comparison != 0 ? report.ServerVersion : UnknownVersion);
    form.DownloadLabel->setVisible(report.Comparison == 1);
    form.UptodateLabel->setVisible(report.Comparison == 2);
    form.ErrorLabel->setVisible(report.Comparison == 0);
    form.UpdateLink = report.DownloadPage;
    form.exec();
}

void TOnlineDialogs::ShowGamesList(const TCredentials &credentials, const TLoginInfo &account)
{
    // The games list needs the whole main window, to open a downloaded game, and not only the
    // owner and services.
    TFormOnline form(m_main, credentials, account);
    form.exec();
}

} // namespace Ravo
