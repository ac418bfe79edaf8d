// Window tests need an application object: the programs' own one, so that they run in the locale
// and with the error handling the programs have, on the offscreen platform with the smallest
// screen scorers use (1024×600) and, as the programs do, with Qt's own texts in Russian; in a
// temporary home of their own, made before the application object reads any of it.
#include "platform/QtTranslations.h"
#include "platform/RavoApplication.h"
#include "tests/support/core/TemporaryHome.h"
#include "tests/support/gui/ModalScript.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const TTemporaryHome home;
    if (!home.IsValid())
        return 1;
    QTemporaryFile screens;
    if (screens.open()) {
        screens.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1024, "height": 600, "logicalDpi": 96}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    RavoPlatform::TRavoApplication app(argc, argv);
    RavoPlatform::LoadQtTranslations(app);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TUnopenedModalCheck);
    return RUN_ALL_TESTS();
}
