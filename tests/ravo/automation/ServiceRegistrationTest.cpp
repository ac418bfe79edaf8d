/*
 * Checks the switches that register and unregister the program as a D-Bus activatable service. A
 * temporary home directs the service file into a temporary folder. --regserver writes a service
 * file whose Exec line quotes the program path and adds --automation; --unregserver removes that
 * file. IsSwitch accepts only the two switches, spelled in lower case.
 */
#include "ravo/automation/ServiceRegistration.h"
#include "tests/support/core/TemporaryHome.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Ravo;

TEST(ServiceRegistrationTest, RegServerWritesTheActivationFileAndUnregServerRemovesIt)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // With the home moved, the service file path below falls inside the temporary folder.
    const TTemporaryHome home(tmp.path());
    const QString fileName = ServiceRegistration::ServiceFileName();
    EXPECT_EQ(fileName, tmp.filePath(QStringLiteral("data/dbus-1/services/org.ravo.Ravo32.service")));

    // A program path with a blank, a quote and a dollar sign reaches the bus as one word.
    const QString program = tmp.filePath(QStringLiteral("my \"apps\"/$HOME/Ravo32"));
    ASSERT_TRUE(ServiceRegistration::IsSwitch(QStringLiteral("--regserver")));
    ASSERT_EQ(ServiceRegistration::RunSwitch(QStringLiteral("--regserver"), program), 0);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("[D-BUS Service]\nName=org.ravo.Ravo32\nExec=\"")
                  + tmp.filePath(QStringLiteral("my \\\"apps\\\"/\\$HOME/Ravo32")) + QStringLiteral("\" --automation\n"));
    file.close();

    ASSERT_TRUE(ServiceRegistration::IsSwitch(QStringLiteral("--unregserver")));
    // A successful removal returns 0 and leaves no file behind.
    EXPECT_EQ(ServiceRegistration::RunSwitch(QStringLiteral("--unregserver"), program), 0);
    EXPECT_FALSE(QFileInfo::exists(fileName));
    // Nothing to remove is no failure.
    EXPECT_EQ(ServiceRegistration::RunSwitch(QStringLiteral("--unregserver"), program), 0);
    // --automation is a switch of the program, not of registration, so IsSwitch refuses it.
    EXPECT_FALSE(ServiceRegistration::IsSwitch(QStringLiteral("--automation")));
    // The match is case-sensitive.
    EXPECT_FALSE(ServiceRegistration::IsSwitch(QStringLiteral("--REGSERVER")));
}
