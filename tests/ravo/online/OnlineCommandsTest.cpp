// The main window's online commands against the loopback server, driven through the ribbon and
// the real dialogs.

#include "tests/ravo/online/ClickOk.h"
#include "tests/ravo/support/MainWindowFixture.h"

#include "core/document/TUndoRedo.h"
#include "core/formats/TByteStream.h"
#include "core/net/CompareVersions.h"
#include "core/net/Download.h"
#include "core/net/GameServerRequest.h"
#include "core/net/GameServerWire.h"
#include "core/settings/CommandLine.h"
#include "core/settings/TKelSettings.h"
#include "core/text/TransCodes.h"
#include "gui/dialogs/TFormWait.h"
#include "platform/FileVersion.h"
#include "ravo/online/GameLinks.h"
#include "ravo/online/TFormAccess.h"
#include "ravo/online/TFormConnectionSett.h"
#include "ravo/online/TFormGameLink.h"
#include "ravo/online/TFormLogin.h"
#include "ravo/online/TLinkLabel.h"
#include "ravo/online/TOnlineDialogs.h"
#include "ravo/online/TRemindForm.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TOnlineCommands.h"
#include "ravo/shell/TRibbon.h"
#include "tests/support/core/LoopbackHttpServer.h"
#include "tests/support/core/NoRouteNetwork.h"
#include "tests/support/core/ShortTransferLimits.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/RealDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <optional>

using namespace Ravo;

using namespace RavoPlatform;
namespace W = GameServerWire;

namespace {

// The credentials the driver types into the login dialog. The tests expect Digest, the MD5 of the
// password, in request tokens and in the settings file, and they check that the password itself
// never appears in either.
const QString Login = QStringLiteral("ivan");
const QString Password = QStringLiteral("secret");
const QString Digest = MD5(Password);
// OnlinePage is the ribbon tab that StartOnline selects. Click presses only visible buttons, so
// the online commands must be on the shown tab. UpdatePanel indexes the status bar panel for
// PanelText and the status bar's direct QLabel children.
constexpr int OnlinePage = 3;
constexpr int UpdatePanel = 5;

// Builds a reply declared as UTF-8 XML, the form the game server's answers take. Status, kind and
// delay keep the Reply defaults.
LoopbackHttpServer::Reply Xml(const QByteArray &body)
{
    LoopbackHttpServer::Reply reply;
    reply.contentType = "text/xml";
    reply.charset = "utf-8";
    reply.body = body;
    return reply;
}


// Answers every online dialog that comes up while it lives, the way a person would, and counts
// them.
class TDialogDriver : public QObject
{
public:
    // The timer is parented to the driver, so it dies with it. Polling every 10 ms reaches dialogs
    // shown in nested modal loops, which the test body cannot reach while the click that opened
    // them is still running.
    TDialogDriver()
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &TDialogDriver::Look);
        timer->start(10);
    }

    // Types the login and the password (when given) and sets the store box.
    std::function<void(TFormLogin &)> onLogin = [](TFormLogin &form) { ClickOk(form); };
    // Selects the access radio button. 1 clicks Mode1 and 2 clicks Mode2; the save tests expect
    // field "a" to be "2" with the default.
    int accessMode = 2; // 0: the question is cancelled
    // By default the settings dialog is cancelled and the link dialog confirmed. The login dialog
    // is confirmed as it comes up, so stored credentials pass unchanged.
    std::function<void(TFormConnectionSett &)> onSettings = [](TFormConnectionSett &form) { form.reject(); };
    std::function<void(TFormGameLink &)> onLink = [](TFormGameLink &form) { ClickOk(form); };
    // Empty by default. A wait dialog is then left to run, and Look keeps re-examining it until a
    // handler is set.
    std::function<void(TFormWait &)> onWait;

    // Each counter goes up once per dialog, before its handler runs, so a test can tell whether a
    // command asked at all.
    int logins = 0;
    int accesses = 0;
    int settings = 0;
    int links = 0;
    // What each reminder showed: its server version and the one line shown.
    QStringList reminders;

private:
    // A dialog stays the active modal widget over many ticks. Remembering it in m_last makes each
    // handler run once per dialog rather than every 10 ms.
    void Look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_last)
            return;
        m_last = modal;
        if (auto *login = qobject_cast<TFormLogin *>(modal)) {
            ++logins;
            onLogin(*login);
        } else if (auto *access = qobject_cast<TFormAccess *>(modal)) {
            ++accesses;
            if (accessMode == 0) {
                access->reject();
                return;
            }
            // Clicks near the left edge at mid height, where the indicator sits in a left-to-right
            // layout, instead of QTest's default centre.
            QRadioButton *mode = accessMode == 1 ? access->Mode1 : access->Mode2;
            QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(6, mode->height() / 2));
            ClickOk(*access);
        } else if (auto *sett = qobject_cast<TFormConnectionSett *>(modal)) {
            ++settings;
            onSettings(*sett);
        } else if (auto *link = qobject_cast<TFormGameLink *>(modal)) {
            ++links;
            onLink(*link);
        } else if (auto *remind = qobject_cast<TRemindForm *>(modal)) {
            reminders.append(remind->ServerLabel->text() + QLatin1Char('|') + ShownLine(*remind));
            ClickOk(*remind);
        } else if (auto *wait = qobject_cast<TFormWait *>(modal); wait && onWait) {
            onWait(*wait);
        } else {
            // Forgetting an unrecognised modal lets a later tick handle it. Message boxes from the
            // prompter or PressInMessageBox are not handled here.
            m_last = nullptr; // not one of ours yet: look again
        }
    }

    // Returns the text of the first visible label, in the order download, up to date, error, or an
    // empty string when all three are hidden. The cast gives the braced list a single element
    // type, QLabel *, that the other labels convert to.
    static QString ShownLine(const TRemindForm &form)
    {
        for (const QLabel *line : {static_cast<QLabel *>(form.DownloadLabel), form.UptodateLabel, form.ErrorLabel})
            if (!line->isHidden())
                return line->text();
        return {};
    }

    // QPointer becomes null when the dialog is destroyed, so a later dialog never compares equal
    // to a dead one.
    QPointer<QWidget> m_last;
};

