#pragma once

// Helpers of the entry grids (registration, groups, tours): none of them is edited in place; a
// one-line editor is laid exactly over the selected cell, and the columns share the grid's width.

#include <QChar>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QTableView;
class QTableWidget;
class QWidget;

// The height of every row of the entry grids.
inline constexpr int EntryRowHeight = 18;

// Sets up a grid the way all entry grids look and behave: rows of EntryRowHeight, no row
// numbers, long texts cut on one line as in the results grids, single cells chosen, never
// edited in place (the overlay editors do that), the columns sharing the width without a
// sideways scroll bar.
void SetUpEntryTable(QTableWidget &table);

// Column widths as shares of the grid's client width less 3 pixels, each rounded to the
// nearest pixel, halves to the even neighbour. A column whose share is narrower than its least
// width (its header's text) gets that width, and the columns with room to spare give it up in
// proportion to their room, as far as they have it.
std::vector<int> ShareColumnWidths(int clientWidth, const std::vector<double> &shares,
                                   const std::vector<int> &least = {});
// The shares of the grid's width, no header text cut while the width allows.
void LayOutColumns(QTableView &table, const std::vector<double> &shares);

// Places an editor (a child of the grid's viewport) one pixel inside the cell's top-left
// corner, one pixel wider and taller than the cell.
void LayOverCell(QWidget &editor, const QTableWidget &table, int column, int row);

// Characters a typed name may hold: codes 1 to 126, the Cyrillic letters А to я, Ё, ё and №.
bool IsNameChar(QChar c);

// The form in which texts are compared without regard to case: Unicode upper-casing, so that
// Cyrillic letters fold too ("Знатоки" equals "ЗНАТОКИ").
QString CaseKey(const QString &text);

// The first pair i < j (i first, then j) of names that count as one by same;
// {-1, -1} when every name differs from the others.
std::pair<int, int> FindSameNames(const std::vector<QString> &names,
                                  const std::function<bool(const QString &, const QString &)> &same);
