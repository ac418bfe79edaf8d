/*
 * Edits the connection settings in one dialog. The constructor builds the fields, FormShow fills
 * them from the settings, and OKButtonClick checks both server addresses before writing everything
 * back. The address fields start read-only, and Ctrl+M unlocks them through the event filter
 * installed on them. The login and password fields are enabled only while storing credentials is
 * checked. The stored password is a digest: StoreCredentials hashes only a changed password and
 * records any change in m_credentials_changed.
 */
#include "ravo/online/TFormConnectionSett.h"

#include "core/net/GameServerRequest.h"
#include "core/settings/TKelSettings.h"
#include "gui/frame/IDialogServices.h"
#include "ravo/online/OnlineDialogs.h"
#include "ravo/online/WebPages.h"
#include "ravo/shell/RavoSettingsKeys.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Ravo {

TFormConnectionSett::TFormConnectionSett(QWidget *owner, IDialogServices &services)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services)
{
    setWindowTitle(QStringLiteral("Настройки соединения"));

    auto *updates = new QGroupBox(QStringLiteral(" Поиск обновлений "));
    auto *updateFields = new QFormLayout(updates);
    ConnOptCheckUpdates = new QCheckBox(QStringLiteral("Проверять наличие обновлений при запуске программы"));
    ConnOptUpdatesAddress = new QLineEdit;
    updateFields->addRow(ConnOptCheckUpdates);
    updateFields->addRow(QStringLiteral("Адрес сервера обновлений:"), ConnOptUpdatesAddress);

    auto *internet = new QGroupBox(QStringLiteral(" Интернет "));
    auto *internetFields = new QFormLayout(internet);
    ConnOptGamesAddress = new QLineEdit;
    ConnOptStoreAuth = new QCheckBox(QStringLiteral("Сохранять имя пользователя и пароль"));
    EnterLogin = new QLineEdit;
    EnterPassword = new QLineEdit;
    EnterPassword->setEchoMode(QLineEdit::Password);
    internetFields->addRow(QStringLiteral("Адрес сервера игр:"), ConnOptGamesAddress);
    internetFields->addRow(ConnOptStoreAuth);
    internetFields->addRow(QStringLiteral("Логин:"), EnterLogin);
    internetFields->addRow(QStringLiteral("Пароль:"), EnterPassword);
    ConnOptGamesAddress->setMinimumWidth(300);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(updates);
    layout->addWidget(internet);
    AddOkCancelButtons(*this, *layout, [this] { OKButtonClick(); });
    connect(ConnOptStoreAuth, &QCheckBox::clicked, this, &TFormConnectionSett::ConnOptStoreAuthClick);
    // The filter sits on the two address fields only, so Ctrl+M unlocks them only while one of
    // them has keyboard focus.
    ConnOptUpdatesAddress->installEventFilter(this);
    ConnOptGamesAddress->installEventFilter(this);
    FixDialogSize(*this);
    FormShow();
}

void TFormConnectionSett::FormShow()
{
    const TKelSettings &settings = m_services.Settings();
    ConnOptCheckUpdates->setChecked(settings.GetBoolParameter(RavoKeys::RemindAboutUpdates));
    ConnOptUpdatesAddress->setText(settings.GetStrParameter(RavoKeys::UpdatesServerUrl));
    ConnOptStoreAuth->setChecked(settings.GetBoolParameter(RavoKeys::StoreUser));
    ConnOptGamesAddress->setText(settings.GetStrParameter(RavoKeys::GamesServerUrl));
    // Credentials are shown only when they were stored, and the password field then holds the
    // stored digest, not a typed password.
    if (ConnOptStoreAuth->isChecked()) {
        EnterLogin->setText(settings.GetStrParameter(RavoKeys::UserName));
        EnterPassword->setText(settings.GetStrParameter(RavoKeys::UserPassword));
    }
    SetAddressesEditable(false);
    // setChecked does not emit clicked, so the login fields' enabled state is synced by a direct
    // call.
    ConnOptStoreAuthClick();
}

void TFormConnectionSett::ConnOptStoreAuthClick()
{
    EnterLogin->setEnabled(ConnOptStoreAuth->isChecked());
    EnterPassword->setEnabled(ConnOptStoreAuth->isChecked());
}

void TFormConnectionSett::SetAddressesEditable(bool editable)
{
    for (QLineEdit *address : {ConnOptUpdatesAddress, ConnOptGamesAddress}) {
        address->setReadOnly(!editable);
        QPalette colours = address->palette();
        // A read-only address takes the button colour as its background, so locked fields look
        // different from editable ones.
        colours.setColor(QPalette::Base, palette().color(editable ? QPalette::Base : QPalette::Button));
        address->setPalette(colours);
    }
}

bool TFormConnectionSett::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Exactly Ctrl with no other modifier; the key is consumed, so the field never receives
        // it.
        if (key->key() == Qt::Key_M && key->modifiers() == Qt::ControlModifier) {
            SetAddressesEditable(true);
            return true;
        }
    }
    return TFormTransmitter::eventFilter(watched, event);
}

void TFormConnectionSett::OKButtonClick()
{
    // Both addresses are checked even while they are locked. The first bad one keeps the dialog
    // open with focus on it, and nothing is saved.
    for (QLineEdit *address : {ConnOptUpdatesAddress, ConnOptGamesAddress}) {
        if (!IsWebAddress(address->text())) {
            m_services.OutMessage(QStringLiteral("Адрес сервера должен начинаться с http:// или https://."),
                                  windowTitle());
            address->setFocus();
            return;
        }
    }
    TKelSettings &settings = m_services.Settings();
    settings.SetBoolParameter(RavoKeys::RemindAboutUpdates, ConnOptCheckUpdates->isChecked());
    settings.SetStrParameter(RavoKeys::UpdatesServerUrl, ConnOptUpdatesAddress->text().trimmed());
    settings.SetBoolParameter(RavoKeys::StoreUser, ConnOptStoreAuth->isChecked());
    settings.SetStrParameter(RavoKeys::GamesServerUrl, ConnOptGamesAddress->text().trimmed());
    StoreCredentials();
    accept();
}

void TFormConnectionSett::StoreCredentials()
{
    TKelSettings &settings = m_services.Settings();
    // With storage off, both stored values are wiped and nothing else is done.
    if (!ConnOptStoreAuth->isChecked()) {
        settings.SetStrParameter(RavoKeys::UserName, QString());
        settings.SetStrParameter(RavoKeys::UserPassword, QString());
        return;
    }
    // Each credential is written, and the change flag raised, only when it differs from what is
    // stored.
    if (EnterLogin->text() != settings.GetStrParameter(RavoKeys::UserName)) {
        settings.SetStrParameter(RavoKeys::UserName, EnterLogin->text());
        m_credentials_changed = true;
    }
    const QString password = EnterPassword->text();
    // The field was filled with the stored digest, so an untouched field equals it and is not
    // hashed again. For example, leaving the field as shown changes nothing, while typing a new
    // password stores MD5 of the new text.
    if (password != settings.GetStrParameter(RavoKeys::UserPassword)) {
        // An emptied field forgets the password rather than storing the digest of nothing.
        settings.SetStrParameter(RavoKeys::UserPassword, password.isEmpty() ? QString() : MD5(password));
        m_credentials_changed = true;
    }
}

void TFormConnectionSett::FormHelp()
{
    m_services.ShowHelpTopic(OnlineHelp::Connection);
}

} // namespace Ravo
