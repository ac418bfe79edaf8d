#pragma once

// The rules of digit entry, apart from its window: where it opens, which number a typed entry
// names, what Enter does, which cell lies under the pointer and how a whole line of answers
// changes. Items are 1-based: team positions in the view, questions of the current tour.

#include "ravo/entry/rules/QuestionActions.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class TGameData;
class TTeamData;
class TWWWGameData;

namespace Ravo {

namespace DigitRules {

constexpr int Columns = 10;
// Font sizes tried for the numbers stop here, however large the cells.
constexpr int MaxFontSize = 72;

enum class TPage
{
    Questions = 1, // one question, all teams: the cells are the view's teams
    Teams = 2,     // one team, all questions: the cells are the tour's questions
};

enum class TField
{
    Question,
    Team,
};

// The question after the last one some view team took, going back from the tour's end; 1 when
// the last question is taken, when nothing is taken or when the tour has no questions.
int StartQuestion(const TWWWGameData &game);

// The digits a number field needs for numbers up to count.
int DigitsFor(int count);
// Digits and Backspace pass the number fields' filter.
bool AcceptsKeyChar(QChar c);

// A typed question (0 for an empty field) brought into 1 .. count; corrected when it moved.
struct TEntered
{
    int value = 1;
    bool corrected = false;
};
TEntered EnterQuestion(int typed, int count);
// A typed team number (NTeam) as the view position of that team; position 1, corrected, when no
// view team has the number.
TEntered EnterTeam(int typed, const TGameData &game);
// The view position (1-based) of the team numbered nteam; 0 when the view has none.
int PositionOfNumber(const TGameData &game, int nteam);

enum class TEnterEffect
{
    None,   // the field was corrected: only its text changes
    Redraw, // the page's own axis moved to another question or team
    Toggle, // the answer of the current team to the current question turns over
};
TEnterEffect EnterEffect(TPage page, TField field, bool corrected);

// The number grid of a page: ten cells to a row. A cell of zero width or height is no cell.
struct TCellGrid
{
    int count = 0;
    int rows = 1;
    int cellWidth = 0;
    int cellHeight = 0;

    bool HasCells() const { return cellWidth > 0 && cellHeight > 0; }
};
TCellGrid CellGrid(int count, QSize picture);
// The item (1 .. count) under a point of the picture; 0 for none.
int ItemAt(const TCellGrid &grid, QPoint pos, QSize picture);
QRect CellRect(const TCellGrid &grid, int item);
// The largest font size (1 .. MaxFontSize) at which sample fits the cell's width, "O" its
// height, and "OO" stays below 40 pixels; measure gives a text's size at a font size.
int FitFontSize(const std::function<QSize(int size, const QString &text)> &measure, const QString &sample,
                QSize cell);

// "Name(To)": the team's name with the first two letters of its town.
QString TeamCaption(const TTeamData &team);

// Turns over the answer of view team `team` to question `question`; false (nothing changed) when
// either is out of range.
bool ToggleAnswer(TWWWGameData &game, int team, int question);
// On the questions page every view team's answer to `question`, on the teams page every answer
// of view team `team`, taken, cleared or turned over.
void ApplyLine(TWWWGameData &game, TPage page, int question, int team, TQuestionAction action);

} // namespace DigitRules

} // namespace Ravo
