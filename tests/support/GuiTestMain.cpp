// Window tests need an application object: the programs' own one, so that they run in the locale
// and with the error handling the programs have, on the offscreen platform and, as the programs
// do, with Qt's own texts in Russian.
#include "QtTranslations.h"
#include "RavoApplication.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    RavoPlatform::TRavoApplication app(argc, argv);
    RavoPlatform::LoadQtTranslations(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