// Selecting all before typing replaces any prefilled login. The password is selected and erased
// with Backspace first, so no earlier value survives. The store box is clicked only when its state
// differs, which keeps the change going through the real widget. The form is returned so the call
// can be passed to ClickOk.
TFormLogin &TypeCredentials(TFormLogin &form, bool store)
{
    form.EnterLogin->selectAll();
    QTest::keyClicks(form.EnterLogin, Login);
    form.EnterPassword->selectAll();
    QTest::keyClick(form.EnterPassword, Qt::Key_Backspace);
    QTest::keyClicks(form.EnterPassword, Password);
    if (form.ConnOptStoreAuth->isChecked() != store)
        QTest::mouseClick(form.ConnOptStoreAuth, Qt::LeftButton);
    return form;
}

// The plain token of a request: it must carry the login and the digest, never the password.
bool TokenCarries(const QString &scrambled, const QString &login, const QString &digest)
{
    // Unscrambles the token and requires both the login and the digest in it, with the password
    // absent.
    const QString plain = UnscrambleText(scrambled);
    return plain.contains(login) && plain.contains(digest) && !plain.contains(Password);
}

// Keeps the names in request order, so a test can compare the exact sequence, such as t, q, g, a.
QStringList Names(const std::vector<std::pair<QString, QString>> &fields)
{
    QStringList names;
    for (const auto &field : fields)
        names.append(field.first);
    return names;
}

// Returns the first value with that name. An absent field reads as an empty string, the same as an
// empty value.
QString Field(const std::vector<std::pair<QString, QString>> &fields, const QString &name)
{
    for (const auto &field : fields)
        if (field.first == name)
            return field.second;
    return {};
}

class OnlineCommandsTest : public MainWindowFixture
{
protected:
    // m_server plays the game and updates servers, and m_network only answers the connection test.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(m_server.Start());
        ASSERT_TRUE(m_network.Start());
        // The lambda reads m_connected each time it runs. When the flag is false, the worker
        // starts without a URL and reaches no server, which the update check reports as no
        // connection.
        m_connectivity = [this] {
            // The connection test answers as the network is: a request that reaches a server
            // or none at all.
            auto worker = std::make_unique<TDownloadThread>(TDownloadThread::GetOrPostRequest);
            if (m_connected)
                worker->SetURL(m_network.Url());
            worker->Start();
            return worker;
        };
    }

    // Both server URLs point at m_server. Updates live under /upd/, so RequestsTo can separate
    // update requests from game requests. Reminders are switched off so no automatic check starts
    // on its own; tests that need one turn them back on. TOnlineDialogs makes the real online
    // dialogs appear for the driver.
    TFormMain &StartOnline()
    {
        TFormMain &window = Start();
        TKelSettings &settings = window.Settings();
        settings.SetStrParameter(RavoKeys::GamesServerUrl, m_server.Url());
        settings.SetStrParameter(RavoKeys::UpdatesServerUrl, m_server.Url(QStringLiteral("/upd/")));
        settings.SetBoolParameter(RavoKeys::RemindAboutUpdates, false);
        window.SetOnlineDialogs(std::make_unique<TOnlineDialogs>(window));
        window.show();
        window.Ribbon().Tabs()->setCurrentIndex(OnlinePage);
        return window;
    }

    void StartGame(TFormMain &window)
    {
        const auto game = MakeGame({3}, {"110", "011"});
        // Opens a copy of a small test game, with a comment, as the document that the save tests
        // send.
        window.Document().OpenGame(game->GetCopy(), {.comment = QStringLiteral("Новая игра")});
    }

    // Looks through the ribbon's tool buttons for a visible one bound to the action, so the
    // command goes through the same widget a person clicks. A missing button is a non-fatal
    // failure, and the test goes on.
    static void Click(TFormMain &window, QAction *action)
    {
        for (QToolButton *button : window.Ribbon().findChildren<QToolButton *>()) {
            if (button->defaultAction() == action && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button for " << action->objectName().toStdString();
    }

    // Matches by prefix on the request target, so a query string after the path still counts.
    // Requests come back in the order they arrived.
    std::vector<LoopbackHttpServer::Request> RequestsTo(const QString &path) const
    {
        std::vector<LoopbackHttpServer::Request> found;
        for (const LoopbackHttpServer::Request &request : m_server.Requests())
            if (QString::fromUtf8(request.target).startsWith(path))
                found.push_back(request);
        return found;
    }

    // Writes what a ticked store box leaves behind, the digest rather than the password. With it,
    // the driver's default login handler just confirms the prefilled dialog.
    void StoreCredentials(TFormMain &window)
    {
        TKelSettings &settings = window.Settings();
        settings.SetBoolParameter(RavoKeys::StoreUser, true);
        settings.SetStrParameter(RavoKeys::UserName, Login);
        settings.SetStrParameter(RavoKeys::UserPassword, Digest);
    }

    // Waits until the update check has ended.
    static bool CheckEnds(TFormMain &window)
    {
        // qWaitFor keeps processing events while it polls, so the check can finish. It gives up
        // after 10 s and returns false.
        return QTest::qWaitFor([&window] { return !window.Online()->UpdateCheck().IsRunning(); }, 10000);
    }

    LoopbackHttpServer m_server;
    LoopbackHttpServer m_network;
    bool m_connected = true;
    // The driver lives as long as the fixture, so every dialog in a test is answered.
    TDialogDriver m_driver;
};

// The leading slash makes these match request targets, which begin with one.
const QString SavePath = QLatin1Char('/') + W::kSavePath;
const QString LoginPath = QLatin1Char('/') + W::kLoginPath;

} // namespace

