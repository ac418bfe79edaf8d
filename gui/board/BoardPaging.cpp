/*
 * Works out the board's first shown row and cursor row after a step from a key, the wheel, Home or
 * End. In cursor mode the cursor moves and the page scrolls to keep it in view; otherwise the
 * first shown row itself moves. MoveByPage snaps the first shown row down to a multiple of the
 * rows per page. Wheel deltas build up in WheelNotches until they complete whole notches.
 */
#include "gui/board/BoardPaging.h"

#include <algorithm>

namespace {

constexpr int kDefaultTeamsPerPage = 15;
// The angle delta of one standard wheel notch in Qt (eighths of a degree).
constexpr int kNotch = 120;

int Clamped(int index, int rowCount)
{
    // With no rows, the min gives -1 and the max lifts it to 0, so an empty board stays at row 0.
    return std::max(std::min(index, rowCount - 1), 0);
}

// How far a step moves: whole pages, or single lines.
int Distance(BoardStep step, int perPage, bool linesArePages)
{
    // When line steps count as pages, a line step moves by a whole page.
    const int line = linesArePages ? perPage : 1;
    switch (step) {
    case BoardStep::PageUp:
        return -perPage;
    case BoardStep::PageDown:
        return perPage;
    case BoardStep::LineUp:
        return -line;
    case BoardStep::LineDown:
        return line;
    case BoardStep::Home:
    case BoardStep::End:
        break;
    }
    return 0;
}

BoardPosition MoveCursor(BoardPosition at, BoardStep step, int rowCount, int perPage, bool byPage)
{
    if (step == BoardStep::Home)
        at.CursorPos = 0;
    else if (step == BoardStep::End)
        at.CursorPos = rowCount - 1;
    else
        at.CursorPos += Distance(step, perPage, false);
    at.CursorPos = Clamped(at.CursorPos, rowCount);
    if (byPage)
        at.OffSet = at.CursorPos / perPage * perPage;
    else if (at.CursorPos < at.OffSet)
        at.OffSet = at.CursorPos;
    else if (at.CursorPos > at.OffSet + perPage - 1)
        at.OffSet = at.CursorPos + 1 - perPage;
    return at;
}

BoardPosition MovePage(BoardPosition at, BoardStep step, int rowCount, int perPage, bool byPage)
{
    if (step == BoardStep::Home)
        at.OffSet = 0;
    else if (step == BoardStep::End)
        at.OffSet = byPage ? rowCount - 1 : rowCount - perPage;
    else
        at.OffSet += Distance(step, perPage, byPage);
    at.OffSet = Clamped(at.OffSet, rowCount);
    if (byPage)
        at.OffSet = at.OffSet / perPage * perPage;
    return at;
}

} // namespace

BoardPosition MoveBoard(BoardPosition at, BoardStep step, int rowCount, const BoardPaging &paging)
{
    // Invalid stored counts become the default, so the divisions used for snapping never divide by
    // zero.
    const int perPage = SoundTeamsPerPage(paging.TeamsPerPage);
    if (paging.UseCursor)
        return MoveCursor(at, step, rowCount, perPage, paging.MoveByPage);
    return MovePage(at, step, rowCount, perPage, paging.MoveByPage);
}

BoardStep WheelStep(bool away, bool ctrl)
{
    if (ctrl)
        return away ? BoardStep::PageUp : BoardStep::PageDown;
    return away ? BoardStep::LineUp : BoardStep::LineDown;
}

int SoundTeamsPerPage(int stored)
{
    return stored > 0 ? stored : kDefaultTeamsPerPage;
}

int WheelNotches::Take(int angleDelta)
{
    m_rest += angleDelta;
    // Division truncates toward zero, so the rest keeps its sign: 200 gives one notch and keeps
    // 80; -50 gives none and keeps -50.
    const int notches = m_rest / kNotch;
    m_rest -= notches * kNotch;
    return notches;
}
