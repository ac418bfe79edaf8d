/*
 * Builds and runs the modal window that searches the game server and acts on one found game. The
 * search fields feed SearchOf, whose TGameSearch goes to the server through Request. The reply
 * replaces m_games, which is sorted and then shown by OutTable. TGamesTableModel reads m_games by
 * reference, so every change to the vector is followed by OutTable. OutTable resets the model,
 * restores the selection by game id, and refreshes the buttons and the status counts. Download,
 * removal and access change all act on SelectedGame, the record of the table's current row.
 */
#include "ravo/online/TFormOnline.h"

#include "core/model/RavoWWWUnit.h"
#include "core/net/GameServerRequest.h"
#include "core/net/GameServerWire.h"
#include "core/text/TransCodes.h"
#include "core/text/UserLocale.h"
#include "gui/dialogs/TElidedLabel.h"
#include "gui/grid/EntryGrid.h"
#include "platform/MessagePrompter.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/online/OnlineDialogs.h"
#include "ravo/online/TFormAccess.h"
#include "ravo/online/TGamesTableModel.h"
#include "ravo/shell/IRavoWindow.h"
#include "ravo/shell/TGameServerRequests.h"
#include "ravo/shell/TOnlineCommands.h"
#include "ravo/shell/TRavoServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace Ravo {

namespace W = GameServerWire;

