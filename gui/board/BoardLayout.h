#pragma once

// Where the board's page puts its header, rows and columns, in pixels of the page picture.

#include "core/model/BoardRows.h"

#include <QSize>
#include <QString>

// Pixels are rounded to the nearest whole number, halves to the even neighbour.
int RoundPx(double value);

// The title strip takes this much of the window's height; the page takes the rest.
int TitleStripHeight(int windowHeight);

class BoardPageGeometry
{
public:
    BoardPageGeometry(QSize page, int teamsPerPage, int offSet);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The row height, never below one pixel.
    int RowH() const { return m_row_h; }
    // The top of the page's first row and the bottom of its last one, whichever rows are shown.
    int FirstRowTop() const;
    int RowsBottom(int teamsPerPage) const;
    // The small drop of texts below their row's top.
    int D() const { return m_d; }
    // The top of a mark k rows below row index's place on the page (rows are 1.2 RowH apart).
    int Y(int index, double k) const;
    // A column at this fraction of the width.
    int X(double fraction) const;

private:
    int m_width;
    int m_height;
    int m_offset;
    int m_row_h;
    int m_d;
};

// The columns of the board and their header captions.
struct BoardColumns
{
    bool Marks = false;          // the place-change column between place and team
    bool TownInBrackets = false; // the town after the team's name
    bool TownColumn = false;     // the town in a column of its own
    bool WithRating = false;     // score and rating ("Q/R") instead of the score alone
    double TeamX = 0.12;
    double ScoreX = 0.9;
    QString TeamCaption;
    QString TownCaption;
    QString ScoreCaption;
};

// marks: the place-change column; withRating: the score column shows "score/rating".
BoardColumns MakeBoardColumns(bool marks, bool outputCity, bool separateCity, bool withRating);

// The team column's text: the name, with the town in brackets when the columns ask for it and
// the town is known.
QString TeamText(const ProgrType &row, const BoardColumns &columns);

// The fractions of the width where the columns begin.
inline constexpr double kPlaceX = 0.01;
inline constexpr double kMarkX1 = 0.1;
inline constexpr double kMarkX2 = 0.13;
inline constexpr double kMoveTextX = 0.135;
inline constexpr double kTownX = 0.6;

// Where the team column ends: at the next column's start.
double TeamColumnEnd(const BoardColumns &columns);
