#pragma once

// What RavoLeader32's results grid shows, as pure functions of the game and the view settings:
// the team columns, one column per theme, a row per view team, and in each theme cell the points
// of the team, of its leader or of both, by the tab shown.

#include "gui/grid/IGridCellModel.h"
#include "gui/grid/TeamColumns.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <vector>

class TFLGameData;

namespace Leader {

struct TLeaderGridSettings
{
    bool ShowTeamNumber = true;
    bool ShowTeamName = true;
    bool ShowTown = true;
    bool ShowCaptain = false;
    bool ShowCoach = false;
    bool ShowPlace = true;
    bool ShowScore = true;
    bool SortByPlaces = true;
    bool WideHilight = true;
    quint8 PlaceMode = 0;
    // The counting kind of the tab shown: teams, leaders or both.
    int Mode = 0;

    bool operator==(const TLeaderGridSettings &) const = default;
};

// The team columns in display order. With every column off the name column comes back, and
// ShowTeamName is switched on in settings so that the caller can store it.
std::vector<TInfoColumn> LeaderInfoColumns(TLeaderGridSettings &settings);
int LeaderColumnWidth(TInfoColumn column, quint8 place_mode);
// Fill of a theme cell: hovered, its row or column with the wide highlight, or plain.
QColor ThemeCellColor(QPoint cell, QPoint hovered, bool wide_hilight);
// Colour of a theme cell's points: none (the text colour) for 0, green for a gain, red for a loss.
QColor PointsColor(qint32 points);

class TLeaderResultsCells : public IGridCellModel
{
public:
    static constexpr int ThemeWidth = 70;
    inline static const QColor GainColor{0, 200, 0};
    inline static const QColor LossColor{200, 0, 0};

    // An empty grid.
    TLeaderResultsCells() = default;
    // settings must have passed LeaderInfoColumns (the caller stores a forced name column).
    TLeaderResultsCells(const TFLGameData &game, const TLeaderGridSettings &settings);

    int FixedCols() const override { return int(m_columns.size()); }
    int FixedRows() const override { return m_columns.empty() ? 0 : 1; }
    int ColCount() const override { return FixedCols() + m_themes; }
    int RowCount() const override { return FixedRows() + m_rows.Count(); }
    int ColumnWidth(int col) const override;
    bool IsInfo(QPoint cell) const override;
    bool IsInfoHeader(QPoint cell) const override;
    QString CellText(QPoint cell) const override;
    bool WideHilight() const override { return m_settings.WideHilight; }
    bool SameShape(const TLeaderResultsCells &other) const;

    // The theme of a column (from 0) or -1; the view team of a row or -1.
    int ThemeOfColumn(int col) const;
    int TeamOfRow(int row) const;
    // The grid row of a view team; 0 (the header) for none.
    int RowOfTeam(int view_index) const;
    // The points of a theme cell by the tab's counting kind; 0 elsewhere.
    qint32 Points(QPoint cell) const;
    const TLeaderGridSettings &Settings() const { return m_settings; }

private:
    const TFLGameData *m_game = nullptr;
    TLeaderGridSettings m_settings;
    std::vector<TInfoColumn> m_columns;
    int m_themes = 0;
    TTeamRowMap m_rows;
};

} // namespace Leader