// (a), (b): a new game goes on the server after the login and the access question; the second
// save sends only the changes of a game the server knows.
TEST_F(OnlineCommandsTest, SaveOfANewGameThenOfItsChange)
{
    TFormMain &window = StartOnline();
    StartGame(window);
    // The game's byte image before the save. The unscrambled "g" field must equal it exactly.
    const QString image = window.Game().GetByteStream()->GetString();
    const int steps = window.History().GetStepCount();
    // Ticks the store box, so the second save sends the same credentials with no login dialog.
    m_driver.onLogin = [](TFormLogin &form) { ClickOk(TypeCredentials(form, true)); };
    // Queued replies answer the next requests in order; this one gives the new game id 321.
    m_server.QueueReply(Xml("<saved id=\"321\"/>"));
    Click(window, window.Actions().ActSaveOnline);

    EXPECT_EQ(m_driver.logins, 1);
    EXPECT_EQ(m_driver.accesses, 1);
    const auto saves = RequestsTo(SavePath);
    ASSERT_EQ(saves.size(), 1u);
    const auto fields = LoopbackHttpServer::FormFields(saves[0].body);
    EXPECT_EQ(Names(fields), (QStringList{QStringLiteral("t"), QStringLiteral("q"), QStringLiteral("g"),
                                          QStringLiteral("a")}));
    // "2" is the mode of Mode2, which the driver clicks by default.
    EXPECT_EQ(Field(fields, QStringLiteral("a")), QStringLiteral("2"));
    EXPECT_TRUE(TokenCarries(Field(fields, QStringLiteral("q")), Login, Digest));
    EXPECT_EQ(UnscrambleText(Field(fields, QStringLiteral("g"))), image);
    // The request identifies itself as "Ravo/" followed by the program's version.
    EXPECT_EQ(QString::fromUtf8(saves[0].Header("user-agent")), QStringLiteral("Ravo/") + ProgramVersion());

    EXPECT_EQ(window.Game().GetOnlineId(), 321);
    // The save adds one history step. The undo menu then lists as many entries as the history had
    // before the save.
    EXPECT_EQ(window.History().GetStepCount(), steps + 1);
    EXPECT_EQ(window.Ribbon().UndoMenu->actions().size(), steps);
    EXPECT_TRUE(window.History().IsLastStepSaved2());
    EXPECT_TRUE(window.Actions().ActShowLink->isEnabled());
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    EXPECT_TRUE(m_prompter.questions.isEmpty());

    // (b) A changed game: access 0, no dialog, no further undo step for the same id.
    auto changed = window.Document().GameCopy();
    changed->SetGameName(QStringLiteral("Вторая"));
    window.Document().CommitEdit(*changed, QStringLiteral("Правка"));
    ASSERT_TRUE(window.Actions().ActSaveOnline->isEnabled());
    // notice="1" makes the client show one message, counted below.
    m_server.QueueReply(Xml("<saved id=\"321\" notice=\"1\"/>"));
    Click(window, window.Actions().ActSaveOnline);
    // Neither counter moves: the stored credentials go again, and a game with a known id asks no
    // access question.
    EXPECT_EQ(m_driver.logins, 1);
    EXPECT_EQ(m_driver.accesses, 1);
    ASSERT_EQ(RequestsTo(SavePath).size(), 2u);
    const auto second = LoopbackHttpServer::FormFields(RequestsTo(SavePath)[1].body);
    EXPECT_EQ(Field(second, QStringLiteral("a")), QStringLiteral("0"));
    EXPECT_TRUE(TokenCarries(Field(second, QStringLiteral("q")), Login, Digest));
    // steps + 2 counts the first save and the edit, so the second save, which kept id 321, added
    // no step.
    EXPECT_EQ(window.History().GetStepCount(), steps + 2);
    EXPECT_TRUE(window.History().IsLastStepSaved2());
    EXPECT_EQ(m_prompter.messages.size(), 1); // the server's notice

    // The settings file keeps the digest, never the password.
    m_prompter.answers = {TAnswer::No};
    ASSERT_TRUE(Close());
    QFile file(ConfigFolder() + QStringLiteral("settings.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The settings file is read as UTF-16LE text before it is searched.
    const QString stored = QStringDecoder(QStringDecoder::Utf16LE).decode(file.readAll());
    EXPECT_TRUE(stored.contains(Digest));
    EXPECT_FALSE(stored.contains(Password));
}

// (c) Once accepted, the stored credentials go again with the repeat after a refusal; a reply
// that cannot be read asks for the login again and says that the game may be stored already.
TEST_F(OnlineCommandsTest, RepeatsTakeTheStoredCredentialsUntilAReplyCannotBeRead)
{
    TFormMain &window = StartOnline();
    StartGame(window);
    // Stored credentials are not yet accepted here, so the driver still sees the login dialog on
    // each try, confirming it as filled.
    StoreCredentials(window);
    const auto change = [&window](const QString &name) {
        auto changed = window.Document().GameCopy();
        changed->SetGameName(name);
        window.Document().CommitEdit(*changed, QStringLiteral("Правка"));
    };
    // Before any success the repeat asks for the login again, but the access only once.
    m_server.QueueReply(Xml("<error message=\"Нет связи с базой\"/>"));
    // The second reply answers the repeat that the queued Yes asks for after the error.
    m_server.QueueReply(Xml("<saved id=\"7\"/>"));
    m_prompter.answers = {TAnswer::Yes};
    Click(window, window.Actions().ActSaveOnline);
    // Two logins, for the first try and the repeat, but only one access question for the game.
    EXPECT_EQ(m_driver.logins, 2);
    EXPECT_EQ(m_driver.accesses, 1);
    EXPECT_EQ(window.Game().GetOnlineId(), 7);

    // After a success the repeat reuses the credentials, so the login count stays at 2.
    change(QStringLiteral("Вторая"));
    m_server.QueueReply(Xml("<error message=\"Сервер занят\"/>"));
    m_server.QueueReply(Xml("<saved id=\"7\"/>"));
    m_prompter.answers = {TAnswer::Yes};
    Click(window, window.Actions().ActSaveOnline);
    EXPECT_EQ(m_driver.logins, 2);
    EXPECT_EQ(m_driver.accesses, 1);
    ASSERT_EQ(m_prompter.questions.size(), 2);
    // The question starts with the server's own message, followed by a newline.
    EXPECT_TRUE(m_prompter.questions[1].startsWith(QStringLiteral("Сервер занят\n")));
    const auto saves = RequestsTo(SavePath);
    ASSERT_EQ(saves.size(), 4u);
    // The new game goes twice with access 2. Once id 7 is known, both requests go with 0.
    const QStringList modes{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")};
    for (size_t i = 0; i < saves.size(); ++i) {
        const auto fields = LoopbackHttpServer::FormFields(saves[i].body);
        EXPECT_TRUE(TokenCarries(Field(fields, QStringLiteral("q")), Login, Digest));
        EXPECT_EQ(Field(fields, QStringLiteral("a")), modes[int(i)]);
    }
    EXPECT_TRUE(window.History().IsLastStepSaved2());

    change(QStringLiteral("Третья"));
    // A body that is not XML cannot be read. The client then asks for the login again (logins
    // reach 3) and warns that the game may be stored.
    m_server.QueueReply(PlainReply("Service Unavailable, try later"));
    m_server.QueueReply(Xml("<saved id=\"7\"/>"));
    m_prompter.answers = {TAnswer::Yes};
    Click(window, window.Actions().ActSaveOnline);
    EXPECT_EQ(m_driver.logins, 3);
    ASSERT_EQ(m_prompter.questions.size(), 3);
    EXPECT_TRUE(m_prompter.questions[2].contains(QStringLiteral("могла уже сохраниться")));
    EXPECT_EQ(RequestsTo(SavePath).size(), 6u);
    EXPECT_TRUE(window.History().IsLastStepSaved2());
}

// No ends the command with the game as it was; so do a cancelled login, a cancelled access
// question, a cancelled wait answered No, a wait cancelled before the request went out and a
// success without a valid id (which offers no repeat).
TEST_F(OnlineCommandsTest, SavesThatEndWithoutChangingTheGame)
{
    TFormMain &window = StartOnline();
    StartGame(window);
    const int steps = window.History().GetStepCount();
    // The game keeps no online id, the history gains no step and the link stays off.
    const auto unchanged = [&] {
        EXPECT_EQ(window.Game().GetOnlineId(), 0);
        EXPECT_EQ(window.History().GetStepCount(), steps);
        EXPECT_FALSE(window.Actions().ActShowLink->isEnabled());
    };

    // A rejected login ends the command before the access question and before any request.
    m_driver.onLogin = [](TFormLogin &form) { form.reject(); };
    Click(window, window.Actions().ActSaveOnline);
    EXPECT_EQ(m_driver.accesses, 0);
    unchanged();

    m_driver.onLogin = [](TFormLogin &form) { ClickOk(TypeCredentials(form, false)); };
    // A typed, unstored login followed by a cancelled access question sends nothing.
    m_driver.accessMode = 0;
    Click(window, window.Actions().ActSaveOnline);
    EXPECT_EQ(m_driver.accesses, 1);
    EXPECT_TRUE(m_server.Requests().empty());
    unchanged();

    m_driver.accessMode = 2;
    // A reply that is neither saved nor error is quoted in the question. No then ends the command.
    m_server.QueueReply(Xml("<other/>"));
    m_prompter.answers = {TAnswer::No};
    Click(window, window.Actions().ActSaveOnline);
    ASSERT_EQ(m_prompter.questions.size(), 1);
    EXPECT_TRUE(m_prompter.questions[0].contains(QStringLiteral("<other/>")));
    unchanged();

    // Id 70000 is refused as not a valid number. A message is shown and no repeat is offered, so
    // the question count stays at 1.
    m_server.QueueReply(Xml("<saved id=\"70000\"/>"));
    Click(window, window.Actions().ActSaveOnline);
    EXPECT_EQ(m_prompter.questions.size(), 1);
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_TRUE(m_prompter.messages[0].contains(QStringLiteral("нет верного номера")));
    unchanged();

    // Stall keeps the reply back. The wait is cancelled after 100 ms, the question warns that the
    // game may be stored, and No ends the command.
    LoopbackHttpServer::Reply stalled = Xml("<saved id=\"9\"/>");
    stalled.kind = LoopbackHttpServer::Reply::Kind::Stall;
    m_server.QueueReply(stalled);
    m_driver.onWait = [](TFormWait &wait) {
        QTest::qWait(100);
        QTest::mouseClick(wait.CancelButton, Qt::LeftButton);
    };
    m_prompter.answers = {TAnswer::No};
    Click(window, window.Actions().ActSaveOnline);
    ASSERT_EQ(m_prompter.questions.size(), 2) << m_prompter.questions.join(u'|').toStdString();
    EXPECT_TRUE(m_prompter.questions[1].contains(QStringLiteral("могла уже сохраниться")));
    EXPECT_EQ(m_prompter.messages.size(), 1);
    unchanged();

    // Cancelled while the refused connection waits to be tried again: nothing reached a server.
    window.Settings().SetStrParameter(RavoKeys::GamesServerUrl,
                                      QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackHttpServer::ClosedPort()));
    // With a closed port, the wait is cancelled at once. No question follows, since no request
    // reached a server.
    m_driver.onWait = [](TFormWait &wait) { QTest::mouseClick(wait.CancelButton, Qt::LeftButton); };
    Click(window, window.Actions().ActSaveOnline);
    EXPECT_EQ(m_prompter.questions.size(), 2) << m_prompter.questions.join(u'|').toStdString();
    unchanged();
}

// A save whose wait is cancelled after the request went out may be stored on the server all the
// same: the real question says so, as for a reply that cannot be read, and No leaves the game
// without an online id.
TEST_F(OnlineCommandsTest, ACancelledSaveSaysTheGameMayBeStored)
{
    m_realDialogs = true;
    TFormMain &window = StartOnline();
    StartGame(window);
    StoreCredentials(window);
    // Marks the login as already shown, so the stored credentials go without the dialog.
    window.Online()->Requests().LoginWasShown = true;
    const int steps = window.History().GetStepCount();
    LoopbackHttpServer::Reply held = Xml("<saved id=\"9\"/>");
    // The 30 s delay keeps the request open long enough to cancel it after it has arrived.
    held.delay = std::chrono::seconds(30);
    m_server.QueueReply(held);
    QStringList said;
    m_driver.onWait = [&](TFormWait &wait) {
        // Waits until the save has reached the server. PressInMessageBox is armed before the
        // cancel, so the box that follows is answered No and its text kept.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !RequestsTo(SavePath).empty(); }, 5000));
        PressInMessageBox(QMessageBox::No, &said);
        QTest::mouseClick(wait.CancelButton, Qt::LeftButton);
    };
    Click(window, window.Actions().ActSaveOnline);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Запрос остановлен"))) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("Игра могла уже сохраниться на сервере."))) << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral("Повторить запрос?")));
    EXPECT_EQ(window.Game().GetOnlineId(), 0);
    EXPECT_EQ(window.History().GetStepCount(), steps);
    EXPECT_FALSE(window.Actions().ActShowLink->isEnabled());
}

// The login request opens the games list with what the server told of the account.
TEST_F(OnlineCommandsTest, LoginOpensTheListWithTheAccount)
{
    TFormMain &window = StartOnline();
    StoreCredentials(window);
    // The account fields in this reply are what the callback receives as TLoginInfo.
    m_server.QueueReply(Xml("<login city=\"Минск\" name=\"Иван Петров\" loaded=\"3\" allowed=\"x\"/>"));
    TCredentials opened;
    TLoginInfo info;
    int lists = 0;
    // The callback runs only on a successful login and receives the credentials used, with the
    // digest as PswHash.
    window.Online()->Requests().ActGamesServerExecute([&](const TCredentials &credentials, const TLoginInfo &account) {
        ++lists;
        opened = credentials;
        info = account;
    });
    EXPECT_EQ(m_driver.logins, 1);
    ASSERT_EQ(lists, 1);
    EXPECT_EQ(opened.Login, Login);
    EXPECT_EQ(opened.PswHash, Digest);
    EXPECT_EQ(info.City, QStringLiteral("Минск"));
    EXPECT_EQ(info.FullName, QStringLiteral("Иван Петров"));
    EXPECT_EQ(info.GamesLoaded, 0);
    EXPECT_EQ(info.GamesAllowed, 0);
    const auto logins = RequestsTo(LoginPath);
    ASSERT_EQ(logins.size(), 1u);
    // A login request carries only the t and q fields, with no game or access mode.
    EXPECT_EQ(Names(LoopbackHttpServer::FormFields(logins[0].body)),
              (QStringList{QStringLiteral("t"), QStringLiteral("q")}));

    // Accepted once, the stored credentials go without the dialog; a refusal answered No opens
    // nothing.
    m_server.QueueReply(Xml("<error message=\"Нет\"/>"));
    m_prompter.answers = {TAnswer::No};
    // A refusal answered No never calls the callback, so lists stays at 1.
    window.Online()->Requests().ActGamesServerExecute([&](const TCredentials &, const TLoginInfo &) { ++lists; });
    EXPECT_EQ(m_driver.logins, 1);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(RequestsTo(LoginPath).size(), 2u);
}

// A save reply's id may be 0, the server keeping the game without one: the game takes it, the
// step is saved on the server, and the link is off.
TEST_F(OnlineCommandsTest, SaveReplyWithIdZeroIsTakenAndTurnsTheLinkOff)
{
    TFormMain &window = StartOnline();
    StartGame(window);
    StoreCredentials(window);
    m_server.QueueReply(Xml("<saved id=\"5\"/>"));
    Click(window, window.Actions().ActSaveOnline);
    ASSERT_EQ(window.Game().GetOnlineId(), 5);
    ASSERT_TRUE(window.Actions().ActShowLink->isEnabled());

    auto changed = window.Document().GameCopy();
    changed->SetGameName(QStringLiteral("Вторая"));
    window.Document().CommitEdit(*changed, QStringLiteral("Правка"));
    // Counted after the edit, so the +1 below is the save's own step. The id changes from 5 to 0,
    // so this save adds one.
    const int steps = window.History().GetStepCount();
    m_server.QueueReply(Xml("<saved id=\"0\"/>"));
    Click(window, window.Actions().ActSaveOnline);
    EXPECT_EQ(window.Game().GetOnlineId(), 0);
    EXPECT_EQ(window.History().GetStepCount(), steps + 1);
    EXPECT_TRUE(window.History().IsLastStepSaved2());
    EXPECT_FALSE(window.Actions().ActShowLink->isEnabled());
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    EXPECT_TRUE(m_prompter.questions.isEmpty());
}

// (f) The link follows the game's online id through every replacement of the game, and its
// dialog opens and copies the two links.
TEST_F(OnlineCommandsTest, GameLinkFollowsTheOnlineId)
{
    TFormMain &window = StartOnline();
    StartGame(window);
    StoreCredentials(window);
    m_server.QueueReply(Xml("<saved id=\"321\"/>"));
    Click(window, window.Actions().ActSaveOnline);
    QAction *showLink = window.Actions().ActShowLink;
    ASSERT_TRUE(showLink->isEnabled());

    QString link;
    QString link2;
    // Reads both links, then clicks Open and Copy2, so the opener and clipboard checks below see
    // what the buttons did.
    m_driver.onLink = [&](TFormGameLink &form) {
        link = form.OutLink->text();
        link2 = form.OutLink2->text();
        QTest::mouseClick(form.ButtonOpen, Qt::LeftButton);
        QTest::mouseClick(form.ButtonCopy2, Qt::LeftButton);
        form.accept();
    };
    Click(window, showLink);
    EXPECT_EQ(m_driver.links, 1);
    // The first link is built from the games server URL and id 321.
    EXPECT_EQ(link, GameLink(m_server.Url(), 321));
    // The second link extends the first with kLinkLastQuestionKey and "3".
    EXPECT_TRUE(link2.startsWith(link + W::kLinkLastQuestionKey + QStringLiteral("3")));
    EXPECT_EQ(m_opener.opened, (QList<QUrl>{QUrl(link)}));
    EXPECT_EQ(QApplication::clipboard()->text(), link2);

    // Undo goes back before the save, where the id was 0, and the link turns off. Redo restores
    // it.
    window.Actions().ActUndo->trigger();
    EXPECT_FALSE(showLink->isEnabled());
    window.Actions().ActRedo->trigger();
    EXPECT_TRUE(showLink->isEnabled());

    const int steps = window.History().GetStepCount();
    // Removal from the server records a saved step that sets the id to 0. Undoing it brings the
    // id, and the link, back.
    window.Online()->Requests().GameRemovedFromServer();
    EXPECT_EQ(window.Game().GetOnlineId(), 0);
    EXPECT_EQ(window.History().GetStepCount(), steps + 1);
    EXPECT_TRUE(window.History().IsLastStepSaved2());
    EXPECT_FALSE(showLink->isEnabled());
    window.Actions().ActUndo->trigger();
    EXPECT_TRUE(showLink->isEnabled());
    // Two No answers for the questions that ActNew asks. The new game has no id.
    m_prompter.answers = {TAnswer::No, TAnswer::No};
    window.Actions().ActNew->trigger();
    EXPECT_FALSE(showLink->isEnabled());
}

// The option buttons of both tool bars open the connection settings; a changed stored password
// makes the next request ask again, and unticking the ribbon's switch forgets the credentials.
TEST_F(OnlineCommandsTest, ConnectionSettingsAndTheStoreSwitch)
{
    TFormMain &window = StartOnline();
    StartGame(window);
    StoreCredentials(window);
    m_server.QueueReply(Xml("<saved id=\"5\"/>"));
    Click(window, window.Actions().ActSaveOnline);
    ASSERT_TRUE(window.Online()->Requests().LoginWasShown);

    // The default onSettings cancels, so the stored login stays accepted.
    QTest::mouseClick(window.Ribbon().UpdatesOptionButton, Qt::LeftButton);
    EXPECT_EQ(m_driver.settings, 1);
    EXPECT_TRUE(window.Online()->Requests().LoginWasShown);
    m_driver.onSettings = [](TFormConnectionSett &form) {
        // Selecting all before typing replaces the stored password in the dialog.
        form.EnterPassword->selectAll();
        QTest::keyClicks(form.EnterPassword, QStringLiteral("other"));
        ClickOk(form);
    };
    QTest::mouseClick(window.Ribbon().InternetOptionButton, Qt::LeftButton);
    EXPECT_EQ(m_driver.settings, 2);
    // Confirming with a new password clears LoginWasShown, so the next request shows the login
    // again. The setting then holds MD5("other").
    EXPECT_FALSE(window.Online()->Requests().LoginWasShown);
    EXPECT_EQ(window.Settings().GetStrParameter(RavoKeys::UserPassword), MD5(QStringLiteral("other")));

    QAction *store = window.Actions().ActStoreUser;
    ASSERT_TRUE(store->isChecked());
    // Unticking the store switch clears the store flag, the user name and the digest from the
    // settings.
    Click(window, store);
    EXPECT_FALSE(store->isChecked());
    EXPECT_FALSE(window.Settings().GetBoolParameter(RavoKeys::StoreUser));
    EXPECT_TRUE(window.Settings().GetStrParameter(RavoKeys::UserName).isEmpty());
    EXPECT_TRUE(window.Settings().GetStrParameter(RavoKeys::UserPassword).isEmpty());
}

// (d) What the update check reports for each answer of the updates server, asked for by the
// user or started by itself; the automatic check waits for the 51st tick.
TEST_F(OnlineCommandsTest, UpdateCheckReports)
{
    const QString own = ProgramVersion();
    // Guards the cases built on the program's own version: comparing it with itself must give 2.
    ASSERT_EQ(CompareVersions(own, own), 2) << own.toStdString();
    const struct
    {
        const char *name;
        bool connected;
        QByteArray reply;
        bool forced;
        QString panel;
        QStringList reminders;
        int messages;
    } cases[] = {
        {"newer, forced", true, "999.0.0.0\r\n", true, QStringLiteral("Есть новая версия"),
         {QStringLiteral("999.0.0.0|Доступна новая версия! Нажмите чтобы скачать.")}, 0},
        {"newer, automatic", true, "999.0.0.0", false, QStringLiteral("Есть новая версия"),
         {QStringLiteral("999.0.0.0|Доступна новая версия! Нажмите чтобы скачать.")}, 0},
        {"own, forced", true, own.toUtf8(), true, QStringLiteral("Версия последняя"),
         {own + QStringLiteral("|У вас уже установлена последняя версия программы.")}, 0},
        {"own, automatic", true, own.toUtf8(), false, QStringLiteral("Версия последняя"), {}, 0},
        {"garbage, forced", true, "<html>", true, QStringLiteral("Ошибка запроса"),
         {QStringLiteral("неизвестна|Ошибка запроса сервера.")}, 0},
        {"garbage, automatic", true, "<html>", false, QStringLiteral("Ошибка запроса"), {}, 0},
        {"no connection, forced", false, "999.0.0.0", true, QStringLiteral("Нет соединения"), {}, 1},
        {"no connection, automatic", false, "999.0.0.0", false, QStringLiteral("Нет соединения"), {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The connectivity worker reads m_connected. Clearing the driver's and prompter's records
        // first keeps each case's counts to that case.
        m_connected = c.connected;
        m_driver.reminders.clear();
        m_prompter.messages.clear();
        TFormMain &window = StartOnline();
        // The default reply answers every request, including repeats.
        m_server.SetDefaultReply(PlainReply(c.reply));
        TUpdateCheck &check = window.Online()->UpdateCheck();
        if (c.forced) {
            Click(window, window.Actions().ActCheckUpdates);
        } else {
            window.Settings().SetBoolParameter(RavoKeys::RemindAboutUpdates, true);
            // The first AutoCheckTicks ticks only count. The next one starts the check, sets
            // UpdatesChecked and stops Timer1.
            for (int tick = 1; tick <= TUpdateCheck::AutoCheckTicks; ++tick)
                check.Timer1Timer();
            EXPECT_FALSE(check.UpdatesChecked);
            check.Timer1Timer();
            EXPECT_TRUE(check.UpdatesChecked);
            EXPECT_FALSE(check.Timer1->isActive());
        }
        ASSERT_TRUE(CheckEnds(window));
        EXPECT_EQ(window.PanelText(UpdatePanel), c.panel);
        // The report is read whole in a window of the start size.
        window.resize(1024, 600);
        QApplication::processEvents();
        // value() returns nullptr when there are too few panels, which the ASSERT catches.
        const QLabel *panel = window.statusBar()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly).value(UpdatePanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width());
        // RAVO_SCREENSHOTS names a folder for pictures of the window with each report, to look at.
        if (const QString shots = qEnvironmentVariable("RAVO_SCREENSHOTS"); !shots.isEmpty())
            window.grab().save(QDir(shots).filePath(QStringLiteral("update-%1.png").arg(&c - cases)));
        EXPECT_EQ(m_driver.reminders, c.reminders);
        EXPECT_EQ(m_prompter.messages.size(), c.messages);
        EXPECT_FALSE(check.ForceCheckUpdates);
        if (c.connected) {
            // Only the part of kVersionPath before '?' is used, so the prefix match ignores the
            // query.
            const auto asked = RequestsTo(QStringLiteral("/upd/") + W::kVersionPath.section(u'?', 0, 0));
            ASSERT_FALSE(asked.empty());
            EXPECT_EQ(QString::fromUtf8(asked.back().Header("user-agent")), QStringLiteral("Ravo/") + own);
        }
        // The automatic check runs once; the user's runs again.
        check.Timer1Timer();
        EXPECT_FALSE(check.IsRunning());
    }
}

// (g) A request without a reply to use says what happened, in a real message box; only a save
// that reached the server says that the game may be stored there already.
TEST_F(OnlineCommandsTest, FailedRequestsSayWhatHappened)
{
    m_realDialogs = true;
    TFormMain &window = StartOnline();
    StartGame(window);
    StoreCredentials(window);
    const QString refusing = QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackHttpServer::ClosedPort());
    LoopbackHttpServer::Reply serverError = PlainReply("Internal Server Error");
    serverError.status = 500;
    // Both limits last for the whole loop: short transfer times make the trickle time out, and the
    // 64 KiB cap rejects the 128 KiB reply.
    const TShortTransferLimits shortLimits;
    const TSmallReplyCap smallCap(64 * 1024);
    const LoopbackHttpServer::Reply oversize = Xml("<saved id=\"9\"/>" + QByteArray(128 * 1024, ' '));
    LoopbackHttpServer::Reply trickle = Xml("<saved id=\"9\"/>" + QByteArray(200, ' '));
    trickle.kind = LoopbackHttpServer::Reply::Kind::Trickle;
    const struct
    {
        const char *name;
        QString url;
        std::optional<LoopbackHttpServer::Reply> reply;
        bool save;
        const char *said;
        bool mayBeStored;
    } cases[] = {
        {"no connection, save", QStringLiteral("http://ravo-game-server.invalid/"), {}, true, "Нет соединения с сервером",
         false},
        {"refused, save", refusing, {}, true, "Сервер отказал в соединении", false},
        {"refused, games list", refusing, {}, false, "Сервер отказал в соединении", false},
        {"server error, save", m_server.Url(), serverError, true, "Сервер ответил ошибкой 500", true},
        {"trickling reply, save", m_server.Url(), trickle, true, "Сервер не ответил вовремя", true},
        {"unreadable reply, save", m_server.Url(), PlainReply("Service Unavailable"), true, "Не удалось прочитать ответ сервера",
         true},
        {"unreadable reply, games list", m_server.Url(), PlainReply("Service Unavailable"), false,
         "Не удалось прочитать ответ сервера", false},
        {"oversize reply, save", m_server.Url(), oversize, true, "Ответ сервера слишком велик", true},
        {"oversize reply, games list", m_server.Url(), oversize, false, "Ответ сервера слишком велик", false},
    };
    // The games server URL changes per case, and a reply is queued only for the cases that reach
    // m_server. mayBeStored holds only for saves that reached it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        window.Settings().SetStrParameter(RavoKeys::GamesServerUrl, c.url);
        if (c.reply)
            m_server.QueueReply(*c.reply);
        QStringList said;
        // Armed before the click, so the one message box the failure raises is answered No and its
        // text kept.
        PressInMessageBox(QMessageBox::No, &said);
        Click(window, c.save ? window.Actions().ActSaveOnline : window.Actions().ActGamesServer);
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith(QString::fromUtf8(c.said))) << said[0].toStdString();
        EXPECT_EQ(said[0].contains(QStringLiteral("могла уже сохраниться")), c.mayBeStored) << said[0].toStdString();
        EXPECT_TRUE(said[0].endsWith(QStringLiteral("Повторить запрос?")));
        EXPECT_EQ(window.Game().GetOnlineId(), 0);
    }
}

