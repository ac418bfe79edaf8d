/*
 * Builds the championship window and keeps its two grids in step with a TChampionship held by the
 * window. Games are added from chosen files or removed by the selected row. After each change, the
 * table is counted anew with rules read out of the settings. The mode buttons and the settings
 * dialog feed those rules, and the games grid and the results grid are refilled from the
 * championship and from the counted rows. The print chooser is given the window itself, through
 * which it reads the counted rows, the name and the mode.
 */
#include "ravo/entry/TFormChamp.h"

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/dialogs/EntryTexts.h"
#include "gui/frame/IDialogServices.h"
#include "gui/grid/EntryGrid.h"
#include "platform/FileChooser.h"
#include "ravo/entry/TFormChampSett.h"
#include "ravo/output/TFormPrint.h"
#include "ravo/shell/RavoSettingsKeys.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ravo {

namespace {

const QString ChampCaption = QStringLiteral("Подсчет чемпионата");
const QString ChampHelpTopic = QStringLiteral("champ.html");
const QString DefaultName = QStringLiteral("Чемпионат клуба");
const QString AlreadyIn = QStringLiteral("Игра из файла \"%1\" уже есть в чемпионате.");
const QString Unreadable = QStringLiteral("Не удалось прочитать игру из файла \"%1\".");

QToolButton *ToolButton(QWidget *parent, const QString &name, const QString &text, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A narrow window grows rather than cut the button texts.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// Rows are picked whole and one at a time, so currentRow names the game that DelGameButtonClick
// removes, and cells cannot be edited in place. Columns may be dragged, but each viewport resize
// sets them back to their fractions through eventFilter.
QTableWidget *Grid(QWidget *parent, const QString &name)
{
    auto *grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    // A long name ends in "..." on its one line rather than wrapping out of its row.
    grid->setWordWrap(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return grid;
}

// One fraction per column, in header order: number, name, date, teams and questions for the games;
// place, team, town, games and result for the table.
const std::vector<double> GamesColumns = {0.10, 0.50, 0.20, 0.09, 0.09};
const std::vector<double> ResColumns = {0.07, 0.34, 0.34, 0.10, 0.10};

// Header and rows, at least one row (an empty one when there is nothing), the columns sharing the
// grid's width in the given fractions.
void FillGrid(QTableWidget &grid, const QStringList &header, const std::vector<QStringList> &rows,
              const std::vector<double> &fractions)
{
    // clear also drops the header labels, which is why the labels are set again just below.
    grid.clear();
    grid.setColumnCount(int(header.size()));
    grid.setHorizontalHeaderLabels(header);
    // With no rows the grid still gets one row, left without items; an empty championship shows
    // its header over one blank line.
    grid.setRowCount(std::max(1, int(rows.size())));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(header.size()); ++c)
            grid.setItem(r, c, new QTableWidgetItem(rows[size_t(r)].value(c)));
    LayOutColumns(grid, fractions);
}

// Built afresh from the settings on every call, so values saved by the settings dialog show on the
// next count. Place p is stored under key number p+1: PlacePoints[0] comes from ChampPoints
// numbered 1.
TChampRules RulesOf(TKelSettings &settings, bool byScore)
{
    TChampRules rules;
    rules.CountByScore = byScore;
    rules.ChampGames = settings.GetIntParameter(RavoKeys::ChampGames);
    for (size_t p = 0; p < rules.PlacePoints.size(); ++p)
        rules.PlacePoints[p] = settings.GetIntParameter(RavoKeys::Numbered(RavoKeys::ChampPoints, int(p) + 1));
    return rules;
}

} // namespace

TFormChamp::TFormChamp(QWidget *owner, const TRavoServices &services)
    : TEntryDialog(owner, services.dialogs, QStringLiteral("FormChamp"), ChampCaption, ChampHelpTopic), m_ravo(services)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    GamesTable = Grid(this, QStringLiteral("GamesTable"));
    ResTable = Grid(this, QStringLiteral("ResTable"));
    // The filters sit on the viewports, whose resizes eventFilter answers by laying the columns
    // out again.
    GamesTable->viewport()->installEventFilter(this);
    ResTable->viewport()->installEventFilter(this);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(GamesTable);
    splitter->addWidget(ResTable);
    // Extra height goes to the results grid (index 1), while the games grid keeps the share the
    // sizes below give it.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({120, 240});

