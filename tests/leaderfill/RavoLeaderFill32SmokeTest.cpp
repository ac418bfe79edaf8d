// Starts the real lite program offscreen and stops it as a desktop session does at logout.

#include "core/xml/K_XMLParser.h"
#include "tests/support/gui/OffscreenProgram.h"

#include <gtest/gtest.h>

TEST(RavoLeaderFill32SmokeTest, StartsWithItsOwnNineKeySettingsAndClosesCleanlyOnSigterm)
{
    QTemporaryDir tmp;
    TOffscreenProgram lite(QStringLiteral(LEADERFILL_BINARY), tmp, {});
    ASSERT_TRUE(lite.RunsWithConfig(QStringLiteral("RavoLeaderFill32")));
    // A write past the file-size limit fails as a write instead of ending the program.
    EXPECT_TRUE(lite.IgnoresSignal(SIGXFSZ));
    EXPECT_TRUE(lite.StopsCleanly());

    const QString config = lite.ConfigFolder(QStringLiteral("RavoLeaderFill32"));
    K_XMLParser settings;
    ASSERT_TRUE(settings.load_from_file(config + QStringLiteral("leaderfill-settings.xml")));
    int keys = 0;
    while (settings.get_child_node(keys))
        ++keys;
    EXPECT_EQ(keys, 9);
    EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("leaderfill-windows.xml")));
    // The lite program keeps no team suggestions and leaves RavoLeader32's folder alone.
    EXPECT_FALSE(QFileInfo::exists(config + QStringLiteral("teams.xml")));
    EXPECT_FALSE(QFileInfo::exists(lite.ConfigFolder(QStringLiteral("RavoLeader32"))));
}
