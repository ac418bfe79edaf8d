// Window tests need an application object; they run on the offscreen platform and, as the
// programs do, with Qt's own texts in Russian.
#include "QtTranslations.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RavoPlatform::LoadQtTranslations(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
