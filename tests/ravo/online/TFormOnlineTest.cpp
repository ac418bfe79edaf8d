// The online games list, opened from the ribbon against the fake game server and used through
// its widgets.

#include "tests/ravo/support/MainWindowFixture.h"

#include "core/document/TUndoRedo.h"
#include "core/formats/TByteStream.h"
#include "core/net/GameServerRequest.h"
#include "core/net/GameServerWire.h"
#include "core/settings/TKelSettings.h"
#include "core/text/UserLocale.h"
#include "gui/dialogs/TElidedLabel.h"
#include "gui/dialogs/TFormWait.h"
#include "ravo/online/TFormAccess.h"
#include "ravo/online/TFormOnline.h"
#include "ravo/online/TOnlineDialogs.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TOnlineCommands.h"
#include "ravo/shell/TRibbon.h"
#include "tests/support/core/FakeGameServer.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/GeometryFile.h"
#include "tests/support/gui/MarkupText.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/RealDialogs.h"
#include "tests/support/gui/TypeText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Ravo;

using namespace RavoPlatform;
namespace W = GameServerWire;

namespace {

const QString AccountLogin = QStringLiteral("ivan");
const QString AccountDigest = MD5(QStringLiteral("secret"));
constexpr int OnlineRibbonPage = 3;

// Two games of the account (7 and 8), one of another user (9) and one without an id.
const QString FoundGames = QStringLiteral(
    "<game id=\"8\" name=\"Осенний кубок\" tournament=\"Лига\" city=\"Минск\" presenter=\"Петров\" owner=\"ivan\""
    " date=\"1700000000\" updated=\"1700100000\" qq=\"36\" qt=\"12\" pub=\"1\"/>"
    "<game id=\"0\" name=\"Без номера\" owner=\"ivan\" date=\"1800000000\"/>"
    "<game id=\"9\" name=\"Чужая игра\" tournament=\"Кубок\" city=\"Брест\" owner=\"petr\" date=\"1600000000\""
    " qq=\"24\" qt=\"30\" pub=\"1\"/>"
    "<game id=\"7\" name=\"Зимний кубок\" tournament=\"Лига\" city=\"гомель\" owner=\"ivan\" date=\"1710000000\""
    " qq=\"6\" qt=\"3\" pub=\"0\"/>");

int Rows(const QTableView &table)
{
    return table.model()->rowCount();
}

QString Cell(const QTableView &table, int row, int column)
{
    return table.model()->index(row, column).data().toString();
}

QString HeaderText(const QTableView &table, int column)
{
    return table.model()->headerData(column, Qt::Horizontal).toString();
}

QStringList Column(const QTableView &table, int column)
{
    QStringList texts;
    for (int row = 0; row < Rows(table); ++row)
        texts.append(Cell(table, row, column));
    return texts;
}

QPoint HeaderPoint(TFormOnline &list, int column)
{
    QHeaderView *header = list.Table->horizontalHeader();
    return {header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2};
}

void ClickHeader(TFormOnline &list, int column)
{
    QTest::mouseClick(list.Table->horizontalHeader()->viewport(), Qt::LeftButton, {}, HeaderPoint(list, column));
}

// A person's double click: a click, then the double click that stands for the second press, and
// its release.
void DoubleClickHeader(TFormOnline &list, int column)
{
    QWidget *header = list.Table->horizontalHeader()->viewport();
    const QPoint at = HeaderPoint(list, column);
    QTest::mouseClick(header, Qt::LeftButton, {}, at);
    QTest::mouseDClick(header, Qt::LeftButton, {}, at);
    QTest::mouseRelease(header, Qt::LeftButton, {}, at);
}

int RowOf(const QTableView &table, const QString &name)
{
    for (int row = 0; row < Rows(table); ++row)
        if (Cell(table, row, ColName) == name)
            return row;
    return -1;
}

void SelectRow(QTableView &table, int row)
{
    const QRect cell = table.visualRect(table.model()->index(row, ColCity));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
}

void DoubleClickRow(QTableView &table, int row)
{
    const QRect cell = table.visualRect(table.model()->index(row, ColCity));
    // A person's double click: QTest's own sends only its second half.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
}

class TFormOnlineTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(m_server.Start());
        m_server.SetAccount(QStringLiteral("Минск"), QStringLiteral("Иван Петров"), 3, 10);
        m_server.SetSearchReply(FoundGames);
    }

    TFormMain &StartOnline()
    {
        TFormMain &window = Start();
        TKelSettings &settings = window.Settings();
        settings.SetStrParameter(RavoKeys::GamesServerUrl, m_server.Url());
        settings.SetBoolParameter(RavoKeys::RemindAboutUpdates, false);
        settings.SetBoolParameter(RavoKeys::StoreUser, true);
        settings.SetStrParameter(RavoKeys::UserName, AccountLogin);
        settings.SetStrParameter(RavoKeys::UserPassword, AccountDigest);
        window.SetOnlineDialogs(std::make_unique<TOnlineDialogs>(window));
        // The account was accepted before: the stored credentials go without the login dialog.
        window.Online()->Requests().LoginWasShown = true;
        window.show();
        window.Ribbon().Tabs()->setCurrentIndex(OnlineRibbonPage);
        return window;
    }

    // Opens the list from the ribbon and runs the script inside it.
    void OpenList(TFormMain &window, const std::function<void(TFormOnline &)> &script)
    {
        bool ran = false;
        WhenModal<TFormOnline>([&](TFormOnline &list) {
            script(list);
            ran = true;
            if (list.isVisible())
                QTest::mouseClick(list.CloseButton, Qt::LeftButton);
        });
        for (QToolButton *button : window.Ribbon().findChildren<QToolButton *>())
            if (button->defaultAction() == window.Actions().ActGamesServer && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
        EXPECT_TRUE(ran);
    }

    FakeGameServer m_server{AccountLogin, AccountDigest};
};

} // namespace

