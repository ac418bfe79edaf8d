#pragma once

// Moving through the board's rows by pages, lines, the wheel, or a cursor row.

// The first row shown and the cursor row, as indices into the board's rows.
struct BoardPosition
{
    int OffSet = 0;
    int CursorPos = 0;

    bool operator==(const BoardPosition &) const = default;
};

struct BoardPaging
{
    int TeamsPerPage = 15;
    bool UseCursor = false;  // a cursor row moves and the page follows it
    bool MoveByPage = false; // the page starts only at multiples of TeamsPerPage
};

enum class BoardStep { PageUp, PageDown, LineUp, LineDown, Home, End };

// Where a step leaves the board with rowCount rows.
BoardPosition MoveBoard(BoardPosition at, BoardStep step, int rowCount, const BoardPaging &paging);

// The step of one wheel notch: away from the user goes up; with Ctrl a page at a time.
BoardStep WheelStep(bool away, bool ctrl);

// The rows per page as stored; a count that cannot page (0 or less) gives the default.
int SoundTeamsPerPage(int stored);

// Adds up wheel deltas into whole notches, so that a touchpad's small steps do not page on
// every event.
class WheelNotches
{
public:
    // The whole notches that this delta completes (positive: away from the user).
    int Take(int angleDelta);

private:
    int m_rest = 0;
};
