/*
 * Tests for the online dialogs: login, access mode, connection settings, game link and the remind
 * form. Each dialog is built on FakeRavoServices, shown, and driven with QTest clicks and key
 * presses. The tests then check what it left in the fake settings, in its public fields, in the
 * messages the services collected, or in the addresses TRecordingOpener recorded. Table-driven
 * tests make a fresh services object, opener and dialog for each case, so nothing carries from one
 * case to the next, and SCOPED_TRACE names the failing case.
 */
#include "core/net/GameServerRequest.h"
#include "ravo/online/TFormAccess.h"
#include "ravo/online/TFormConnectionSett.h"
#include "ravo/online/TFormGameLink.h"
#include "ravo/online/TFormLogin.h"
#include "ravo/online/TLinkLabel.h"
#include "ravo/online/TRemindForm.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "tests/ravo/online/ClickOk.h"
#include "tests/support/gui/ScriptedServices.h"
#include "tests/support/gui/TypeText.h"

#include "tests/ravo/support/FakeRavoServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Ravo;

namespace {

// The password digest put into the settings as already stored. Cases compare against it to tell a
// stored password sent untouched from one typed anew.
const QString StoredDigest = MD5(QStringLiteral("old"));

// With store set, the settings hold the flag, the login ivan and StoredDigest; without it, the
// flag is off and both strings are empty.
void StoreCredentials(FakeRavoServices &services, bool store)
{
    TKelSettings &settings = services.Settings();
    settings.SetBoolParameter(RavoKeys::StoreUser, store);
    settings.SetStrParameter(RavoKeys::UserName, store ? QStringLiteral("ivan") : QString());
    settings.SetStrParameter(RavoKeys::UserPassword, store ? StoredDigest : QString());
    // Set in both branches because the register, remind and game?id= addresses checked later are
    // this base with a path appended.
    settings.SetStrParameter(RavoKeys::GamesServerUrl, QStringLiteral("https://games.example/ravo/"));
}

} // namespace

// What the login dialog sends and what it leaves stored, for each way of filling it.
TEST(TFormLoginTest, SendsAndStoresOnlyDigests)
{
    const QString newDigest = MD5(QStringLiteral("new"));
    // storedBefore picks the branch of StoreCredentials, sent is the expected m_psw_hash after OK,
    // and storedAfter is the expected UserPassword setting.
    const struct
    {
        const char *name;
        bool storedBefore;
        const char *typedPassword; // nullptr: the field as shown
        bool tick;
        QString sent;
        QString storedAfter;
    } cases[] = {
        {"stored, untouched", true, nullptr, true, StoredDigest, StoredDigest},
        {"stored, new password", true, "new", true, newDigest, newDigest},
        {"stored, box unticked", true, nullptr, false, StoredDigest, QString()},
        {"nothing stored, box ticked", false, "new", true, newDigest, newDigest},
        {"nothing stored, box left", false, "new", false, newDigest, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeRavoServices services;
        TRecordingOpener opener;
        StoreCredentials(services, c.storedBefore);
        TFormLogin form(nullptr, services, opener);
        form.show();
        // With nothing stored the login field starts empty, so it is typed here; m_login is then
        // ivan on both paths.
        if (!c.storedBefore)
            QTest::keyClicks(form.EnterLogin, QStringLiteral("ivan"));
        if (c.typedPassword)
            Retype(form.EnterPassword, QString::fromUtf8(c.typedPassword));
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one.
        if (form.ConnOptStoreAuth->isChecked() != c.tick)
            QTest::mouseClick(form.ConnOptStoreAuth, Qt::LeftButton);
        ClickOk(form);

        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(form.m_login, QStringLiteral("ivan"));
        // Every expected value is a digest: in the untouched case the stored digest goes out as it
        // is, without being hashed again.
        EXPECT_EQ(form.m_psw_hash, c.sent);
        const TKelSettings &settings = services.Settings();
        EXPECT_EQ(settings.GetBoolParameter(RavoKeys::StoreUser), c.tick);
        EXPECT_EQ(settings.GetStrParameter(RavoKeys::UserPassword), c.storedAfter);
        // The login is kept only when the box is ticked, just as the password is.
        EXPECT_EQ(settings.GetStrParameter(RavoKeys::UserName), c.tick ? QStringLiteral("ivan") : QString());
    }
}

// The first OK has both fields empty, and the second has a login but no password; each is refused
// with its own message.
TEST(TFormLoginTest, RefusesEmptyFieldsAndCancelsWithoutLogin)
{
    FakeRavoServices services;
    TRecordingOpener opener;
    StoreCredentials(services, false);
    TFormLogin form(nullptr, services, opener);
    form.show();
    ClickOk(form);
    QTest::keyClicks(form.EnterLogin, QStringLiteral("ivan"));
    ClickOk(form);
    EXPECT_EQ(services.Messages, (QStringList{QStringLiteral("Введите логин."), QStringLiteral("Введите пароль.")}));
    // A refused OK leaves the dialog open; only Cancel hides it, and it sets no login.
    EXPECT_TRUE(form.isVisible());
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("CancelButton")), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.m_login.isEmpty());

    // With the base games.example/ravo/, the two labels open base + register and base + remind, in
    // the order clicked.
    QTest::mouseClick(form.RegisterLabel, Qt::LeftButton);
    QTest::mouseClick(form.ForgotLabel, Qt::LeftButton);
    EXPECT_EQ(opener.opened, (QList<QUrl>{QUrl(QStringLiteral("https://games.example/ravo/register")),
                                          QUrl(QStringLiteral("https://games.example/ravo/remind"))}));
}

