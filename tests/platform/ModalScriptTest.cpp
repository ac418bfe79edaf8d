// The modal script helper of the window tests: a check kept in a script must not pass unseen.
#include "tests/support/gui/ModalScript.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

namespace {

// What the test program does when a test ends.
void EndTheTest()
{
    TUnopenedModalCheck().OnTestEnd(*testing::UnitTest::GetInstance()->current_test_info());
}

TEST(ModalScriptTest, AScriptWhoseDialogNeverOpensFailsItsTestAndNeverActsLater)
{
    bool acted = false;
    WhenModal<QMessageBox>([&acted](QMessageBox &box) {
        acted = true;
        box.reject();
    });
    QTest::qWait(20);
    EXPECT_NONFATAL_FAILURE(EndTheTest(), "waited for a QMessageBox that never opened");

    // A box of the next test is not the dropped script's.
    QMessageBox box;
    QTimer::singleShot(50, &box, &QMessageBox::reject);
    box.exec();
    EXPECT_FALSE(acted);
}

} // namespace
