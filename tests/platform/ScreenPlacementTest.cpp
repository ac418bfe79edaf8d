/*
 * Checks that PlaceOnScreen moves a window's top-left point so the window lies within the primary
 * screen's available area. A position already inside is kept as it is.
 */
#include "platform/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using RavoPlatform::PlaceOnScreen;

TEST(ScreenPlacementTest, PositionOffEveryScreenMovesOntoTheNearestOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize small(100, 80);
    const QPoint inside = screen.topLeft() + QPoint(10, 20);
    EXPECT_EQ(PlaceOnScreen(inside, small), inside);
    EXPECT_EQ(PlaceOnScreen(QPoint(screen.left() - 8, inside.y()), small), QPoint(screen.left(), inside.y()));
    // QRect's right() is left() + width() − 1, hence the +1. For example, a screen from 0 to 1919
    // wide and a window 100 wide give x = 1920 − 100 = 1820.
    EXPECT_EQ(PlaceOnScreen(QPoint(screen.right() + 5000, screen.bottom() + 5000), small),
              QPoint(screen.right() + 1 - small.width(), screen.bottom() + 1 - small.height()));
    // A window larger than the screen keeps its top left corner on it.
    EXPECT_EQ(PlaceOnScreen(QPoint(-3000, -3000), screen.size() * 2), screen.topLeft());
}