TEST_F(TFormOnlineTest, SearchSortRemoveAccessAndDownload)
{
    TFormMain &window = StartOnline();
    // Game 7 lies on the server; game 8 is open in the main window, unsaved.
    const auto stored = MakeGame({3}, {"110", "011"});
    m_server.StoreGame(7, stored->GetSaveOnlineString().mid(2));
    auto open = MakeGame({2}, {"11"});
    open->SetOnlineId(8);
    window.Document().OpenGame(open->GetCopy(), {.comment = QStringLiteral("Новая игра")});
    ASSERT_TRUE(window.Actions().ActShowLink->isEnabled());

    OpenList(window, [&](TFormOnline &list) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Игры Онлайн"));
        EXPECT_EQ(list.StatusPanels[0]->text(), QStringLiteral("Пользователь: ivan (Иван Петров), Минск"));
        EXPECT_TRUE(list.StatusPanels[1]->text().endsWith(QStringLiteral("3/10")));
        EXPECT_EQ(Rows(*list.Table), 0);
        EXPECT_FALSE(list.DownloadButton->isEnabled());
        EXPECT_FALSE(list.EnterDateFrom->isEnabled());

        // Each pattern reaches the server as typed; the dates go only when ticked.
        for (const QString &pattern : {QStringLiteral("*Кубок*"), QStringLiteral("a&b"), QStringLiteral("*")}) {
            Retype(list.EnterGameName, pattern);
            Retype(list.EnterGroupName, pattern + u'%');
            QTest::keyClick(list.EnterGameName, Qt::Key_Return);
            ASSERT_TRUE(list.isVisible());
            const auto searches = m_server.RequestsTo(W::kSearchPath);
            ASSERT_FALSE(searches.empty());
            EXPECT_TRUE(searches.back().envelopeOk);
            EXPECT_EQ(searches.back().Field(QStringLiteral("n")), pattern);
            EXPECT_EQ(searches.back().Field(QStringLiteral("g")), pattern + u'%');
            EXPECT_FALSE(searches.back().Has(QStringLiteral("df")));
            EXPECT_FALSE(searches.back().Has(QStringLiteral("dt")));
        }
        EXPECT_EQ(m_server.RequestsTo(W::kSearchPath).size(), 3u);

        // From after to sends nothing.
        QTest::mouseClick(list.UseDateFrom, Qt::LeftButton);
        QTest::mouseClick(list.UseDateTo, Qt::LeftButton);
        EXPECT_TRUE(list.EnterDateFrom->isEnabled());
        list.EnterDateFrom->setDate(QDate(2024, 5, 2));
        list.EnterDateTo->setDate(QDate(2024, 5, 1));
        QTest::mouseClick(list.SearchButton, Qt::LeftButton);
        EXPECT_EQ(m_server.RequestsTo(W::kSearchPath).size(), 3u);
        EXPECT_EQ(m_prompter.messages.size(), 1);
        list.EnterDateTo->setDate(QDate(2024, 5, 2));
        QTest::mouseClick(list.SearchButton, Qt::LeftButton);
        ASSERT_EQ(m_server.RequestsTo(W::kSearchPath).size(), 4u);
        const auto dated = m_server.RequestsTo(W::kSearchPath).back();
        EXPECT_EQ(dated.Field(QStringLiteral("df")), QString::number(DateTimeToUnixSeconds(QDateTime(QDate(2024, 5, 2), QTime(0, 0)))));
        EXPECT_TRUE(dated.Has(QStringLiteral("dt")));

        // Three usable games, newest first; the buttons follow the selected game.
        const QStringList newestFirst{QStringLiteral("Зимний кубок"), QStringLiteral("Осенний кубок"),
                                      QStringLiteral("Чужая игра")};
        EXPECT_EQ(Column(*list.Table, ColName), newestFirst);
        // Games the server sent without an upload date show none.
        EXPECT_EQ(Column(*list.Table, ColUpdated),
                  (QStringList{QString(), UserLocale().toString(QDate(2023, 11, 16), QLocale::ShortFormat), QString()}));
        EXPECT_TRUE(list.DownloadButton->isEnabled());
        SelectRow(*list.Table, RowOf(*list.Table, QStringLiteral("Чужая игра")));
        EXPECT_FALSE(list.RemoveButton->isEnabled());
        EXPECT_FALSE(list.AccessButton->isEnabled());
        EXPECT_EQ(Cell(*list.Table, list.Table->currentIndex().row(), ColAccess), QStringLiteral("-"));

        // A new column sorts ascending, the same one flips; the selection stays on its game. Small
        // Cyrillic letters come after every capital.
        ClickHeader(list, ColCity);
        EXPECT_EQ(Column(*list.Table, ColCity),
                  (QStringList{QStringLiteral("Брест"), QStringLiteral("Минск"), QStringLiteral("гомель")}));
        EXPECT_TRUE(HeaderText(*list.Table, ColCity).startsWith(QStringLiteral("Город")));
        ClickHeader(list, ColCity);
        EXPECT_EQ(Column(*list.Table, ColCity),
                  (QStringList{QStringLiteral("гомель"), QStringLiteral("Минск"), QStringLiteral("Брест")}));
        EXPECT_EQ(Cell(*list.Table, list.Table->currentIndex().row(), ColName), QStringLiteral("Чужая игра"));
        ClickHeader(list, ColTeams);
        EXPECT_EQ(Column(*list.Table, ColTeams), (QStringList{QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("30")}));
        // A double click on the header sorts and downloads nothing.
        QHeaderView *header = list.Table->horizontalHeader();
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                           QPoint(header->sectionViewportPosition(ColTeams) + 5, header->height() / 2));
        EXPECT_TRUE(m_server.RequestsTo(W::kDownloadPath).empty());

        // Access: the same mode sends nothing, the other one flips the column.
        SelectRow(*list.Table, RowOf(*list.Table, QStringLiteral("Зимний кубок")));
        ASSERT_TRUE(list.AccessButton->isEnabled());
        const auto chooseMode = [](int mode) {
            WhenModal<TFormAccess>([mode](TFormAccess &form) {
                QRadioButton *button = mode == 1 ? form.Mode1 : form.Mode2;
                EXPECT_EQ(button->isChecked(), mode == 2); // the game is closed
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
                QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
            });
        };
        chooseMode(2);
        QTest::mouseClick(list.AccessButton, Qt::LeftButton);
        EXPECT_TRUE(m_server.RequestsTo(W::kChangePath).empty());
        chooseMode(1);
        QTest::mouseClick(list.AccessButton, Qt::LeftButton);
        auto changes = m_server.RequestsTo(W::kChangePath);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].Field(QStringLiteral("aid")), QStringLiteral("7"));
        EXPECT_EQ(changes[0].Field(QStringLiteral("mode")), QStringLiteral("1"));
        EXPECT_EQ(Cell(*list.Table, list.Table->currentIndex().row(), ColAccess), QStringLiteral("Открытая"));

        // Removal of the game open in the main window.
        m_server.StoreGame(8, stored->GetSaveOnlineString().mid(2));
        SelectRow(*list.Table, RowOf(*list.Table, QStringLiteral("Осенний кубок")));
        m_prompter.answers = {TAnswer::Yes};
        QTest::mouseClick(list.RemoveButton, Qt::LeftButton);
        ASSERT_EQ(m_prompter.questions.size(), 1);
        EXPECT_TRUE(m_prompter.questions[0].contains(QStringLiteral("«Осенний кубок»")));
        changes = m_server.RequestsTo(W::kChangePath);
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[1].Field(QStringLiteral("remove")), QStringLiteral("8"));
        EXPECT_EQ(Rows(*list.Table), 2);
        EXPECT_EQ(RowOf(*list.Table, QStringLiteral("Осенний кубок")), -1);
        EXPECT_TRUE(list.StatusPanels[1]->text().endsWith(QStringLiteral("2/10")));
        EXPECT_EQ(window.Game().GetOnlineId(), 0);
        EXPECT_FALSE(window.Actions().ActShowLink->isEnabled());

        // RAVO_SCREENSHOTS names a folder for a picture of the list, to look at.
        if (const QString shots = qEnvironmentVariable("RAVO_SCREENSHOTS"); !shots.isEmpty()) {
            list.resize(1024, 600);
            QApplication::processEvents();
            list.grab().save(QDir(shots).filePath(QStringLiteral("games-list.png")));
        }

        // The unsaved current game: the save question comes first, and Cancel keeps all.
        const int winter = RowOf(*list.Table, QStringLiteral("Зимний кубок"));
        m_prompter.answers = {TAnswer::Cancel};
        DoubleClickRow(*list.Table, winter);
        EXPECT_EQ(m_server.RequestsTo(W::kDownloadPath).size(), 1u);
        EXPECT_EQ(m_prompter.questions.size(), 2);
        EXPECT_TRUE(list.isVisible());
        EXPECT_EQ(window.Game().GetToursCount(), 1);

        // Enter on the row downloads as a double click does.
        m_prompter.answers = {TAnswer::No};
        SelectRow(*list.Table, winter);
        QTest::keyClick(list.Table, Qt::Key_Return);
        EXPECT_FALSE(list.isVisible());
    });

    const auto downloads = m_server.RequestsTo(W::kDownloadPath);
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_EQ(downloads[1].Field(QStringLiteral("id")), QStringLiteral("7"));
    // The own game stored without its id takes the record's id.
    EXPECT_EQ(window.Game().GetOnlineId(), 7);
    auto copy = window.Document().GameCopy();
    copy->SetOnlineId(0);
    EXPECT_EQ(copy->GetByteStream()->GetString(), stored->GetByteStream()->GetString());
    EXPECT_EQ(window.History().GetStepCount(), 1);
    EXPECT_TRUE(window.History().IsLastStepSaved2());
    EXPECT_EQ(window.Ribbon().Tabs()->currentIndex(), 0);
    EXPECT_TRUE(window.Actions().ActShowLink->isEnabled());
    for (const auto &request : m_server.Requests())
        EXPECT_TRUE(request.envelopeOk) << request.path.toStdString();
}

