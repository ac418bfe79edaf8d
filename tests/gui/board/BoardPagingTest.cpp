/*
 * Tests MoveBoard, which takes a position, a step, a row count and paging settings and returns the
 * next position. The position is carried in the test from one call to the next. Fixed cases check
 * each position after a step sequence. A random walk checks the invariants that must hold after
 * any sequence: the offset stays in range, pages stay aligned in page mode, and the cursor stays
 * on the page. WheelNotches and WheelStep, which turn mouse-wheel input into steps, are tested on
 * their own.
 */
#include "gui/board/BoardPaging.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Step = BoardStep;

// One scripted walk; after must hold at least as many positions as steps, because the loop reads
// after[i] for each step.
struct TStepCase
{
    const char *name;
    BoardPaging paging;
    int rows;
    BoardPosition start;
    std::vector<Step> steps;
    std::vector<BoardPosition> after; // the position after each step
};

} // namespace

TEST(BoardPagingTest, StepsMoveTheOffsetAndTheCursor)
{
    // The three fields are read by the tests as TeamsPerPage, UseCursor and MoveByPage.
    const BoardPaging lines{15, false, false};
    const BoardPaging pages{15, false, true};
    const BoardPaging cursor{15, true, false};
    const BoardPaging cursorPages{15, true, true};
    // With 30 rows and 15 per page: End gives offset 15 (30 − 15), a full last page. Without page
    // mode, a second PageDown goes on to 29. In page mode it stays at 15, and End with 31 rows
    // gives 30, the last multiple of 15. With a cursor, PageDown from cursor 1 puts the cursor on
    // 16 and the offset on 2, so row 16 is the last row shown. With no rows every step stays at 0,
    // and a page size of 0 acts as 15.
    const TStepCase cases[] = {
        {"two pages down end on the last row", lines, 30, {}, {Step::PageDown, Step::PageDown, Step::PageUp}, {{15, 0}, {29, 0}, {14, 0}}},
        {"arrows move one row", lines, 30, {}, {Step::LineDown, Step::LineDown, Step::LineUp, Step::LineUp, Step::LineUp}, {{1, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 0}}},
        {"end shows a full last page", lines, 30, {}, {Step::End, Step::Home}, {{15, 0}, {0, 0}}},
        {"page mode stays on the last page", pages, 30, {}, {Step::PageDown, Step::PageDown, Step::PageUp}, {{15, 0}, {15, 0}, {0, 0}}},
        {"arrows turn whole pages in page mode", pages, 30, {}, {Step::LineDown, Step::LineDown, Step::LineUp}, {{15, 0}, {15, 0}, {0, 0}}},
        {"page mode end", pages, 31, {}, {Step::End, Step::Home}, {{30, 0}, {0, 0}}},
        {"the page follows the cursor", cursor, 30, {}, {Step::LineDown, Step::PageDown, Step::End, Step::PageUp, Step::Home},
         {{0, 1}, {2, 16}, {15, 29}, {14, 14}, {0, 0}}},
        {"cursor past the top", cursor, 30, {}, {Step::LineUp, Step::PageUp}, {{0, 0}, {0, 0}}},
        {"cursor in page mode", cursorPages, 30, {0, 14}, {Step::LineDown, Step::LineUp, Step::End}, {{15, 15}, {0, 14}, {15, 29}}},
        {"no rows", lines, 0, {}, {Step::PageDown, Step::LineDown, Step::End, Step::Home}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {"no rows with a cursor", cursorPages, 0, {}, {Step::PageDown, Step::End}, {{0, 0}, {0, 0}}},
        {"rows per page of 0 pages by the default", {0, false, false}, 30, {}, {Step::PageDown}, {{15, 0}}},
    };
    for (const TStepCase &c : cases) {
        SCOPED_TRACE(c.name);
        BoardPosition at = c.start;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // Each step starts from the position the previous step returned, so an early error
            // shows up in every later check.
            at = MoveBoard(at, c.steps[i], c.rows, c.paging);
            EXPECT_EQ(at.OffSet, c.after[i].OffSet) << "step " << i;
            EXPECT_EQ(at.CursorPos, c.after[i].CursorPos) << "step " << i;
        }
    }
}

// Whatever the steps: in page mode a page starts at a multiple of the page size, and the cursor
// row is always on the page shown.
TEST(BoardPagingTest, PagesStayWholeAndTheCursorStaysInSight)
{
    // The fixed seed makes the 300-step walk the same on every run.
    std::mt19937 random(7);
    for (const BoardPaging paging : {BoardPaging{10, false, true}, BoardPaging{10, true, true}, BoardPaging{10, true, false}}) {
        // The row counts are one row, fewer than a page, exactly a page, and a count that leaves a
        // partial page (37 = 3 × 10 + 7).
        for (const int rows : {1, 9, 10, 37}) {
            BoardPosition at;
            for (int i = 0; i < 300; ++i) {
                // random() % 6 gives 0 to 5, cast straight to a step, so every step kind is
                // covered.
                at = MoveBoard(at, Step(random() % 6), rows, paging);
                ASSERT_GE(at.OffSet, 0);
                // Every row count here is at least 1; with 0 rows the offset 0 would fail this
                // check.
                ASSERT_LT(at.OffSet, rows);
                if (paging.MoveByPage) {
                    ASSERT_EQ(at.OffSet % paging.TeamsPerPage, 0);
                }
                if (paging.UseCursor) {
                    ASSERT_GE(at.CursorPos, at.OffSet);
                    ASSERT_LT(at.CursorPos, at.OffSet + paging.TeamsPerPage);
                    ASSERT_LT(at.CursorPos, rows);
                }
            }
        }
    }
}

TEST(BoardPagingTest, WheelTurnsWholeNotchesOnly)
{
    WheelNotches wheel;
    // Take adds the delta to what it holds back and returns whole notches of 120. Three deltas of
    // 40 reach 120 and give one notch. −60 and then +60 cancel out and never give a notch.
    EXPECT_EQ(wheel.Take(120), 1);
    EXPECT_EQ(wheel.Take(-240), -2);
    EXPECT_EQ(wheel.Take(40), 0);
    EXPECT_EQ(wheel.Take(40), 0);
    EXPECT_EQ(wheel.Take(40), 1);
    EXPECT_EQ(wheel.Take(-60), 0);
    EXPECT_EQ(wheel.Take(60), 0);

    // The first argument picks up or down, and the second picks a page or a line.
    EXPECT_EQ(WheelStep(true, false), Step::LineUp);
    EXPECT_EQ(WheelStep(false, false), Step::LineDown);
    EXPECT_EQ(WheelStep(true, true), Step::PageUp);
    EXPECT_EQ(WheelStep(false, true), Step::PageDown);
}
