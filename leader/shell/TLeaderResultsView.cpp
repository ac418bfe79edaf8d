/*
 * Builds the results area, a tab bar over the grid, and refreshes it from the document. OutTable
 * chooses between an empty grid and a full one, reads the view settings from the store on every
 * rebuild, and fills the group box. Tab and group choices go to the document through the tab bar's
 * signal and the group chooser's callbacks. ShowTabs blocks signals, so the rebuild's own tab
 * changes do not go back to the document. CursorTeam maps the grid's cursor back to a position
 * among all teams.
 */
#include "leader/shell/TLeaderResultsView.h"

#include "core/model/RavoFLUnit.h"
#include "core/settings/TKelSettings.h"
#include "leader/document/TLeaderDocument.h"
#include "leader/shell/LeaderSettingsKeys.h"
#include "leader/shell/TLeaderGrid.h"
#include "leader/shell/TLeaderProfile.h"

#include <QAction>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace Leader {

namespace {

// Indexed by tab number: with the leaders off only the first caption is used, with them on all
// three are.
const QString TabCaptions[] = {QStringLiteral("Команды"), QStringLiteral("Лидеры"), QStringLiteral("Сумма")};

} // namespace

TLeaderResultsView::TLeaderResultsView(QWidget *areaParent, QComboBox &groupsBox, TParts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    , m_groups(groupsBox, {[this] { return &m_parts.document.TGameDocument::Game(); }, m_parts.message,
                           [this](quint16 group) { m_parts.document.SetGroup(group); }})
{
    m_area = new QWidget(areaParent);
    m_area->setObjectName(QStringLiteral("TabModeArea"));
    auto *layout = new QVBoxLayout(m_area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabs = new QTabBar(m_area);
    m_tabs->setObjectName(QStringLiteral("TabMode"));
    m_tabs->setExpanding(false);
    m_tabs->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 100px; }"));
    m_grid = new TLeaderGrid(m_area);
    m_grid->setAutoFillBackground(true);
    layout->addWidget(m_tabs);
    layout->addWidget(m_grid, 1);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) { m_parts.document.SetTab(tab); });
}

bool TLeaderResultsView::OutTable()
{
    const TFLGameData &game = m_parts.document.Game();
    // This is the same emptiness test as in the cells constructor, so a hidden tab bar and an
    // empty model go together.
    const bool shown = game.GetThemeCount() != 0 || game.GetQT() != 0;
    if (!shown) {
        m_groups.Empty();
        m_grid->SetCells(TLeaderResultsCells());
        m_tabs->hide();
    } else {
        m_tabs->show();
        // Three tabs with the leaders on and one otherwise; ShowTabs clamps the document's tab to
        // that count.
        ShowTabs(game.IsLeaderOn() ? 3 : 1, m_parts.document.Tab());
        m_grid->SetCells(TLeaderResultsCells(game, ReadGridSettings()));
        m_groups.Fill(game);
    }
    emit Rebuilt();
    return shown;
}

void TLeaderResultsView::ShowTabs(int wanted, int current)
{
    // Without the blocker, removing and adding tabs would emit currentChanged and send a passing
    // index to SetTab.
    const QSignalBlocker blocker(m_tabs);
    // Tabs are rebuilt only when their count changes, so with an equal count the bar stays as it
    // is.
    if (m_tabs->count() != wanted) {
        while (m_tabs->count() > 0)
            m_tabs->removeTab(0);
        for (int tab = 0; tab < wanted; ++tab)
            m_tabs->addTab(TabCaptions[tab]);
    }
    // For example, the document's tab 2 with only 1 tab wanted selects tab 0.
    m_tabs->setCurrentIndex(std::min(current, wanted - 1));
}

TLeaderGridSettings TLeaderResultsView::ReadGridSettings()
{
    using namespace RavoKeys;
    TKelSettings &k = m_parts.settings;
    const bool fixed = m_parts.profile.fixedCounting;
    TLeaderGridSettings s;
    s.ShowTeamNumber = k.GetBoolParameter(ShowTeamNumber);
    s.ShowTeamName = k.GetBoolParameter(ShowTeamName);
    s.ShowTown = k.GetBoolParameter(ShowTown);
    s.ShowCaptain = k.GetBoolParameter(ShowCaptain);
    s.ShowCoach = k.GetBoolParameter(ShowCoach);
    s.ShowPlace = k.GetBoolParameter(ShowPlace);
    s.ShowScore = k.GetBoolParameter(ShowScore);
    // The fixed-counting profile forces these two: no sorting by places and place mode 0, whatever
    // the store holds.
    s.SortByPlaces = !fixed && k.GetBoolParameter(SortByPlaces);
    s.WideHilight = k.GetBoolParameter(WideHilight);
    s.PlaceMode = fixed ? 0 : quint8(k.GetIntParameter(PlaceMode));
    // Mode comes from the document's counting kind, not from the stored settings.
    s.Mode = m_parts.document.CountKind();
    const bool nameShown = s.ShowTeamName;
    // Called for its effect on s only; the cells constructor computes the columns again.
    LeaderInfoColumns(s);
    // When every column was off, the forced name column is copied to the switch and to the store,
    // so both agree with the grid.
    if (s.ShowTeamName != nameShown) {
        m_parts.teamNameSwitch->setChecked(true);
        k.SetBoolParameter(ShowTeamName, true);
    }
    return s;
}

int TLeaderResultsView::CursorTeam(const TFLGameData &game) const
{
    const TLeaderResultsCells &layout = m_grid->Cells();
    const int row = m_grid->m_cur_cell.y();
    // On the header row, or above it, the view's first team (index 0) is used.
    const int viewTeam = row >= layout.FixedRows() ? layout.TeamOfRow(row) : -1;
    const TTeamData *team = game.GetTeamData(quint16(std::max(0, viewTeam)));
    // The view team is found among all teams by pointer identity; a null team ends the loop at
    // once and gives -1.
    for (quint16 i = 0; team && i < game.GetQTAll(); ++i)
        if (game.GetTeamDataAll(i) == team)
            return i;
    return -1;
}

void TLeaderResultsView::ForgetCursor()
{
    m_grid->m_cur_cell = TFrozenGrid::NoCell;
}

} // namespace Leader