// Only a game whose id is missing, no number or 0 is left out of the list.
// An older version stored the games list's geometry under no name: the list comes back at that
// size and keeps it under its own name from then on.
TEST_F(TFormOnlineTest, TheListKeepsItsGeometryUnderItsOwnName)
{
    QDir().mkpath(ConfigFolder());
    const QString geometry = ConfigFolder() + WindowGeometry::FileName;
    ASSERT_TRUE(WriteGeometryFile(geometry, {{QString(), QSize(900, 540)}}));
    TFormMain &window = StartOnline();
    QSize size;
    OpenList(window, [&](TFormOnline &list) { size = list.size(); });
    EXPECT_EQ(size, QSize(900, 540));
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredWindowNames(geometry), QStringList({QStringLiteral("FormOnline"), QStringLiteral("FormMain")}));
}

TEST_F(TFormOnlineTest, TheListLeavesOutOnlyGamesWithoutAUsableId)
{
    m_server.SetSearchReply(QStringLiteral("<game id=\"-3\" name=\"Минус три\" date=\"1700000000\"/>"
                                           "<game id=\"0\" name=\"Ноль\"/><game name=\"Без номера\"/>"
                                           "<game id=\"x\" name=\"Буква\"/>"
                                           "<game id=\"70000\" name=\"Семьдесят тысяч\" date=\"1600000000\"/>"));
    TFormMain &window = StartOnline();
    OpenList(window, [&](TFormOnline &list) {
        QTest::mouseClick(list.SearchButton, Qt::LeftButton);
        EXPECT_EQ(Column(*list.Table, ColName),
                  (QStringList{QStringLiteral("Минус три"), QStringLiteral("Семьдесят тысяч")}));
    });
}

