// The X tier's window tests run on the X server that xserver.sh started for them (the file that
// RAVO_XTIER_DISPLAY_FILE names holds its display) or, without that variable, on the display of
// the session that runs them; on the programs' own application object and, as the programs do,
// with Qt's own texts in Russian; in a temporary home of their own.
#include "platform/QtTranslations.h"
#include "platform/RavoApplication.h"
#include "tests/support/core/TemporaryHome.h"
#include "tests/support/gui/ModalScript.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The display named in the file, as ":N"; empty when the file cannot be read or holds no display.
QByteArray DisplayFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray display = file.readLine(64).trimmed();
    return display.size() > 1 && display.startsWith(':') ? display : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests at build time, where no X server runs.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const QString displayFile = qEnvironmentVariable("RAVO_XTIER_DISPLAY_FILE");
    if (!displayFile.isEmpty()) {
        const QByteArray display = DisplayFromFile(displayFile);
        if (display.isEmpty()) {
            std::fprintf(stderr, "xtier_tests: no X display in %s\n", qPrintable(displayFile));
            return 1;
        }
        qputenv("DISPLAY", display);
    }
    // The session's X cookie stays reachable: without XAUTHORITY, libxcb looks in the home.
    if (qEnvironmentVariableIsEmpty("XAUTHORITY"))
        qputenv("XAUTHORITY", QDir::home().filePath(QStringLiteral(".Xauthority")).toUtf8());
    const TTemporaryHome home;
    if (!home.IsValid())
        return 1;
    qputenv("QT_QPA_PLATFORM", "xcb");
    RavoPlatform::TRavoApplication app(argc, argv);
    RavoPlatform::LoadQtTranslations(app);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TUnopenedModalCheck);
    return RUN_ALL_TESTS();
}
