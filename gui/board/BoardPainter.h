#pragma once

// Paints the full-screen results board: the title strip and one page of rows. Only the rows of
// the page are touched, so a page costs the same however long the table is.

#include "core/model/BoardRows.h"
#include "gui/board/BoardLayout.h"
#include "gui/board/BoardPaging.h"

#include <QString>

#include <vector>

class QPainter;
class QSize;

// A green triangle pointing up and a red one pointing down in the box (x1, y1) .. (x2, y2).
// The painter's pen and brush are as they were afterwards.
void DrawUpMark(QPainter &painter, int x1, int y1, int x2, int y2);
void DrawDownMark(QPainter &painter, int x1, int y1, int x2, int y2);

struct BoardTitle
{
    QString Date;
    QString Question; // the line below the name; empty for none
    QString Name;
    // Written right after the name and never cut: a name too long for the strip gives way to it.
    QString Kind;
};

void DrawTitleStrip(QPainter &painter, QSize strip, const BoardTitle &title);

struct BoardPage
{
    const std::vector<ProgrType> *Rows = nullptr;
    BoardPosition At;
    int TeamsPerPage = 15;
    bool UseCursor = false;
    bool GroupColors = false; // runs of equal score alternate black and green
    BoardColumns Columns;
    // The program's name line at the bottom right.
    QString Footer = QStringLiteral("Ravo32 — результаты игры");
};

// Paints the page (OutBoard): header, the rows from At.OffSet, the footer.
void OutBoard(QPainter &painter, QSize page, const BoardPage &board);

// The smallest pixel height the title's name shrinks to on any strip, however low; below it the
// name is elided.
inline constexpr int kSmallestTitlePx = 6;