// The account's name and city and the games' names come from the server: markup in them shows as
// text in the status panel and in the removal question.
TEST_F(TFormOnlineTest, MarkupFromTheServerShowsAsText)
{
    const TMarkupText markup;
    m_server.SetAccount(markup.Around(QStringLiteral("Минск")), markup.Around(QStringLiteral("Иван Петров")), 3, 10);
    m_server.SetSearchReply(QStringLiteral("<game id=\"7\" name=\"%1\" owner=\"ivan\" date=\"1710000000\"/>")
                                .arg(markup.Around(QStringLiteral("Кубок")).toHtmlEscaped()));
    m_realDialogs = true;
    TFormMain &window = StartOnline();
    OpenList(window, [&](TFormOnline &list) {
        QLabel &user = *list.StatusPanels[0];
        EXPECT_TRUE(ReadableText(user).contains(markup.Around(QStringLiteral("Иван Петров"))));
        EXPECT_TRUE(ReadableText(user).contains(markup.Around(QStringLiteral("Минск"))));
        EXPECT_FALSE(DrawsMarkupPicture(user));

        QTest::mouseClick(list.SearchButton, Qt::LeftButton);
        ASSERT_EQ(Rows(*list.Table), 1);
        SelectRow(*list.Table, 0);
        QString question;
        bool drawn = true;
        WhenModal<QMessageBox>([&](QMessageBox &box) {
            auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            question = ReadableText(*text);
            drawn = DrawsMarkupPicture(*text);
            box.button(QMessageBox::No)->click();
        });
        QTest::mouseClick(list.RemoveButton, Qt::LeftButton);
        EXPECT_TRUE(question.contains(markup.Around(QStringLiteral("Кубок"))));
        EXPECT_FALSE(drawn);
    });
}

