#include "gui/dialogs/TElidedLabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>

#include <gtest/gtest.h>

// A window that puts a name as long as a server likes beside a button, with no word about sizes:
// the window keeps the width it is given, the button its whole caption, and the name what is
// left, ending in "…"; in a window too narrow even for the button, the name keeps room for a
// letter and the "…".
TEST(TElidedLabelTest, TakesTheRoomItsWindowGivesAndNeverLessThanALetter)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *name = new TElidedLabel(QString(300, QChar(0x0416)));
    auto *button = new QPushButton(QStringLiteral("Закрыть"));
    layout->addWidget(name, 1);
    layout->addWidget(button);
    window.resize(400, 40);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.width(), 400);
    EXPECT_GE(button->width(), button->sizeHint().width());
    EXPECT_LE(name->geometry().right(), button->geometry().left());
    const QString shown = name->ShownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_GT(shown.size(), 10);

    window.resize(40, 40);
    QApplication::processEvents();
    EXPECT_GE(name->contentsRect().width(),
              name->fontMetrics().horizontalAdvance(QString(QChar(0x2026))) + name->fontMetrics().averageCharWidth());
}