TEST(TFormAccessTest, OkGivesTheCheckedModeAndCancelNone)
{
    // closed clicks Mode2 before closing, ok picks OK over Escape, and mode is the expected
    // GetModeSelected: 1 untouched, 2 after Mode2, 0 after Escape.
    const struct
    {
        bool closed;
        bool ok;
        int mode;
    } cases[] = {{false, true, 1}, {true, true, 2}, {true, false, 0}};
    for (const auto &c : cases) {
        FakeRavoServices services;
        TFormAccess form(nullptr, services);
        form.show();
        if (c.closed)
            QTest::mouseClick(form.Mode2, Qt::LeftButton, {}, QPoint(6, form.Mode2->height() / 2));
        if (c.ok)
            ClickOk(form);
        else
            QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_EQ(form.GetModeSelected(), c.mode);
    }
}

// What the connection settings store for each change of the credentials.
TEST(TFormConnectionSettTest, StoresCredentialDigestsAndTellsOfAChange)
{
    // A null login or password leaves that field as shown; untick clicks the store box; changed is
    // the expected m_credentials_changed.
    const struct
    {
        const char *name;
        bool untick;
        const char *login;    // nullptr: untouched
        const char *password; // nullptr: untouched
        QString storedName;
        QString storedDigest;
        bool changed;
    } cases[] = {
        {"untouched", false, nullptr, nullptr, QStringLiteral("ivan"), StoredDigest, false},
        {"new login", false, "petr", nullptr, QStringLiteral("petr"), StoredDigest, true},
        {"new password", false, nullptr, "new", QStringLiteral("ivan"), MD5(QStringLiteral("new")), true},
        {"password cleared", false, nullptr, "", QStringLiteral("ivan"), QString(), true},
        {"box unticked", true, nullptr, nullptr, QString(), QString(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeRavoServices services;
        StoreCredentials(services, true);
        TFormConnectionSett form(nullptr, services);
        form.show();
        if (c.login)
            Retype(form.EnterLogin, QString::fromUtf8(c.login));
        if (c.password)
            Retype(form.EnterPassword, QString::fromUtf8(c.password));
        if (c.untick) {
            QTest::mouseClick(form.ConnOptStoreAuth, Qt::LeftButton);
            // Unticking the store box disables the password field.
            EXPECT_FALSE(form.EnterPassword->isEnabled());
        }
        ClickOk(form);
        EXPECT_EQ(form.result(), QDialog::Accepted);
        const TKelSettings &settings = services.Settings();
        EXPECT_EQ(settings.GetStrParameter(RavoKeys::UserName), c.storedName);
        EXPECT_EQ(settings.GetStrParameter(RavoKeys::UserPassword), c.storedDigest);
        // Only an edit of the login or password counts as a change: an unticked box clears both
        // stored values yet reports none.
        EXPECT_EQ(form.m_credentials_changed, c.changed);
    }
}

// The games address starts read-only, is unlocked by Ctrl+M, and is saved only if it is a web
// address.
TEST(TFormConnectionSettTest, AddressesOpenWithCtrlMAndMustBeWebAddresses)
{
    FakeRavoServices services;
    StoreCredentials(services, true);
    TFormConnectionSett form(nullptr, services);
    form.show();
    // Typing into the read-only field leaves the stored address unchanged.
    QTest::keyClicks(form.ConnOptGamesAddress, QStringLiteral("x"));
    EXPECT_EQ(form.ConnOptGamesAddress->text(), QStringLiteral("https://games.example/ravo/"));
    // Ctrl+M is sent to the updates address field, yet it unlocks the games address field.
    QTest::keyClick(form.ConnOptUpdatesAddress, Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(form.ConnOptGamesAddress->isReadOnly());
    // A file address is refused with one message; the dialog stays open and the setting keeps its
    // old value.
    Retype(form.ConnOptGamesAddress, QStringLiteral("file:///etc/passwd"));
    ClickOk(form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(services.Messages.size(), 1);
    EXPECT_EQ(services.Settings().GetStrParameter(RavoKeys::GamesServerUrl), QStringLiteral("https://games.example/ravo/"));
    Retype(form.ConnOptGamesAddress, QStringLiteral("http://other.example"));
    ClickOk(form);
    EXPECT_EQ(services.Settings().GetStrParameter(RavoKeys::GamesServerUrl), QStringLiteral("http://other.example"));
}

TEST(TFormGameLinkTest, LinksOpenAndCopy)
{
    FakeRavoServices services;
    StoreCredentials(services, false);
    // Online id 321 gives the link base + game?id=321.
    services.EditGame([&](auto &game) { game.SetOnlineId(321); });
    services.Document.SetOfficialOnly(true);
    services.Settings().SetIntParameter(RavoKeys::RatingType, 1);
    services.Settings().SetBoolParameter(RavoKeys::HiRating, true);
    services.Settings().SetBoolParameter(RavoKeys::SortByRating, false);
    TRecordingOpener opener;
    // The last argument, 12, appears in the extended link as last=12.
    TFormGameLink form(nullptr, services, services.Document, opener, 12);
    form.show();
    const QString link = QStringLiteral("https://games.example/ravo/game?id=321");
    EXPECT_EQ(form.OutLink->text(), link);
    // From the settings set above: RatingType 1 gives rating=1, HiRating gives hard=1,
    // SortByRating false gives sort=0, and official-only gives official=1. group and tour are set
    // nowhere here and show 0.
    EXPECT_EQ(form.OutLink2->text(),
              link + QStringLiteral("&last=12&group=0&tour=0&rating=1&hard=1&sort=0&official=1"));
    QTest::mouseClick(form.ButtonOpen2, Qt::LeftButton);
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(form.OutLink2->text())});
    // Copy puts the plain link on the clipboard, not the extended one.
    QTest::mouseClick(form.ButtonCopy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), link);
}

TEST(TRemindFormTest, DownloadLineOpensOnlyAWebPage)
{
    FakeRavoServices services;
    TRecordingOpener opener;
    TRemindForm form(nullptr, services, opener);
    form.show();
    // Clicked with a javascript address, the label opens nothing; only the https address that
    // follows reaches the opener.
    form.UpdateLink = QStringLiteral("javascript:alert(1)");
    QTest::mouseClick(form.DownloadLabel, Qt::LeftButton);
    form.UpdateLink = QStringLiteral("https://updates.example/updates/download");
    QTest::mouseClick(form.DownloadLabel, Qt::LeftButton);
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(form.UpdateLink)});
}