// An account's name as long as the server likes ends in "…" in the status panel, which shows
// as much of it as fits.
TEST_F(TFormOnlineTest, ALongAccountNameEndsInAnEllipsisInTheStatusPanel)
{
    m_server.SetAccount(QStringLiteral("Минск"), QString(300, QChar(0x0416)), 3, 10);
    TFormMain &window = StartOnline();
    OpenList(window, [&](TFormOnline &list) {
        auto *user = qobject_cast<TElidedLabel *>(list.StatusPanels[0]);
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->text(), QStringLiteral("Пользователь: ivan (") + QString(300, QChar(0x0416)) + QStringLiteral("), Минск"));
        const QString shown = user->ShownText();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(user->text().startsWith(shown.chopped(1)));
        EXPECT_GT(shown.size(), 20);
        EXPECT_LE(user->fontMetrics().horizontalAdvance(shown), user->contentsRect().width());
    });
}

// What a status panel shows: an elided label its text up to the "…", a plain one its text.
QString Shown(const QLabel &panel)
{
    const auto *elided = qobject_cast<const TElidedLabel *>(&panel);
    return elided ? elided->ShownText() : panel.text();
}

// A long account, of the kind a server really sends, and the longest counts: at the widths the
// list takes, each status panel shows its text whole or up to a "…", inside the status bar and
// beside the other, never cut in the middle of a letter; the counts always show whole, and at the
// screen's width so does the account, its city included.
TEST_F(TFormOnlineTest, TheStatusPanelsShowTheirTextsWholeOrUpToAnEllipsis)
{
    m_server.SetAccount(QStringLiteral("Санкт-Петербург"),
                        QStringLiteral("Константин Константинович Константинопольский"), 2147483647, -2147483647);
    TFormMain &window = StartOnline();
    OpenList(window, [&](TFormOnline &list) {
        QTest::mouseClick(list.SearchButton, Qt::LeftButton);
        for (const int width : {list.minimumWidth(), 900, 1024}) {
            list.resize(width, 520);
            QApplication::processEvents();
            ASSERT_EQ(list.width(), width);
            const QWidget &bar = *list.StatusPanels[0]->parentWidget();
            EXPECT_TRUE(list.rect().contains(bar.geometry())) << width;
            QRect before;
            for (const QLabel *panel : list.StatusPanels) {
                SCOPED_TRACE(testing::Message() << width << ": " << panel->text().toStdString());
                const QRect room = panel->contentsRect();
                EXPECT_GT(room.width(), 0);
                EXPECT_TRUE(bar.rect().contains(panel->geometry()));
                EXPECT_FALSE(panel->geometry().intersects(before));
                before = panel->geometry();
                const QString shown = Shown(*panel);
                EXPECT_LE(panel->fontMetrics().horizontalAdvance(shown), room.width());
                EXPECT_GE(room.height(), panel->fontMetrics().height());
                if (shown != panel->text()) {
                    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
                    EXPECT_TRUE(panel->text().startsWith(shown.chopped(1)));
                    EXPECT_GT(shown.size(), 20);
                }
            }
            EXPECT_EQ(Shown(*list.StatusPanels[1]), list.StatusPanels[1]->text());
        }
        EXPECT_EQ(Shown(*list.StatusPanels[0]), list.StatusPanels[0]->text());
        EXPECT_TRUE(list.StatusPanels[0]->text().endsWith(QStringLiteral("Санкт-Петербург")));
    });
}

