#pragma once

// What the results grid shows, as pure functions of the game and the view settings: the team
// columns, the header rows, the row of every team, the cell texts and the cell colours. The
// cells are set up once per rebuild and read the game directly for the cells they are asked for.

#include "gui/grid/IGridCellModel.h"
#include "gui/grid/TeamColumns.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <vector>

class TWWWGameData;
class TWWWTeamData;

namespace Ravo {

struct TGridSettings
{
    bool ShowTeamNumber = true;
    bool ShowTeamName = true;
    bool ShowTown = false;
    bool ShowCaptain = false;
    bool ShowCoach = false;
    bool ShowPlace = true;
    bool ShowScore = true;
    bool ShowTeamRating = false;
    bool ShowQuestRating = true;
    bool SortByPlaces = false;
    bool WideHilight = false;
    quint8 PlaceMode = 0;
    quint8 RatingType = 0;
    quint16 QRes = 0; // last question counted; 0 = all

    bool operator==(const TGridSettings &) const = default;
};

// The team columns in display order. With every column off the name column comes back, and
// ShowTeamName is switched on in settings so that the caller can store it.
std::vector<TInfoColumn> InfoColumns(TGridSettings &settings);
QString InfoCellText(TInfoColumn column, const TWWWTeamData &team, quint8 place_mode);
int HeaderRowCount(const TGridSettings &settings);

// Fill of an answer cell: hovered, its row or column with the wide highlight, a question
// beyond the last one counted, or plain.
QColor DataCellColor(QPoint cell, QPoint hovered, bool wide_hilight, int fixed_cols, quint16 qres);

class TResultsCells : public IGridCellModel
{
public:
    inline static const QColor UncountedColor{0xF0, 0xF0, 0xF0};
    static constexpr int QuestionWidth = 30;

    // An empty grid.
    TResultsCells() = default;
    // settings must have passed InfoColumns (the caller stores a forced name column).
    TResultsCells(const TWWWGameData &game, const TGridSettings &settings);

    int FixedCols() const override { return int(m_columns.size()); }
    int FixedRows() const override { return m_fixed_rows; }
    int ColCount() const override { return FixedCols() + m_questions; }
    int RowCount() const override { return m_fixed_rows + m_rows.Count(); }
    // Same columns, rows and settings: the cells of the one lie where those of the other do.
    bool SameShape(const TResultsCells &other) const;
    bool IsInfo(QPoint cell) const override;
    bool IsInfoHeader(QPoint cell) const override;
    int ColumnWidth(int col) const override;
    bool WideHilight() const override { return m_settings.WideHilight; }

    // The question of a column (from 0) or -1; the view team of a row or -1.
    int QuestionOfColumn(int col) const;
    int TeamOfRow(int row) const;
    int RowOfTeam(int view_index) const;

    QString CellText(QPoint cell) const override;
    bool IsTaken(QPoint cell) const;
    const TGridSettings &Settings() const { return m_settings; }

private:
    QString HeaderText(QPoint cell) const;
    int QuestionRating(int question) const;

    const TWWWGameData *m_game = nullptr;
    TGridSettings m_settings;
    std::vector<TInfoColumn> m_columns;
    int m_fixed_rows = 0;
    int m_questions = 0;
    TTeamRowMap m_rows;
    // Ratings are counted when a header is first drawn: most questions of a long tour are
    // never scrolled into view between two rebuilds.
    mutable std::vector<int> m_ratings;
};

} // namespace Ravo
