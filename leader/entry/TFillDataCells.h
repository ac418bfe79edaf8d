#pragma once

// What the result-entry grid shows, as pure functions of the game: a column per theme, a row per
// question of the theme and one for the whole theme, and in each answer cell the answer of the
// chosen team or of its leader.

#include "gui/grid/IGridCellModel.h"

#include <QPoint>
#include <QString>

class TFLGameData;
class TFLThemeQuest;

namespace Leader {

// What a click on a third of an answer cell sets: "+", "-" or "0"; -1 for no third.
qint8 AnswerOfThird(int third);

class TFillDataCells : public IGridCellModel
{
public:
    static constexpr int WholeThemeRow = 6;
    static constexpr int Rows = 7;
    static constexpr int FirstColumnWidth = 90;
    static constexpr int ThemeColumnWidth = 100;
    // No common answer: the five answers of the theme differ, or there is no team.
    static constexpr qint8 NoAnswer = -1;

    // An empty grid.
    TFillDataCells() = default;
    // team: a position among all teams of the game; one that does not exist shows no answers.
    TFillDataCells(const TFLGameData &game, int team, bool leader);

    int FixedCols() const override { return m_themes < 0 ? 0 : 1; }
    int FixedRows() const override { return m_themes < 0 ? 0 : 1; }
    int ColCount() const override { return m_themes + 1; }
    int RowCount() const override { return m_themes < 0 ? 0 : Rows; }
    int ColumnWidth(int col) const override;
    bool IsInfo(QPoint cell) const override;
    // Every fixed cell of this grid is bold.
    bool IsInfoHeader(QPoint cell) const override { return IsInfo(cell); }
    QString CellText(QPoint cell) const override;
    bool WideHilight() const override { return false; }
    bool SameShape(const TFillDataCells &other) const { return m_themes == other.m_themes; }

    // The chosen team exists: without one the answer cells stay empty.
    bool HasTeam() const;
    // The answer code a cell shows: a question's own in rows 1 to 5, the theme's common one in
    // the last row; NoAnswer outside the answer cells and without a team.
    qint8 Answer(QPoint cell) const;
    // The answers of the chosen team (or its leader) to the theme of a column; none outside the
    // answer cells and without a team.
    static TFLThemeQuest *AnswerSet(const TFLGameData &game, int team, bool leader, int col);

private:
    const TFLGameData *m_game = nullptr;
    int m_team = -1;
    bool m_leader = false;
    int m_themes = -1;
};

} // namespace Leader