    OKButton = new QPushButton(QStringLiteral("Закрыть"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(BuildToolBar());
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);
    // At least the classic size; larger fonts make the window grow, never cut its toolbar.
    const QSize least = minimumSizeHint();
    setMinimumSize(std::max(590, least.width()), std::max(400, least.height()));
    resize(574, 362);
    // This comes after resize, so a size and place stored at an earlier opening take over.
    RestoreGeometry();

    // The window starts in points mode, matching the button checked below; CountChamp then rereads
    // the rules but keeps this mode.
    m_rules = RulesOf(m_services.Settings(), false);
    EnterChampName->setText(DefaultName);
    PointsCountButton->setChecked(true);
    // Counting before the games grid is filled also switches Delete and Print off, since there are
    // no games yet.
    CountChamp();
    OutGames();
}

QWidget *TFormChamp::BuildToolBar()
{
    auto *bar = new QWidget(this);
    AddGameButton = ToolButton(bar, QStringLiteral("AddGameButton"), QStringLiteral("Добавить"),
                               QStringLiteral("Добавить игру в чемпионат"));
    DelGameButton = ToolButton(bar, QStringLiteral("DelGameButton"), QStringLiteral("Удалить"),
                               QStringLiteral("Удалить игру из чемпионата"));
    ScoreCountButton = ToolButton(bar, QStringLiteral("ScoreCountButton"), QStringLiteral("По вопросам"),
                                  QStringLiteral("Подсчет по результатам игр (вопросам)"));
    PointsCountButton = ToolButton(bar, QStringLiteral("PointsCountButton"), QStringLiteral("По очкам"),
                                   QStringLiteral("Подсчет по очкам (местам)"));
    SettingsButton = ToolButton(bar, QStringLiteral("SettingsButton"), QStringLiteral("Настройки"),
                                QStringLiteral("Настройки подсчета чемпионата"));
    PrintButton = ToolButton(bar, QStringLiteral("PrintButton"), QStringLiteral("Печать"),
                             QStringLiteral("Печать результатов"));
    // A QButtonGroup is exclusive by default, so checking one mode unchecks the other.
    for (QToolButton *toggle : {ScoreCountButton, PointsCountButton})
        toggle->setCheckable(true);
    auto *modes = new QButtonGroup(bar);
    modes->addButton(ScoreCountButton);
    modes->addButton(PointsCountButton);
    EnterChampName = new QLineEdit(bar);
    EnterChampName->setObjectName(QStringLiteral("EnterChampName"));
    EnterChampName->setMinimumWidth(120);

    connect(AddGameButton, &QToolButton::clicked, this, &TFormChamp::AddGameButtonClick);
    connect(DelGameButton, &QToolButton::clicked, this, &TFormChamp::DelGameButtonClick);
    connect(ScoreCountButton, &QToolButton::clicked, this, [this] { SetCountByScore(true); });
    connect(PointsCountButton, &QToolButton::clicked, this, [this] { SetCountByScore(false); });
    connect(SettingsButton, &QToolButton::clicked, this, &TFormChamp::SettingsButtonClick);
    connect(PrintButton, &QToolButton::clicked, this, &TFormChamp::PrintButtonClick);

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ToolGroup(bar, QStringLiteral("Игры"), {AddGameButton, DelGameButton}));
    row->addWidget(ToolGroup(bar, QStringLiteral("Режим подсчета"), {ScoreCountButton, PointsCountButton, SettingsButton}));
    // The name group takes whatever width the row has left.
    row->addWidget(ToolGroup(bar, QStringLiteral("Название"), {new QLabel(QStringLiteral("Чемпионат"), bar), EnterChampName}), 1);
    row->addWidget(ToolGroup(bar, QStringLiteral("Печать"), {PrintButton}));
    return bar;
}

QString TFormChamp::ChampName() const
{
    // The print chooser reads this as the championship's title, exactly as typed.
    return EnterChampName->text();
}

void TFormChamp::AddGameButtonClick()
{
    RavoPlatform::TFileRequest request;
    request.title = QStringLiteral("Добавить игру в чемпионат");
    request.filters = {{QStringLiteral("Игровые файлы \"Ravo 2003\""), {QStringLiteral("cgk")}}};
    request.defaultSuffix = QStringLiteral("cgk");
    // Several files may be picked at once. An empty list leaves the championship and both grids
    // untouched.
    const QStringList files = m_ravo.files.ChooseOpenFiles(this, request);
    if (files.isEmpty())
        return;
    // Each file is added and reported on its own; then one recount and one refill serve them all.
    for (const QString &file : files)
        AddGame(file);
    CountChamp();
    OutGames();
}