// A server whose computer the network leads nowhere near is told as no connection, not as a
// server that refused.
TEST_F(OnlineCommandsTest, AServerWithNoWayToItIsNoConnection)
{
    m_realDialogs = true;
    TFormMain &window = StartOnline();
    StartGame(window);
    StoreCredentials(window);
    window.Settings().SetStrParameter(RavoKeys::GamesServerUrl,
                                      QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackHttpServer::ClosedPort()));
    // TNoRouteNetwork puts the test in a network with no route to the closed-port address, which
    // the client must report as no connection.
    TNoRouteNetwork noRoute;
    if (!noRoute.Entered())
        GTEST_SKIP() << "the machine lets this test make no network of its own (that takes root)";
    QStringList said;
    PressInMessageBox(QMessageBox::No, &said);
    Click(window, window.Actions().ActSaveOnline);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Нет соединения с сервером: его компьютер недоступен по сети.")))
        << said[0].toStdString();
    EXPECT_EQ(window.Game().GetOnlineId(), 0);
}

// A version request that brought no reply ends as one that brought no version: asked for, the
// update dialog shows its request error; started by itself, nothing comes up. The panel says why.
TEST_F(OnlineCommandsTest, FailedUpdateRequestsSayWhatHappened)
{
    LoopbackHttpServer::Reply serverError = PlainReply("Internal Server Error");
    serverError.status = 500;
    // The trailing spaces give the trickle something to send slowly, and they make the oversize
    // reply exceed the 64 KiB cap.
    LoopbackHttpServer::Reply trickle = PlainReply("999.0.0.0" + QByteArray(200, ' '));
    trickle.kind = LoopbackHttpServer::Reply::Kind::Trickle;
    const LoopbackHttpServer::Reply oversize = PlainReply("999.0.0.0" + QByteArray(128 * 1024, ' '));
    const TShortTransferLimits shortLimits;
    const TSmallReplyCap smallCap(64 * 1024);
    const QString refusing = QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackHttpServer::ClosedPort());
    const struct
    {
        const char *name;
        std::optional<LoopbackHttpServer::Reply> reply; // none: a closed port
        QString panel;
    } cases[] = {
        {"server error", serverError, QStringLiteral("Ошибка сервера 500")},
        {"refused", {}, QStringLiteral("Сервер отказал")},
        // A version that trickles in ends the panel's "Запрос версии..." as a time-out.
        {"trickling version", trickle, QStringLiteral("Время ожидания истекло")},
        // A reply beyond the cap is told as what it is, not as a broken connection.
        {"oversize version", oversize, QStringLiteral("Слишком большой ответ")},
    };
    // Each failure is tried once asked for and once automatic. The driver's and prompter's records
    // are cleared per case.
    for (const bool forced : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (forced ? ", forced" : ", automatic"));
            m_driver.reminders.clear();
            m_prompter.messages.clear();
            TFormMain &window = StartOnline();
            if (c.reply) {
                m_server.SetDefaultReply(*c.reply);
            } else {
                window.Settings().SetStrParameter(RavoKeys::UpdatesServerUrl, refusing);
            }
            if (forced) {
                Click(window, window.Actions().ActCheckUpdates);
            } else {
                window.Settings().SetBoolParameter(RavoKeys::RemindAboutUpdates, true);
                // Counting from 0, this gives AutoCheckTicks + 1 ticks, enough to start the
                // automatic check.
                for (int tick = 0; tick <= TUpdateCheck::AutoCheckTicks; ++tick)
                    window.Online()->UpdateCheck().Timer1Timer();
            }
            ASSERT_TRUE(CheckEnds(window));
            EXPECT_EQ(window.PanelText(UpdatePanel), c.panel);
            EXPECT_TRUE(m_prompter.messages.isEmpty()) << m_prompter.messages.join(u'|').toStdString();
            // Only the check that was asked for shows the reminder, with an unknown server version
            // and the request error. No message box comes up either way.
            EXPECT_EQ(m_driver.reminders,
                      forced ? QStringList{QStringLiteral("неизвестна|Ошибка запроса сервера.")} : QStringList{});
        }
    }
}

