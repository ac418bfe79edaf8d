#include "ravo/entry/TFormRegTeams.h"

#include "core/model/RavoBaseUnit.h"
#include "tests/ravo/support/FakeRavoServices.h"
#include "tests/support/core/TestGames.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

using namespace Ravo;

// The long date spells weekday and month in Russian on any desktop; at the start size the widest
// of them stays whole.
TEST(RegDateFieldTest, TheLongestDateIsShownWholeInRussianAtTheStartSize)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FakeRavoServices services;
    services.SetGame(MakeGame({3}, {QStringLiteral("000")}));
    // A Sunday in September: the longest weekday and month names.
    services.EditGame([&](auto &game) { game.SetDate(DateToOleDay(QDate(2026, 9, 27))); });
    {
        TFormRegTeams form(nullptr, services, services.Suggest);
        form.resize(1024, 600);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        auto *text = form.EnterDate->findChild<QLineEdit *>();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().contains(QStringLiteral("воскресенье"))) << text->text().toStdString();
        EXPECT_TRUE(text->text().contains(QStringLiteral("сентября")));
        const int needed = text->fontMetrics().horizontalAdvance(text->text());
        EXPECT_LE(needed, text->contentsRect().width() - 4) << text->text().toStdString();
    }
    QLocale::setDefault(before);
}