void TFormChamp::AddGame(const QString &fileName)
{
    // The rating type is read from the settings at each addition and passed as it is to the
    // championship.
    const auto ratingType = quint8(m_services.Settings().GetIntParameter(RavoKeys::RatingType));
    // A duplicate or unreadable file only brings up a message, and the remaining files of the same
    // choice are still added.
    switch (m_champ.AddGameFile(fileName, ratingType)) {
    case TChampionship::TAddResult::Added:
        break;
    case TChampionship::TAddResult::AlreadyIn:
        m_services.OutMessage(AlreadyIn.arg(fileName), EntryTexts::ErrorCaption);
        break;
    case TChampionship::TAddResult::Unreadable:
        m_services.OutMessage(Unreadable.arg(fileName), EntryTexts::ErrorCaption);
        break;
    }
}

void TFormChamp::DelGameButtonClick()
{
    // When RemoveGame reports nothing removed, the grids stay as they are. Otherwise the table is
    // recounted before the games list is refilled.
    if (!m_champ.RemoveGame(GamesTable->currentRow()))
        return;
    CountChamp();
    OutGames();
}

void TFormChamp::SetCountByScore(bool byScore)
{
    m_rules.CountByScore = byScore;
    (byScore ? ScoreCountButton : PointsCountButton)->setChecked(true);
    // Only the table is redone: the mode changes the counting and the header of the last column,
    // but not the list of games.
    CountChamp();
}

void TFormChamp::SettingsButtonClick()
{
    // The settings dialog is modal; it writes its values to the settings, which CountChamp reads
    // back.
    TFormChampSett settings(this, m_services);
    settings.exec();
    // Whether confirmed or not: the settings may have changed elsewhere meanwhile.
    CountChamp();
}

void TFormChamp::PrintButtonClick()
{
    // The chooser offers the championship's table alone.
    TFormPrint chooser(this, m_ravo);
    for (TResultTableType type : {rttTourResults, rttPlusMinus, rttTakenQuestions, rttQuestionRatings})
        chooser.SetItemEnabled(type, false);
    // The chooser gets this window as its source of rows, name and mode, so it prints what the
    // grids show now. Being local, the chooser is gone before this call returns.
    chooser.SetChampionship(this);
    chooser.SelectItem(rttChampionship);
    chooser.exec();
}

void TFormChamp::CountChamp()
{
    // The mode is the only thing kept from the old rules; the games count and the place points
    // come fresh from the settings.
    m_rules = RulesOf(m_services.Settings(), m_rules.CountByScore);
    // The whole table is replaced, never updated row by row.
    m_res = m_champ.CountChamp(m_rules);
    OutResults();
}

void TFormChamp::OutGames()
{
    std::vector<QStringList> rows;
    for (int g = 0; g < m_champ.GamesCount(); ++g) {
        const TWWWGameData &game = m_champ.Game(g);
        // Games are numbered from 1 on screen, so index 0 shows as 1.
        rows.push_back({QString::number(g + 1), game.GetGameName(), game.DateAsStr(), QString::number(game.GetQT()),
                        QString::number(game.GetQQAll())});
    }
    FillGrid(*GamesTable,
             {QStringLiteral("#"), QStringLiteral("Название игры"), QStringLiteral("Дата"), QStringLiteral("Команд"),
              QStringLiteral("Вопросов")},
             rows, GamesColumns);
}

void TFormChamp::OutResults()
{
    std::vector<QStringList> rows;
    rows.reserve(m_res.size());
    for (const TeamResType &row : m_res)
        rows.push_back({QString::number(row.Place), row.Team, row.Town, ChampGamesText(row, m_rules),
                        ChampResultText(row, m_rules)});
    // The last column's header follows the mode, so switching modes renames it.
    FillGrid(*ResTable,
             {QStringLiteral("М"), QStringLiteral("Команда"), QStringLiteral("Город"), QStringLiteral("Игр"),
              m_rules.CountByScore ? QStringLiteral("Вопросы/рейтинг") : QStringLiteral("Очки")},
             rows, ResColumns);
    // This is done here rather than in OutGames, so every recount switches Delete and Print off
    // once no games remain. That includes the recount after the last game is removed.
    const bool hasGames = m_champ.GamesCount() > 0;
    DelGameButton->setEnabled(hasGames);
    PrintButton->setEnabled(hasGames);
}

// The grids' own size, not the window's: a window shown for the first time sizes its grids only
// after its own resize, so the columns would keep the width of a grid never shown.
bool TFormChamp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == GamesTable->viewport())
            LayOutColumns(*GamesTable, GamesColumns);
        else if (watched == ResTable->viewport())
            LayOutColumns(*ResTable, ResColumns);
    }
    // The event is never consumed here; it goes on to the base class whatever its type.
    return TEntryDialog::eventFilter(watched, event);
}

} // namespace Ravo