// A long list brings the upright scroll bar: the columns give it room, with no sideways bar
// under them, and every header keeps its whole caption, the sort mark included.
TEST_F(TFormOnlineTest, AThousandGamesFitTheWidthWithWholeHeaders)
{
    QString games;
    for (int id = 1; id <= 1000; ++id)
        games += QStringLiteral("<game id=\"%1\" name=\"Игра номер %1\" tournament=\"Лига\" city=\"Минск\""
                                " presenter=\"Петров\" owner=\"ivan\" date=\"1700000000\" updated=\"1700100000\""
                                " qq=\"36\" qt=\"12\" pub=\"1\"/>")
                     .arg(id);
    m_server.SetSearchReply(games);
    TFormMain &window = StartOnline();
    OpenList(window, [&](TFormOnline &list) {
        QTest::mouseClick(list.SearchButton, Qt::LeftButton);
        for (const int column : {int(ColCity), GameColumnCount - 1}) {
            ClickHeader(list, column);
            QApplication::processEvents();
            ASSERT_EQ(Rows(*list.Table), 1000);
            EXPECT_TRUE(list.Table->verticalScrollBar()->isVisible());
            EXPECT_FALSE(list.Table->horizontalScrollBar()->isVisible());
            QHeaderView *header = list.Table->horizontalHeader();
            for (int c = 0; c < GameColumnCount; ++c)
                EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                    << HeaderText(*list.Table, c).toStdString();
        }
    });
}