// (e) Closing the window while the server keeps the reply back ends the check at once.
TEST_F(OnlineCommandsTest, ClosingDuringAStalledCheck)
{
    TFormMain &window = StartOnline();
    LoopbackHttpServer::Reply stalled = Xml("<saved id=\"9\"/>");
    stalled.kind = LoopbackHttpServer::Reply::Kind::Stall;
    // Every request gets a stalled reply, so the check stays running until the close.
    m_server.SetDefaultReply(stalled);
    Click(window, window.Actions().ActCheckUpdates);
    // A second click only makes the running check report.
    Click(window, window.Actions().ActCheckUpdates);
    // The request must have reached the server before closing, or the close would not interrupt a
    // running transfer.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !RequestsTo(QStringLiteral("/upd/")).empty(); }, 10000));
    EXPECT_TRUE(window.Online()->UpdateCheck().IsRunning());
    ASSERT_TRUE(Close());
    EXPECT_FALSE(window.Online()->UpdateCheck().IsRunning());
    EXPECT_TRUE(m_driver.reminders.isEmpty());
    // Only one request arrived, so the second click started no new one.
    EXPECT_EQ(RequestsTo(QStringLiteral("/upd/")).size(), 1u);
}

// An automated start never checks.
TEST_F(OnlineCommandsTest, AutomatedStartNeverChecks)
{
    // Started with the automation switch. The online dialogs are installed by hand, since
    // StartOnline is not used here.
    TFormMain &window = Start({RavoCommandLine::AutomationSwitch});
    window.SetOnlineDialogs(std::make_unique<TOnlineDialogs>(window));
    TUpdateCheck &check = window.Online()->UpdateCheck();
    EXPECT_FALSE(check.Timer1->isActive());
    // Even an explicit request does nothing: no check is marked and none runs.
    check.ActCheckUpdatesExecute();
    EXPECT_FALSE(check.UpdatesChecked);
    EXPECT_FALSE(check.IsRunning());
}