namespace {

// Texts of the wait lines, messages and captions the window's requests and checks show.
const QString PatternHint = QStringLiteral("«*» - любые символы, «?» - один любой символ");
const QString SearchWaitText = QStringLiteral("Идет поиск игр на сервере...");
const QString DownloadWaitText = QStringLiteral("Идет загрузка игры с сервера...");
const QString RemoveWaitText = QStringLiteral("Идет удаление игры с сервера...");
const QString AccessWaitText = QStringLiteral("Идет изменение доступа к игре...");
const QString DatesText = QStringLiteral("Дата начала поиска позже даты его конца.");
const QString UnreadableGameText = QStringLiteral("Не удалось прочитать игру, полученную с сервера.");
const QString DownloadedCaption = QStringLiteral("Загрузка игры с сервера");
const QString RemoveCaption = QStringLiteral("Удаление игры");
const QString MayBeRemovedText = QStringLiteral("Игра могла уже удалиться с сервера.");
const QString UserText = QStringLiteral("Пользователь: ");
const QString GamesText = QStringLiteral("Игр на сервере: ");
// Shares of the table's client width; the rest is room for the columns whose captions need more.
constexpr double ColumnShares[GameColumnCount] = {0.08, 0.10, 0.16, 0.16, 0.10, 0.08, 0.08, 0.08, 0.08, 0.08};
// Fixed pixel height of every table row, set on the hidden vertical header.
constexpr int RowHeight = 18;
// The window never gets narrower than this; the constructor opens it at 1000 by 520 before the
// stored dimensions are restored.
constexpr int MinWidth = 820;

// The dates the server can store: seconds of the 32-bit Unix time.
QDate FirstServerDay()
{
    // The earliest 32-bit second lies partway through its day, so that day's start is out of range
    // and the picker begins with the next day.
    return UnixSecondsToDateTime(std::numeric_limits<qint32>::min()).date().addDays(1);
}

QDate LastServerDay()
{
    return UnixSecondsToDateTime(std::numeric_limits<qint32>::max()).date();
}

// A picker starts at today and stays disabled until its check box is ticked; the constructor makes
// that connection. Its range keeps any date SearchOf sends within the server's 32-bit seconds.
QDateEdit *AddDatePicker()
{
    auto *picker = new QDateEdit(QDate::currentDate());
    picker->setCalendarPopup(true);
    picker->setLocale(UserLocale());
    picker->setDisplayFormat(UserLocale().dateFormat(QLocale::ShortFormat));
    picker->setDateRange(FirstServerDay(), LastServerDay());
    picker->setEnabled(false);
    return picker;
}

QPushButton *AddButton(const QString &caption, const QString &hint, bool enabled)
{
    auto *button = new QPushButton(caption);
    button->setToolTip(hint);
    button->setEnabled(enabled);
    // Enter belongs to the search fields and the table, never to a default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// A negative count of loaded games from the account is clamped to 0. AddPattern must run before
// anything else is put into m_search, because it derives its grid place from the layout's item
// count.
TFormOnline::TFormOnline(IRavoWindow &main, const TCredentials &credentials, const TLoginInfo &account)
    : TFormTransmitter(main.DialogOwner(), main.Services().dialogs.TimerActions())
    , m_main(main)
    , m_credentials(credentials)
    , m_city(account.City)
    , m_full_name(account.FullName)
    , m_games_loaded(std::max(0, account.GamesLoaded))
    , m_games_allowed(account.GamesAllowed)
{
    setObjectName(QStringLiteral("FormOnline"));
    setWindowTitle(QStringLiteral("Игры Онлайн"));
    setSizeGripEnabled(true);
    auto *search = new QGridLayout;
    m_search = search;
    EnterGameName = AddPattern(QStringLiteral("Игра:"));
    EnterGroupName = AddPattern(QStringLiteral("Турнир:"));
    EnterGameCity = AddPattern(QStringLiteral("Город:"));
    EnterPresenter = AddPattern(QStringLiteral("Ведущий:"));
    EnterCompetitors = AddPattern(QStringLiteral("Участники:"));

    // The item order is the index SearchOf sends as owner (0 all, 1 own, 2 others), and likewise
    // as access (0 all, 1 open, 2 closed). Reordering the items changes what is sent.
    ChooseOwner = new QComboBox;
    ChooseOwner->addItems({QStringLiteral("Все"), QStringLiteral("Свои"), QStringLiteral("Чужие")});
    ChooseAccess = new QComboBox;
    ChooseAccess->addItems({QStringLiteral("Все"), QStringLiteral("Открытые"), QStringLiteral("Закрытые")});
    auto *choices = new QHBoxLayout;
    choices->addWidget(ChooseOwner, 1);
    choices->addWidget(ChooseAccess, 1);
    // Row 1, columns 4 and 5, is the place the fifth pattern field leaves free: that field has
    // index 4 and takes columns 2 and 3.
    search->addWidget(new QLabel(QStringLiteral("Владелец/Доступ:")), 1, 4);
    search->addLayout(choices, 1, 5);

    UseDateFrom = new QCheckBox(QStringLiteral("Дата с:"));
    UseDateTo = new QCheckBox(QStringLiteral("Дата по:"));
    EnterDateFrom = AddDatePicker();
    EnterDateTo = AddDatePicker();
    connect(UseDateFrom, &QCheckBox::toggled, EnterDateFrom, &QWidget::setEnabled);
    connect(UseDateTo, &QCheckBox::toggled, EnterDateTo, &QWidget::setEnabled);
    search->addWidget(UseDateFrom, 2, 0);
    search->addWidget(EnterDateFrom, 2, 1);
    search->addWidget(UseDateTo, 2, 2);
    search->addWidget(EnterDateTo, 2, 3);
    // Only the field columns 1, 3 and 5 grow when the window widens; the caption columns keep
    // their size.
    search->setColumnStretch(1, 1);
    search->setColumnStretch(3, 1);
    search->setColumnStretch(5, 1);

    SearchButton = AddButton(QStringLiteral("Искать"),
                             QStringLiteral("Искать игры на сервере в соответствии с заданными параметрами."), true);
    DownloadButton = AddButton(QStringLiteral("Загрузить"), QStringLiteral("Загрузить выделенную игру."), false);
    RemoveButton = AddButton(QStringLiteral("Удалить"), QStringLiteral("Удалить выделенную игру с сервера."), false);
    AccessButton = AddButton(QStringLiteral("Доступ"),
                             QStringLiteral("Изменить режим доступа других пользователей к игре на сервере."),
                             false);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {SearchButton, DownloadButton, RemoveButton, AccessButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    connect(SearchButton, &QPushButton::clicked, this, &TFormOnline::SearchButtonClick);
    connect(DownloadButton, &QPushButton::clicked, this, &TFormOnline::DownloadButtonClick);
    connect(RemoveButton, &QPushButton::clicked, this, &TFormOnline::RemoveButtonClick);
    connect(AccessButton, &QPushButton::clicked, this, &TFormOnline::AccessButtonClick);

    BuildTable();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addLayout(buttons);
    layout->addWidget(Table, 1);
    CloseButton = AddCloseButton(*this, *layout);
    auto *status = new QStatusBar;
    status->setSizeGripEnabled(false);
    // The account's name and city come from the server, as long as it likes: they take what the
    // counts beside them leave, which are two numbers and always show whole.
    StatusPanels[0] = new TElidedLabel;
    StatusPanels[1] = new QLabel;
    status->addWidget(StatusPanels[0], 1);
    status->addWidget(StatusPanels[1]);
    layout->addWidget(status);

    setMinimumWidth(MinWidth);
    resize(MinWidth + 180, 520);
    // Called after resize, so stored dimensions win over the default size; FormClose stores them
    // again.
    m_main.Services().dialogs.RestoreWindowDimensions(this);
    // FormClose runs on every way the dialog ends: close, Escape or a download's accept().
    connect(this, &QDialog::finished, this, &TFormOnline::FormClose);
}

TFormOnline::~TFormOnline() = default;

QLineEdit *TFormOnline::AddPattern(const QString &caption)
{
    // Three fields a row: caption and field in pairs of grid columns.
    const int index = m_search->count() / 2;
    // The field starts with "*", a pattern that matches any text.
    auto *field = new QLineEdit(QStringLiteral("*"));
    field->setToolTip(PatternHint);
    connect(field, &QLineEdit::returnPressed, this, &TFormOnline::SearchButtonClick);
    // Example: the fourth field has index 3 when it is added, so it goes to row 1, with its
    // caption in column 0 and the field in column 1.
    m_search->addWidget(new QLabel(caption), index / 3, (index % 3) * 2);
    m_search->addWidget(field, index / 3, (index % 3) * 2 + 1);
    return field;
}

void TFormOnline::BuildTable()
{
    Table = new QTableView;
    // The model keeps a reference to m_games, which outlives it because the model is a child of
    // Table and therefore of this window.
    m_model = new TGamesTableModel(m_games, Table);
    Table->setModel(m_model);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(RowHeight);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Table->horizontalHeader()->setSectionsClickable(true);
    Table->horizontalHeader()->setHighlightSections(false);
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The table itself is watched for Enter and its viewport for resizes; eventFilter handles
    // both.
    Table->installEventFilter(this);
    Table->viewport()->installEventFilter(this);
    // Every press on a header sorts: the second press of a double click comes as the double
    // click itself, so that a double click on a new column sorts it ascending, then descending.
    connect(Table->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormOnline::HeaderClick);
    connect(Table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &TFormOnline::HeaderClick);
    // A double click on a row downloads that row's game, as Enter does.
    connect(Table, &QTableView::doubleClicked, this, [this] { DownloadButtonClick(); });
    // Removal and access depend on whether the current game is editable, so the buttons follow
    // every move of the current row.
    connect(Table->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtons(); });
}

void TFormOnline::showEvent(QShowEvent *event)
{
    TFormTransmitter::showEvent(event);
    // The status text reads login, then " (full name)" and ", city", each part only when it is not
    // empty.
    QString user = UserText + m_credentials.Login;
    if (!m_full_name.isEmpty())
        user += QStringLiteral(" (") + m_full_name + u')';
    if (!m_city.isEmpty())
        user += QStringLiteral(", ") + m_city;
    StatusPanels[0]->setText(user);
    // Fills the status counts and selects the first row, if there is one, as soon as the window
    // appears.
    OutTable(0);
}

bool TFormOnline::eventFilter(QObject *watched, QEvent *event)
{
    // The table's own client width, which the upright scroll bar of a long list narrows.
    if (watched == Table->viewport() && event->type() == QEvent::Resize)
        AdjustColumns();
    if (watched == Table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DownloadButtonClick();
            // The key is consumed, so the table's own key handling does not see it.
            return true;
        }
    }
    return TFormTransmitter::eventFilter(watched, event);
}

void TFormOnline::keyPressEvent(QKeyEvent *event)
{
    // Enter searches in a search field and downloads in the table; it never closes the list.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    TFormTransmitter::keyPressEvent(event);
}

void TFormOnline::FormHelp()
{
    m_main.Services().dialogs.ShowHelpTopic(OnlineHelp::GamesList);
}

void TFormOnline::FormClose()
{
    // The list is emptied and the model reset together, so the table no longer holds rows of a
    // cleared vector.
    m_games.clear();
    m_model->Reset(m_sort_col, m_sort_order);
    m_main.Services().dialogs.StoreWindowDimensions(this);
}

TGameRecord *TFormOnline::SelectedGame()
{
    const int row = Table->currentIndex().row();
    // currentIndex().row() is -1 when nothing is current, which gives null. The pointer points
    // into m_games and is valid only until the vector is next replaced or changed.
    return row >= 0 && row < int(m_games.size()) ? &m_games[size_t(row)] : nullptr;
}

std::optional<TServerReply> TFormOnline::Request(const TGameServerRequests::TRequestKind &kind,
                                                 const std::function<QString(const QString &)> &fieldsOf)
{
    // Every request carries the credentials the window was opened with. The field builder gets the
    // envelope and its result is wrapped in the optional that ListExchange takes.
    return m_main.Online()->Requests().ListExchange(
        m_credentials, kind, [&fieldsOf](const QString &envelope) { return std::optional<QString>(fieldsOf(envelope)); });
}

TGameSearch TFormOnline::SearchOf() const
{
    TGameSearch search;
    search.name = EnterGameName->text();
    search.group = EnterGroupName->text();
    search.city = EnterGameCity->text();
    search.presenter = EnterPresenter->text();
    search.competitors = EnterCompetitors->text();
    // The combo indices are sent as they stand; see the item order in the constructor.
    search.access = ChooseAccess->currentIndex();
    search.owner = ChooseOwner->currentIndex();
    // An unticked box leaves its date empty, so the search has no bound on that side.
    if (UseDateFrom->isChecked())
        search.from = EnterDateFrom->date();
    if (UseDateTo->isChecked())
        search.to = EnterDateTo->date();
    return search;
}

void TFormOnline::SearchButtonClick()
{
    const TGameSearch search = SearchOf();
    // Equal dates pass; only a start after the end stops the search, with a message and no
    // request.
    if (search.from && search.to && *search.from > *search.to) {
        m_main.Services().dialogs.OutMessage(DatesText, OnlineCaption);
        return;
    }
    const std::optional<TServerReply> reply
        = Request({W::kSearchPath, W::kSearchRoot, SearchWaitText},
                  [&search](const QString &envelope) { return SearchRequestFields(envelope, search); });
    // No reply leaves the current list and selection unchanged.
    if (!reply)
        return;
    // The selected id is read before m_games is replaced, because the replacement invalidates the
    // pointer. OutTable then re-selects the same game if the new list still has it, and the first
    // row otherwise.
    const TGameRecord *selected = SelectedGame();
    const int selectedId = selected ? selected->id : 0;
    m_games = GamesOfSearchReply(*reply, m_credentials.Login);
    SortGames();
    OutTable(selectedId);
}

std::unique_ptr<TWWWGameData> TFormOnline::GameOf(const TServerReply &reply, const TGameRecord &record)
{
    auto game = std::make_unique<TWWWGameData>();
    // The game data attribute is unscrambled before it is parsed. A failed parse shows the message
    // and gives null, and the caller then stops.
    if (!game->InitFromOnlineString(UnscrambleText(reply.Attributes.value(W::kDownloadData)))) {
        m_main.Services().dialogs.OutMessage(UnreadableGameText, OnlineCaption);
        return nullptr;
    }
    // An own game stored before it had its id: a later save must not store it a second time.
    if (game->GetOnlineId() == 0 && record.editable && record.id >= 1 && record.id <= 65535)
        game->SetOnlineId(quint16(record.id));
    return game;
}

void TFormOnline::DownloadButtonClick()
{
    const TGameRecord *selected = SelectedGame();
    if (selected == nullptr)
        return;
    // A copy, so that the request's field builder and GameOf do not hold the pointer into m_games.
    const TGameRecord record = *selected;
    const std::optional<TServerReply> reply
        = Request({W::kDownloadPath, W::kDownloadRoot, DownloadWaitText, false, {}, true},
                  [&record](const QString &envelope) { return DownloadRequestFields(envelope, record.id); });
    if (!reply)
        return;
    std::unique_ptr<TWWWGameData> game = GameOf(*reply, record);
    // If the user declines the save questions about the open game, the downloaded game is dropped
    // and the window stays open.
    if (!game || !m_main.AskSaveQuestions())
        return;
    m_main.Document().OpenGame(std::move(game), {.comment = DownloadedCaption, .savedOnServer = true});
    m_main.ShowGamePage();
    // The window closes only after the game is opened and its page shown.
    accept();
}

void TFormOnline::RemoveButtonClick()
{
    const TGameRecord *selected = SelectedGame();
    // Only editable games, the user's own, can be removed, just as UpdateButtons enables the
    // button.
    if (selected == nullptr || !selected->editable)
        return;
    const int id = selected->id;
    const QString question = QStringLiteral("Игра «%1» будет удалена с сервера.\nВернуть ее будет нельзя.\n"
                                            "Удалить игру?")
                                 .arg(selected->name);
    // Only a Yes answer continues; anything else leaves the server untouched.
    if (m_main.Services().dialogs.OutDialog(question, RemoveCaption, RavoPlatform::TButtons::YesNo) != RavoPlatform::TAnswer::Yes)
        return;
    if (!Request({W::kChangePath, W::kSaveRoot, RemoveWaitText, false, MayBeRemovedText},
                 [id](const QString &envelope) { return RemoveRequestFields(envelope, id); }))
        return;
    // If the open document is the removed game, the requests object is told, so the document is no
    // longer treated as stored on the server.
    if (m_main.Document().Game().GetOnlineId() == id)
        m_main.Online()->Requests().GameRemovedFromServer();
    std::erase_if(m_games, [id](const TGameRecord &game) { return game.id == id; });
    // The status count falls by one but not below 0; OutTable(0) then selects the first row.
    m_games_loaded = std::max(0, m_games_loaded - 1);
    OutTable(0);
}

void TFormOnline::AccessButtonClick()
{
    const TGameRecord *selected = SelectedGame();
    if (selected == nullptr || !selected->editable)
        return;
    const int id = selected->id;
    const bool pub = selected->pub;
    int mode = 0;
    {
        TFormAccess form(this, m_main.Services().dialogs);
        (pub ? form.Mode1 : form.Mode2)->setChecked(true);
        form.exec();
        mode = form.GetModeSelected();
    }
    // Mode 0 means no choice was made. Mode 1 means open, so a choice equal to the current access
    // sends no request: mode 1 on an open game, or mode 2 on a closed one.
    if (mode == 0 || (mode == 1) == pub)
        return;
    if (!Request({W::kChangePath, W::kSaveRoot, AccessWaitText},
                 [id, mode](const QString &envelope) { return AccessRequestFields(envelope, id, mode); }))
        return;
    // Only the local copy is updated, with no new search, and the same game stays selected.
    for (TGameRecord &game : m_games)
        if (game.id == id)
            game.pub = mode == 1;
    OutTable(id);
}

void TFormOnline::HeaderClick(int column)
{
    if (column < 0 || column >= GameColumnCount)
        return;
    // A click on the sorted column flips the order; a new column always starts ascending (true).
    if (column == m_sort_col) {
        m_sort_order = !m_sort_order;
    } else {
        m_sort_col = column;
        m_sort_order = true;
    }
    // The selected id is taken before sorting, because sorting moves records and the pointer would
    // then point at another game.
    const TGameRecord *selected = SelectedGame();
    const int selectedId = selected ? selected->id : 0;
    SortGames();
    OutTable(selectedId);
}

void TFormOnline::SortGames()
{
    ::SortGames(m_games, m_sort_col, m_sort_order);
}

// selectedId 0, or an id not in the list, selects row 0. An empty list selects nothing, and then
// SelectedGame gives null.
void TFormOnline::OutTable(int selectedId)
{
    m_model->Reset(m_sort_col, m_sort_order);
    const auto selected = std::find_if(m_games.begin(), m_games.end(),
                                       [selectedId](const TGameRecord &game) { return game.id == selectedId; });
    if (!m_games.empty())
        Table->setCurrentIndex(m_model->index(selected == m_games.end() ? 0 : int(selected - m_games.begin()), 0));
    UpdateButtons();
    AdjustColumns();
    // The count shows as loaded/allowed, for example "12/50", from the account figures kept up to
    // date by removals.
    StatusPanels[1]->setText(GamesText + QString::number(m_games_loaded) + u'/' + QString::number(m_games_allowed));
}

void TFormOnline::AdjustColumns()
{
    // Nothing is laid out before BuildTable has made the table.
    if (Table == nullptr)
        return;
    LayOutColumns(*Table, std::vector<double>(std::begin(ColumnShares), std::end(ColumnShares)));
}

void TFormOnline::UpdateButtons()
{
    const TGameRecord *selected = SelectedGame();
    // Download needs only a non-empty list, while removal and access also need the current game to
    // be editable.
    DownloadButton->setEnabled(!m_games.empty());
    RemoveButton->setEnabled(selected != nullptr && selected->editable);
    AccessButton->setEnabled(selected != nullptr && selected->editable);
}

} // namespace Ravo
