/*
 * Tests ShareColumnWidths, which splits a client width among columns by their shares and raises
 * any column below its header's least width, taking the extra from columns with room above their
 * own least.
 */
#include "gui/grid/EntryGrid.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

struct TShareCase
{
    const char *what;
    int clientWidth;
    std::vector<double> shares;
    std::vector<int> least;
    std::vector<int> widths;
};

} // namespace

TEST(EntryGridTest, ColumnsShareTheWidthAndNoneGoesBelowItsHeader)
{
    // Extra width is taken in proportion to room. With room of 40 and 10, the 20 pixels come as 16
    // and 4, so 50 and 40 become 34 and 36. With no room anywhere the least widths are returned
    // even though their sum of 70 passes the client width. An empty least list sets no minimum.
    const std::vector<TShareCase> cases = {
        {"shares alone", 103, {0.1, 0.5, 0.4}, {}, {10, 50, 40}},
        {"every header fits its share", 103, {0.1, 0.5, 0.4}, {10, 20, 30}, {10, 50, 40}},
        // 20 more for the first, taken from the 40 and 10 pixels of room the others have.
        {"a narrow column takes from the roomy ones", 103, {0.1, 0.5, 0.4}, {30, 10, 30}, {30, 34, 36}},
        {"no room anywhere: the headers win", 53, {0.5, 0.5}, {40, 30}, {40, 30}},
    };
    for (const TShareCase &c : cases)
        EXPECT_EQ(ShareColumnWidths(c.clientWidth, c.shares, c.least), c.widths) << c.what;
}