// Every press on a header sorts: a double click on a new column sorts it ascending, then
// descending, and one on the sorted column flips it twice; nothing is downloaded.
TEST_F(TFormOnlineTest, EveryPressOnAHeaderSorts)
{
    TFormMain &window = StartOnline();
    OpenList(window, [&](TFormOnline &list) {
        QTest::mouseClick(list.SearchButton, Qt::LeftButton);
        const QStringList up{QStringLiteral("Брест"), QStringLiteral("Минск"), QStringLiteral("гомель")};
        const QStringList down{QStringLiteral("гомель"), QStringLiteral("Минск"), QStringLiteral("Брест")};
        DoubleClickHeader(list, ColCity);
        EXPECT_EQ(Column(*list.Table, ColCity), down);
        EXPECT_TRUE(HeaderText(*list.Table, ColCity).endsWith(QStringLiteral("▼")));
        DoubleClickHeader(list, ColCity);
        EXPECT_EQ(Column(*list.Table, ColCity), down);
        ClickHeader(list, ColCity);
        EXPECT_EQ(Column(*list.Table, ColCity), up);
        EXPECT_TRUE(HeaderText(*list.Table, ColCity).endsWith(QStringLiteral("▲")));
        DoubleClickHeader(list, ColTeams);
        EXPECT_EQ(Column(*list.Table, ColTeams), (QStringList{QStringLiteral("30"), QStringLiteral("12"), QStringLiteral("3")}));
        EXPECT_TRUE(m_server.RequestsTo(W::kDownloadPath).empty());
    });
}

// A removal whose wait is cancelled after the request went out may have been carried out: the
// real question says so, and No leaves the list as it was, since the list cannot know.
TEST_F(TFormOnlineTest, ACancelledRemovalSaysTheGameMayBeRemoved)
{
    m_realDialogs = true;
    const auto stored = MakeGame({3}, {"110", "011"});
    m_server.StoreGame(7, stored->GetSaveOnlineString().mid(2));
    m_server.HoldRepliesTo(W::kChangePath);
    TFormMain &window = StartOnline();
    OpenList(window, [&](TFormOnline &list) {
        QTest::mouseClick(list.SearchButton, Qt::LeftButton);
        SelectRow(*list.Table, RowOf(*list.Table, QStringLiteral("Зимний кубок")));
        QStringList said;
        WhenModal<QMessageBox>([&](QMessageBox &box) {
            WhenModal<TFormWait>([&](TFormWait &wait) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !m_server.RequestsTo(W::kChangePath).empty(); }, 5000));
                PressInMessageBox(QMessageBox::No, &said);
                QTest::mouseClick(wait.CancelButton, Qt::LeftButton);
            });
            box.button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(list.RemoveButton, Qt::LeftButton);
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith(QStringLiteral("Запрос остановлен"))) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(QStringLiteral("Игра могла уже удалиться с сервера."))) << said[0].toStdString();
        EXPECT_TRUE(said[0].endsWith(QStringLiteral("Повторить запрос?")));
        EXPECT_EQ(m_server.Games().count(7), 0u);
        EXPECT_EQ(Rows(*list.Table), 3);
        EXPECT_NE(RowOf(*list.Table, QStringLiteral("Зимний кубок")), -1);
        EXPECT_TRUE(list.StatusPanels[1]->text().endsWith(QStringLiteral("3/10")));
    });
}

// A download reply that is no XML document is told with the reason the reader gives.
TEST_F(TFormOnlineTest, AnUnreadableDownloadSaysWhy)
{
    m_realDialogs = true;
    m_server.AnswerWith(W::kDownloadPath, "Service Unavailable");
    TFormMain &window = StartOnline();
    OpenList(window, [&](TFormOnline &list) {
        QTest::mouseClick(list.SearchButton, Qt::LeftButton);
        SelectRow(*list.Table, RowOf(*list.Table, QStringLiteral("Зимний кубок")));
        QStringList said;
        PressInMessageBox(QMessageBox::No, &said);
        QTest::mouseClick(list.DownloadButton, Qt::LeftButton);
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said[0], QStringLiteral("Не удалось прочитать ответ сервера.\nТекст вне элемента: Service Unavailable\n"
                                          "Повторить запрос?"));
        EXPECT_TRUE(list.isVisible());
    });
}