// With no browser to show a page, each of the four web pages says so and gives its address, so
// that the user can open it himself; the dialog stays open.
TEST(OnlineDialogsTest, APageNoBrowserOpensIsReportedWithItsAddress)
{
    // make builds the dialog on the case's services and opener, and click presses the control that
    // opens the page.
    struct TCase
    {
        const char *page;
        std::function<std::unique_ptr<QDialog>(FakeRavoServices &, TRecordingOpener &)> make;
        std::function<void(QDialog &)> click;
    };
    const TCase cases[] = {
        {"https://games.example/ravo/register",
         [](auto &s, auto &o) { return std::make_unique<TFormLogin>(nullptr, s, o); },
         [](QDialog &d) { QTest::mouseClick(static_cast<TFormLogin &>(d).RegisterLabel, Qt::LeftButton); }},
        {"https://games.example/ravo/remind",
         [](auto &s, auto &o) { return std::make_unique<TFormLogin>(nullptr, s, o); },
         [](QDialog &d) { QTest::mouseClick(static_cast<TFormLogin &>(d).ForgotLabel, Qt::LeftButton); }},
        {"https://games.example/ravo/game?id=321",
         [](auto &s, auto &o) { return std::make_unique<TFormGameLink>(nullptr, s, s.Document, o, 0); },
         [](QDialog &d) { QTest::mouseClick(static_cast<TFormGameLink &>(d).ButtonOpen, Qt::LeftButton); }},
        {"https://updates.example/updates/download",
         [](auto &s, auto &o) {
             // UpdateLink is set before the click, which opens whatever address it holds.
             auto form = std::make_unique<TRemindForm>(nullptr, s, o);
             form->UpdateLink = QStringLiteral("https://updates.example/updates/download");
             return form;
         },
         [](QDialog &d) { QTest::mouseClick(static_cast<TRemindForm &>(d).DownloadLabel, Qt::LeftButton); }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.page);
        FakeRavoServices services;
        StoreCredentials(services, false);
        // The online id is needed only by the game link case, but setting it is harmless for the
        // others.
        services.EditGame([&](auto &game) { game.SetOnlineId(321); });
        TRecordingOpener opener;
        // With opens false the opener records the address but reports that no browser took it.
        opener.opens = false;
        std::unique_ptr<QDialog> form = c.make(services, opener);
        form->show();
        c.click(*form);
        // The address was still offered to the opener once before the failure was reported.
        EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(QString::fromLatin1(c.page))});
        ASSERT_EQ(services.Messages.size(), 1);
        EXPECT_TRUE(services.Messages.constFirst().startsWith(QStringLiteral("Не удалось открыть страницу")));
        EXPECT_TRUE(services.Messages.constFirst().contains(QString::fromLatin1(c.page)));
        EXPECT_TRUE(form->isVisible());

        // The same click again, now with opens true, must add no second message.
        opener.opens = true;
        c.click(*form);
        EXPECT_EQ(services.Messages.size(), 1) << "a page the browser took says nothing";
    }
}

