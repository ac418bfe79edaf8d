/*
 * Checks where the program keeps its settings folder and export cache, using a temporary home and
 * a fake sysfs tree passed in by path. GetConfigFolder takes the program file, its name and the
 * sysfs root. The tests expect the data tree under the home first, then the config tree, then the
 * program's own folder, and the program's folder at once when its disk is removable. DeviceOf and
 * MakeFakeSysfs together make the fake tree describe the real device that the temporary program
 * file lies on.
 */
#include "platform/ConfigFolder.h"
#include "tests/support/core/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace RavoPlatform;

namespace {

// Parent folders are made first, so callers can write at any depth. An ASSERT in this void helper
// returns only from the helper.
void WriteFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// A sysfs tree with one disk holding one partition; /dev/block/M:m links to the partition.
void MakeFakeSysfs(const QString &root, unsigned major, unsigned minor, const QByteArray &removable)
{
    const QString disk = root + QStringLiteral("/devices/pci0/usb1/block/sdb");
    WriteFile(disk + QStringLiteral("/removable"), removable);
    // The partition file marks sdb1 as a partition, and the removable flag sits on the disk one
    // level above it.
    WriteFile(disk + QStringLiteral("/sdb1/partition"), "1\n");
    QDir().mkpath(root + QStringLiteral("/dev/block"));
    // The link is named major:minor, for example 8:17, so a lookup by device numbers reaches the
    // partition.
    QFile::link(disk + QStringLiteral("/sdb1"), root + QStringLiteral("/dev/block/%1:%2").arg(major).arg(minor));
}

struct TDevice
{
    unsigned major;
    unsigned minor;
};

TDevice DeviceOf(const QString &path)
{
    // If stat fails, info stays zero-filled.
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return {::major(info.st_dev), ::minor(info.st_dev)};
}

class ConfigFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_program = m_tmp.filePath(QStringLiteral("bin/Ravo32"));
        WriteFile(m_program, "program");
        // Built in place from the temp path; TearDown ends it before the fixture's other members
        // are destroyed.
        m_home.emplace(m_tmp.path());
    }
    void TearDown() override { m_home.reset(); }
    QString EmptySysfs() const { return m_tmp.filePath(QStringLiteral("sys")); }

    QTemporaryDir m_tmp;
    QString m_program;
    std::optional<TTemporaryHome> m_home;
};

} // namespace

TEST_F(ConfigFolderTest, RemovableFlagIsReadFromThePartitionsDisk)
{
    const QString removable = m_tmp.filePath(QStringLiteral("sys1"));
    MakeFakeSysfs(removable, 8, 17, "1\n");
    EXPECT_TRUE(IsRemovableBlockDevice(removable, 8, 17));
    EXPECT_FALSE(IsRemovableBlockDevice(removable, 8, 18)); // unknown device

    const QString fixed = m_tmp.filePath(QStringLiteral("sys2"));
    MakeFakeSysfs(fixed, 8, 17, "0\n");
    // A disk flag of 0 means not removable, even when the link exists.
    EXPECT_FALSE(IsRemovableBlockDevice(fixed, 8, 17));
}

TEST_F(ConfigFolderTest, NormalStartMakesThePrivateLevelsInTheDataFolder)
{
    const QString folder = GetConfigFolder(m_program, QStringLiteral("Ravo32"), EmptySysfs());
    EXPECT_EQ(folder, m_tmp.filePath(QStringLiteral("data/ravo/config/Ravo32/")));
    for (const QString &level : {QStringLiteral("data/ravo"), QStringLiteral("data/ravo/config"),
                                 QStringLiteral("data/ravo/config/Ravo32")}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(m_tmp.filePath(level)).constData(), &info), 0) << level.toStdString();
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << level.toStdString();
        // Each of the three levels must be a folder with mode 0700, owner-only.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << level.toStdString();
    }
    // A second start finds the folder made by the first.
    EXPECT_EQ(GetConfigFolder(m_program, QStringLiteral("Ravo32"), EmptySysfs()), folder);
}

TEST_F(ConfigFolderTest, ProgramOnARemovableDriveKeepsItsSettingsBesideItself)
{
    // The fake sysfs describes the device the program file really sits on, so GetConfigFolder sees
    // that device as removable.
    const TDevice device = DeviceOf(m_program);
    const QString sysfs = m_tmp.filePath(QStringLiteral("sys"));
    MakeFakeSysfs(sysfs, device.major, device.minor, "1\n");
    // The result is the program's folder with a trailing slash, and no data tree gets made.
    EXPECT_EQ(GetConfigFolder(m_program, QStringLiteral("Ravo32"), sysfs), m_tmp.filePath(QStringLiteral("bin/")));
    EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath(QStringLiteral("data/ravo"))));
}

TEST_F(ConfigFolderTest, UncreatableDataFolderFallsBackToTheConfigTreeThenToTheProgramFolder)
{
    // A plain file where a folder level must go cannot be made into a folder.
    WriteFile(m_tmp.filePath(QStringLiteral("data/ravo")), "in the way");
    // With data/ravo blocked by a file, the config tree under the home is used.
    EXPECT_EQ(GetConfigFolder(m_program, QStringLiteral("Ravo32"), EmptySysfs()),
              m_tmp.filePath(QStringLiteral("config/ravo/config/Ravo32/")));

    // The config tree made by the previous call is removed and then blocked as well, which leaves
    // only the program folder.
    QDir(m_tmp.filePath(QStringLiteral("config/ravo"))).removeRecursively();
    WriteFile(m_tmp.filePath(QStringLiteral("config/ravo")), "in the way too");
    EXPECT_EQ(GetConfigFolder(m_program, QStringLiteral("Ravo32"), EmptySysfs()),
              m_tmp.filePath(QStringLiteral("bin/")));
}

TEST_F(ConfigFolderTest, ExportsWaitInThePrivateCacheFolderOrElseInTheTemporaryOne)
{
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // TMPDIR points at an existing folder, so the fallback result can be recognised.
    qputenv("TMPDIR", m_tmp.filePath(QStringLiteral("bin")).toUtf8());
    const QString cache = GetCacheFolder();
    EXPECT_EQ(cache, m_tmp.filePath(QStringLiteral("cache/ravo/")));
    // 0x0077 covers the group and other bits of QFile permissions, and none of them may be set.
    EXPECT_EQ(QFileInfo(cache).permissions() & 0x0077, 0);

    // A file where the cache folder should be.
    qputenv("XDG_CACHE_HOME", m_program.toUtf8());
    // With XDG_CACHE_HOME pointing at a file, the cache falls back to TMPDIR, which is bin/ here.
    EXPECT_EQ(GetCacheFolder(), m_tmp.filePath(QStringLiteral("bin/")));
    qputenv("TMPDIR", m_tmp.filePath(QStringLiteral("missing")).toUtf8());
    // A TMPDIR folder that does not exist leaves no cache folder at all, given as an empty string.
    EXPECT_EQ(GetCacheFolder(), QString());

    // TMPDIR is put back, or unset if it was unset before.
    oldTemp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", oldTemp);
}
