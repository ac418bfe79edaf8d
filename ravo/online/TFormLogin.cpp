/*
 * Collects a game-server login and, once OK passes its checks, returns the login in m_login and a
 * password digest in m_psw_hash. FormShow prefills the login and the stored digest when storing is
 * on. OKButtonClick tells an untouched stored digest from a newly typed password and hashes only
 * the latter. It then writes or clears the stored credentials to match the checkbox. The two link
 * labels open the register and password-reminder pages under the games-server address from the
 * settings.
 */
#include "ravo/online/TFormLogin.h"

#include "core/net/GameServerRequest.h"
#include "core/net/GameServerWire.h"
#include "core/settings/TKelSettings.h"
#include "gui/frame/IDialogServices.h"
#include "ravo/online/OnlineDialogs.h"
#include "ravo/online/TLinkLabel.h"
#include "ravo/online/WebPages.h"
#include "ravo/shell/RavoSettingsKeys.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Ravo {

namespace {

const QString ErrorCaption = QStringLiteral("Авторизация");

} // namespace

TFormLogin::TFormLogin(QWidget *owner, IDialogServices &services, RavoPlatform::IUrlOpener &opener)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services), m_opener(opener)
{
    setWindowTitle(QStringLiteral("Авторизация"));
    auto *group = new QGroupBox(QStringLiteral(" Введите ваши данные "));
    auto *fields = new QFormLayout(group);
    EnterLogin = new QLineEdit;
    EnterPassword = new QLineEdit;
    EnterPassword->setEchoMode(QLineEdit::Password);
    fields->addRow(QStringLiteral("Логин:"), EnterLogin);
    fields->addRow(QStringLiteral("Пароль:"), EnterPassword);
    ConnOptStoreAuth = new QCheckBox(QStringLiteral("Сохранить логин и пароль"));
    fields->addRow(ConnOptStoreAuth);
    auto *links = new QHBoxLayout;
    RegisterLabel = new TLinkLabel(QStringLiteral("Регистрация"));
    ForgotLabel = new TLinkLabel(QStringLiteral("Забыли пароль"));
    links->addWidget(RegisterLabel);
    links->addStretch();
    links->addWidget(ForgotLabel);
    fields->addRow(links);
    EnterLogin->setMinimumWidth(220);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    AddOkCancelButtons(*this, *layout, [this] { OKButtonClick(); });
    connect(RegisterLabel, &TLinkLabel::clicked, this,
            [this] { OpenServerPage(GameServerWire::kRegisterPagePath); });
    connect(ForgotLabel, &TLinkLabel::clicked, this,
            [this] { OpenServerPage(GameServerWire::kPasswordReminderPagePath); });
    FixDialogSize(*this);
    FormShow();
}

void TFormLogin::FormShow()
{
    const TKelSettings &settings = m_services.Settings();
    ConnOptStoreAuth->setChecked(settings.GetBoolParameter(RavoKeys::StoreUser));
    if (ConnOptStoreAuth->isChecked()) {
        EnterLogin->setText(settings.GetStrParameter(RavoKeys::UserName));
        m_shown_digest = settings.GetStrParameter(RavoKeys::UserPassword);
        EnterPassword->setText(m_shown_digest);
    }
    // The login is selected and focused, so typing replaces a prefilled name.
    EnterLogin->selectAll();
    EnterLogin->setFocus();
}

void TFormLogin::Refuse(QLineEdit *field, const QString &message)
{
    m_services.OutMessage(message, ErrorCaption);
    field->setFocus();
}

void TFormLogin::OKButtonClick()
{
    const QString login = EnterLogin->text();
    const QString password = EnterPassword->text();
    // The login is checked before the password, so when both are empty the message and focus go to
    // the login field. An empty login is never accepted, which is what lets an empty m_login mean
    // the dialog was cancelled.
    if (login.isEmpty()) {
        Refuse(EnterLogin, QStringLiteral("Введите логин."));
        return;
    }
    if (password.isEmpty()) {
        Refuse(EnterPassword, QStringLiteral("Введите пароль."));
        return;
    }
    // An unchanged stored digest is sent as it stands; anything else was typed and is hashed. For
    // example, with storage off m_shown_digest is empty, so every password gets hashed.
    const bool stored = !m_shown_digest.isEmpty() && password == m_shown_digest;
    const QString digest = stored ? password : MD5(password);
    TKelSettings &settings = m_services.Settings();
    const bool store = ConnOptStoreAuth->isChecked();
    // Unchecking the box clears the stored name and password; it does not just stop saving them.
    settings.SetBoolParameter(RavoKeys::StoreUser, store);
    settings.SetStrParameter(RavoKeys::UserName, store ? login : QString());
    settings.SetStrParameter(RavoKeys::UserPassword, store ? digest : QString());
    m_login = login;
    m_psw_hash = digest;
    accept();
}

void TFormLogin::OpenServerPage(const QString &path)
{
    // The games-server address is read at click time, so it follows the current setting.
    OpenWebPage(m_opener, m_services,
                JoinServerUrl(m_services.Settings().GetStrParameter(RavoKeys::GamesServerUrl), path));
}

void TFormLogin::FormHelp()
{
    m_services.ShowHelpTopic(OnlineHelp::Login);
}

} // namespace Ravo