TEST(OnlineDialogsTest, F1OpensTheDialogsOwnPage)
{
    struct TCase
    {
        const char *topic;
        std::function<std::unique_ptr<QDialog>(FakeRavoServices &, TRecordingOpener &)> make;
    };
    const TCase cases[] = {
        {"login.html", [](auto &s, auto &o) { return std::make_unique<TFormLogin>(nullptr, s, o); }},
        {"access.html", [](auto &s, auto &) { return std::make_unique<TFormAccess>(nullptr, s); }},
        {"connection.html", [](auto &s, auto &) { return std::make_unique<TFormConnectionSett>(nullptr, s); }},
        {"gamelink.html", [](auto &s, auto &o) { return std::make_unique<TFormGameLink>(nullptr, s, s.Document, o, 0); }},
        {"remind.html", [](auto &s, auto &o) { return std::make_unique<TRemindForm>(nullptr, s, o); }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.topic);
        FakeRavoServices services;
        TRecordingOpener opener;
        std::unique_ptr<QDialog> form = c.make(services, opener);
        form->show();
        // F1 must request exactly one help topic, the one named for this dialog.
        QTest::keyClick(form.get(), Qt::Key_F1);
        EXPECT_EQ(services.HelpTopics, QStringList{QString::fromLatin1(c.topic)});
    }
}
