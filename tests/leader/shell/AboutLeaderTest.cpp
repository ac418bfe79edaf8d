/*
 * Checks the about window. Its version label joins the version with the program path it was given
 * and sits at the look's place, and the window closes on the 31st timer tick or on a left click.
 */
#include "leader/shell/AboutLeader.h"
#include "tests/leader/support/FakeLeaderServices.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(LeaderAboutTest, ShowsTheProgramFileVersionAtItsPlaceAndClosesOnTheThirtyFirstTickOrAClick)
{
    FakeLeaderServices services;
    TAboutLook look;
    look.versionAt = QPoint(16, 212);
    Leader::TAboutForm splash(services, QStringLiteral("/bin/RavoLeaderFill32"), look, nullptr);
    EXPECT_EQ(splash.VersLabel->text(), "2.5.0 /bin/RavoLeaderFill32");
    // At its place, or further right when the font makes "Версия:" wider than the room before it.
    EXPECT_GE(splash.VersLabel->x(), 62);
    EXPECT_EQ(splash.VersLabel->y(), 212);
    EXPECT_LE(splash.VersLabel->geometry().bottom(), splash.height());
    // The timer is stopped so that ticks come only from the direct calls and can be counted: 30
    // ticks leave the window shown, and the 31st hides it.
    splash.Timer->stop();
    splash.show();
    for (int tick = 1; tick <= 30; ++tick)
        splash.TimerTimer();
    EXPECT_TRUE(splash.isVisible());
    splash.TimerTimer();
    EXPECT_FALSE(splash.isVisible());

    Leader::TAboutForm clicked(services, QString(), look, nullptr);
    clicked.show();
    // A click hides the window and also stops its timer.
    QTest::mouseClick(&clicked, Qt::LeftButton, Qt::NoModifier, QPoint(150, 60));
    EXPECT_FALSE(clicked.isVisible());
    EXPECT_FALSE(clicked.Timer->isActive());
}
